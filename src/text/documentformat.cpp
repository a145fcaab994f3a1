/*
 * Decides from a file name alone whether a document is written as plain text, and words the notice
 * about content the editor dropped.
 */
#include "text/documentformat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "platform/richtext.h"

bool writesPlainText(const QString& name, bool webPages)
{
    // Only the part after the last dot counts, in any case: "Notes.TXT" gives "txt", while
    // "notes.txt.rtf" gives "rtf".
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("txt")
           || (webPages && (suffix == QLatin1String("htm") || suffix == QLatin1String("html")));
}

QString droppedNotice(const QString& file, const platform::RtfDropped& dropped)
{
    QStringList what;
    if (dropped.pictures)
        what << QCoreApplication::translate("MainWindow", "pictures");
    if (dropped.objects)
        what << QCoreApplication::translate("MainWindow", "objects");
    if (dropped.tables)
        what << QCoreApplication::translate("MainWindow", "tables");
    QString list = what.join(QStringLiteral(", "));
    // Turns "pictures, objects, tables" into "pictures, objects and tables". A single item has no
    // comma to replace.
    if (what.size() > 1)
        list.replace(list.lastIndexOf(QStringLiteral(", ")), 2, QCoreApplication::translate("MainWindow", " and "));
    // Both values go into one arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    QString notice = QCoreApplication::translate("MainWindow", "\"%1\" holds %2 that the editor leaves out.")
                         .arg(QFileInfo(file).fileName(), list);
    if (dropped.tables)
        notice += QCoreApplication::translate("MainWindow", " Of a table only the text of its cells is kept.");
    return notice + QCoreApplication::translate("MainWindow", " Saving the document writes it without them.");
}
