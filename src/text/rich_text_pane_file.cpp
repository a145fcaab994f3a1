// The rich-text pane's document: its name, new, open, save, print and the
// save question.
#include "text/rich_text_pane.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

#include "platform/richtext/richedit.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/printdialog.h"
#include "text/documentformat.h"
#include "platform/localfiles.h"

// The full name is kept for saving and for the questions; the status line shows only the last
// part, so "/docs/a.rtf" appears as "a.rtf" before the program's title.
void RichTextPane::setFileName(const QString& name)
{
    fileName_ = name;
    documentNameLabel->setText(
        QStringLiteral("%1 - %2").arg(QFileInfo(name).fileName(), QApplication::applicationDisplayName()));
}

// Asks nothing about unsaved text: openDocument does that first, and any other caller has to as
// well.
bool RichTextPane::openFile(const QString& name)
{
    const platform::DocumentLoad load = richTextEditor->loadFromFile(name);
    if (!load.loaded) {
        platform::ui::messageBox(this,
                                 tr("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(name), load.error),
                                 tr("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return false;
    }
    // Done only after a successful load, so a failed one keeps the old document's name along with
    // its text.
    setFileName(name);
    richTextEditor->setFocus();
    richTextEditor->document()->setModified(false);
    showModified(false);
    // Lost content does not count as a failure. The notice comes last, when the name and flags are
    // already right.
    if (load.dropped.any())
        platform::ui::messageBox(this, droppedNotice(name, load.dropped), tr("Open"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Information);
    return true;
}

// A missing file is passed over in silence. The name is not taken over, so in a new pane save()
// asks for one instead of writing over the hint file.
void RichTextPane::showHintFile(const QString& name)
{
    if (platform::localPathExists(name))
        richTextEditor->loadFromFile(name);
    richTextEditor->document()->setModified(false);
    showModified(false);
}

bool RichTextPane::save()
{
    // The constructor and newDocument set this same translated word, which marks a document
    // without a file.
    if (fileName_ == tr("Untitled"))
        return saveAs();
    // The name decides between plain and rich text, and the mode must be set before the write.
    richTextEditor->setPlainTextMode(writesPlainText(fileName_, false));
    if (QString reason; !richTextEditor->saveToFile(fileName_, &reason)) {
        if (!reason.isEmpty()) // else the user declined a change of encoding
            platform::ui::showCannotCreate(this, fileName_, reason);
        return false;
    }
    richTextEditor->document()->setModified(false);
    showModified(false);
    return true;
}

// Refusing to overwrite ends the save with false; the dialog is not shown again. The name and the
// modified flag change only after the write.
bool RichTextPane::saveAs()
{
    if (!saveDialog->Execute(this))
        return false;
    const QString name = saveDialog->FileName;
    if (platform::localPathExists(name)
        && platform::ui::confirm(this, tr("OK to overwrite %1").arg(name)) != platform::ui::Answer::Yes)
        return false;
    richTextEditor->setPlainTextMode(writesPlainText(name, false));
    if (QString reason; !richTextEditor->saveToFile(name, &reason)) {
        if (!reason.isEmpty()) // else the user declined a change of encoding
            platform::ui::showCannotCreate(this, name, reason);
        return false;
    }
    setFileName(name);
    richTextEditor->document()->setModified(false);
    showModified(false);
    return true;
}

bool RichTextPane::askToSaveChanges()
{
    if (!richTextEditor->document()->isModified())
        return true;
    switch (platform::ui::confirm(this, tr("Save changes to %1?").arg(fileName_))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the text.
        return save();
    case platform::ui::Answer::No:
        return true;
    // Every other answer, Cancel included, stops the caller.
    default:
        return false;
    }
}

void RichTextPane::newDocument()
{
    if (!askToSaveChanges())
        return;
    // Back to "Untitled", so the next save() cannot write the new text over the old file.
    setFileName(tr("Untitled"));
    richTextEditor->clear();
    // An open read-only document must not leave the new one read-only.
    richTextEditor->setReadOnly(false);
    // Whether pasting is possible depends on the read-only state, and changing that state does not
    // signal the clipboard.
    followPasteState();
    richTextEditor->document()->setModified(false);
    showModified(false);
}

void RichTextPane::openDocument()
{
    if (!askToSaveChanges())
        return;
    if (!openDialog->Execute(this))
        return;
    if (openFile(openDialog->FileName)) {
        // The dialog's choice is applied only to a file that was loaded. After a failed open, the
        // document still shown keeps its own read-only state.
        richTextEditor->setReadOnly(openDialog->ReadOnly);
        followPasteState();
    }
}

void RichTextPane::printDocument()
{
    QPrinter printer;
    // When askPrinter returns false nothing is printed.
    if (platform::ui::askPrinter(&printer, this))
        richTextEditor->printDocument(fileName_, &printer);
}
