// The HTML document's files: Save As and Open in the web page folder, and
// printing.
#include "text/text_tab.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

#include "model/settings.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/printdialog.h"
#include "text/handovernames.h"
#include "platform/localfiles.h"

namespace {

// Carries the HTML document between the editor and files in the web page folder, and to a printer.
// Saving and opening both start in the folder from webPageFolder, set the editor's plain-text mode
// to suit the file, and record the file's name in the htmlFileName label. printHtml passes that
// label's text along with the document. A cancelled dialog or a refused question ends the method
// early and leaves the label alone.
const QString kTextSaveFilter = QStringLiteral(
    "Web Pages - Appended (*.html,*.htm)|*.html;*.htm|Text Files - Appended (*.txt)|*.txt|"
    "All Files (*.*)|*.*|Rich Text - Appended (*.rtf)|*.rtf");

// The preferences' folder, or the program's own "Web Pages" when none is chosen.
QString webPageFolder(const QString& folder)
{
    // The two parts are joined with nothing between them, so programFolder() has to end in a
    // separator.
    return folder.isEmpty() ? platform::programFolder() + QStringLiteral("Web Pages") : folder;
}

} // namespace

bool TextTab::saveHtmlAs(const QString& name)
{
    const QString folder = webPageFolder(settings_.preferences.webPageFolder);
    // An empty name starts the dialog at the folder itself. A bare name such as "Untitled.html" is
    // placed inside the folder, while an absolute path is used as it stands.
    QString start = folder;
    if (!name.isEmpty())
        start = QFileInfo(name).isAbsolute() ? name : QDir(folder).filePath(name);
    // Counted from 1, so the dialog starts on the web page entry. The dialog gets its address, and
    // savedTextName then uses the value along with the chosen name.
    int filter = 1;
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("html");
    options.changeCurrentFolder = false;
    const QString chosen = platform::ui::getSaveFileName(
        window(), tr("Save as RTF to preserve font and color of source document"), start, kTextSaveFilter, &filter,
        options);
    if (chosen.isEmpty())
        return false;
    // From here on only this name counts: the overwrite question, the mode and the save must all
    // concern the same file, which need not be the name the dialog returned.
    const QString final = savedTextName(chosen, filter);
    if (platform::localPathExists(final)
        && platform::ui::confirm(window(), tr("OK to overwrite %1").arg(final), platform::ui::Buttons::YesNo)
               != platform::ui::Answer::Yes)
        return false;
    const QString extension = QFileInfo(final).suffix().toUpper();
    // Has to be set before saveToFile. TXT, HTM and HTML are saved in plain-text mode; any other
    // extension, RTF among them, is saved with the mode off. The upper-casing makes "page.Html"
    // match too.
    htmlEditor->setPlainTextMode(extension == QLatin1String("TXT") || extension == QLatin1String("HTM")
                                 || extension == QLatin1String("HTML"));
    if (QString reason; !htmlEditor->saveToFile(final, &reason)) {
        if (!reason.isEmpty()) // else the user declined a change of encoding
            platform::ui::showCannotCreate(window(), final, reason);
        return false;
    }
    // Reached only after a successful save, so a failure keeps the old name and the modified flag,
    // and the caller gets false.
    htmlFileName->setText(final);
    htmlEditor->document()->setModified(false);
    return true;
}

void TextTab::openHtmlFile()
{
    // This question offers no save: Yes lets the opened file replace the changed text.
    if (htmlEditor->document()->isModified()
        && platform::ui::confirm(window(), tr("Ok to clear text?"), platform::ui::Buttons::YesNo)
               != platform::ui::Answer::Yes)
        return;
    platform::ui::FileDialogOptions options;
    options.changeCurrentFolder = false;
    const QString chosen = platform::ui::getOpenFileName(
        window(), tr("Open"), QDir(webPageFolder(settings_.preferences.webPageFolder)).filePath(QStringLiteral("*.txt;*.html;*.rtf")),
        QStringLiteral("Text Files (*.txt;*.html;*.rtf)|*.txt;*.html;*.rtf|All Files (*.*)|*.*"), nullptr, options);
    if (chosen.isEmpty())
        return;
    const platform::DocumentLoad load = htmlEditor->loadFromFile(chosen);
    if (!load.loaded) {
        platform::ui::messageBox(window(),
                                 tr("Cannot read file \"%1\". %2").arg(QDir::toNativeSeparators(chosen), load.error),
                                 tr("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    // The mode follows what the load reported, not the file's extension.
    htmlEditor->setPlainTextMode(!load.rtf);
    htmlFileName->setText(chosen);
}

void TextTab::printHtml()
{
    QPrinter printer;
    if (platform::ui::askPrinter(&printer, window()))
        htmlEditor->printDocument(htmlFileName->text(), &printer);
}
