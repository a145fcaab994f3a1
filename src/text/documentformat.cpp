#include "text/documentformat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "platform/richtext.h"

bool writesPlainText(const QString& name, bool webPages)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("txt")
           || (webPages && (suffix == QLatin1String("htm") || suffix == QLatin1String("html")));
}

QString droppedNotice(const QString& file, const platform::RtfDropped& dropped)
{
    QStringList what;
    if (dropped.pictures)
        what << QCoreApplication::translate("TPbook1", "pictures");
    if (dropped.objects)
        what << QCoreApplication::translate("TPbook1", "objects");
    if (dropped.tables)
        what << QCoreApplication::translate("TPbook1", "tables");
    QString list = what.join(QStringLiteral(", "));
    if (what.size() > 1)
        list.replace(list.lastIndexOf(QStringLiteral(", ")), 2, QCoreApplication::translate("TPbook1", " and "));
    QString notice = QCoreApplication::translate("TPbook1", "\"%1\" holds %2 that the editor leaves out.")
                         .arg(QFileInfo(file).fileName(), list);
    if (dropped.tables)
        notice += QCoreApplication::translate("TPbook1", " Of a table only the text of its cells is kept.");
    return notice + QCoreApplication::translate("TPbook1", " Saving the document writes it without them.");
}
