// The HTML editor's document: templates, the save question, Save As and a new
// file.
#include "text/text_tab.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "app/information_dialog.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/messagebox.h"
#include "text/documentformat.h"
#include "text/textfiledialog.h"
#include "text/usertags.h"
#include "platform/localfiles.h"

// Guards the HTML editor's text whenever it is replaced, and moves it to and from template files.
// openTemplate and newFile go through askToSaveDocument, which relies on the document's modified
// flag and hands a Yes to saveDocumentAs; false anywhere along that path means the text must stay.
// The flag is cleared after a load, a save or a reset, so the next question comes only after new
// changes. The htmlFileName label supplies the name used in the question.
platform::TextAttributes TextTab::currentAttributes()
{
    return htmlEditor->currentAttributes();
}

bool TextTab::openTemplate(const QString& name)
{
    // Asked before anything is loaded, as the load replaces the document.
    if (!askToSaveDocument())
        return false;
    const QString file = usertags::dataFolder(platform::programFolder()) + name;
    // Templates are read as what they hold, whatever their extension says.
    const platform::DocumentLoad load = htmlEditor->loadFromFile(file);
    if (!load.loaded) {
        reach_.information->mbox(tr("Unable to read the template"), QDir::toNativeSeparators(file), load.error,
                                QString(), QString(), InformationDialog::OkOnly);
        return false;
    }
    // The template's own name is not shown: saveHtmlAs starts from this label when called from the
    // menu, and so proposes a new file in the web page folder instead of the template.
    htmlFileName->setText(tr("Untitled.html"));
    htmlEditor->setFocus();
    htmlEditor->document()->setModified(false);
    if (load.dropped.any())
        platform::ui::messageBox(window(), droppedNotice(file, load.dropped), tr("Open"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Information);
    return true;
}

void TextTab::showInCourier()
{
    QFont courier = htmlEditor->editorFont();
    courier.setFamily(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    htmlEditor->setEditorFont(courier);
    htmlEditor->setEditorColor(Qt::black);
    // Clears the flag even if the page had unsaved changes. A caller that must keep them known
    // saves the flag first and restores it, as showTag does.
    htmlEditor->document()->setModified(false);
}

void TextTab::saveTemplate(const QString& name)
{
    const QString file = usertags::dataFolder(platform::programFolder()) + name;
    if (!platform::saveDocumentFile(file, htmlEditor->document(), false))
        reach_.information->mbox(tr("Unable to write to file"), QDir::toNativeSeparators(file), QString(), QString(),
                                QString(), InformationDialog::OkOnly);
}

void TextTab::saveAsUserTemplate(int n)
{
    static const char* const kQuestions[] = {
        "OK to replace Template One on the left side bar?", "OK to replace Template 2 on the left side bar?",
        "OK to replace the Template 3 on the left side bar?", "OK to replace Template 4 on the left side bar?"};
    // n must be 1 to 4, since it picks both the question and the file: 2 takes the entry at index
    // 1 and writes TEMPLATE2.HTML. Any other number would read outside the array.
    const int answer =
        reach_.information->mbox(tr(kQuestions[n - 1]), QString(), tr("The currents contents of the page will"),
                                tr("become the template under that button"), QString(), InformationDialog::YesNo);
    // Only a Yes replaces a template; closing the box keeps it.
    if (answer == 0)
        saveTemplate(QStringLiteral("TEMPLATE%1.HTML").arg(n));
}

bool TextTab::askToSaveDocument()
{
    if (!htmlEditor->document()->isModified())
        return true;
    switch (platform::ui::confirm(window(), tr("Save changes to %1?").arg(htmlFileName->text()))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the text.
        return saveDocumentAs();
    case platform::ui::Answer::No:
        return true;
    // Cancel and a closed box both land here and stop the caller.
    default:
        return false;
    }
}

bool TextTab::saveDocumentAs()
{
    // Each way out before the save returns false with the document still marked as modified. A
    // refused overwrite does not bring the dialog back; askToSaveDocument passes the false on, and
    // its caller stops.
    if (!saveDialog_->Execute(window()))
        return false;
    const QString name = saveDialog_->FileName;
    if (platform::localPathExists(name)
        && platform::ui::confirm(window(), tr("OK to overwrite %1").arg(name)) != platform::ui::Answer::Yes)
        return false;
    // The mode has to match the chosen name before the text is written.
    htmlEditor->setPlainTextMode(writesPlainText(name, true));
    if (QString reason; !htmlEditor->saveToFile(name, &reason)) {
        if (!reason.isEmpty()) // else the user declined a change of encoding
            platform::ui::showCannotCreate(window(), name, reason);
        return false;
    }
    htmlFileName->setText(name);
    htmlEditor->document()->setModified(false);
    return true;
}

void TextTab::newFile()
{
    if (htmlEditor->document()->isModified() && !askToSaveDocument())
        return;
    htmlEditor->clear();
    // The empty page counts as unchanged, so opening a template next asks nothing.
    htmlEditor->document()->setModified(false);
}
