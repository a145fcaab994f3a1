// The rich-text pane's document: its name, new, open, save, print and the
// save question.
#include "app/main_window.h"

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
#include "text/textfiledialog.h"

// Keeps the pane's file name, the document's modified flag and the status label in step through
// new, open and save. The New and Open handlers ask CheckFileSave first and stop when it returns
// false. That check may run FileSave, which hands over to FileSaveAs while the name is still the
// untitled one. When loading or saving, the name and flags change only after success, so a failed
// save leaves the text marked as unsaved.
void MainWindow::SetFileName(const QString& name)
{
    panefilename = name;
    PaneName->setText(QStringLiteral("%1 - %2").arg(QFileInfo(name).fileName(), QApplication::applicationDisplayName()));
}

// Does not ask about unsaved text itself, so the caller must run CheckFileSave first. Formatting
// dropped during loading is only reported; the open still counts as a success.
bool MainWindow::FileOpen(const QString& name)
{
    const platform::DocumentLoad load = Editor->loadFromFile(name);
    if (!load.loaded) {
        platform::ui::messageBox(this,
                                 tr("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(name), load.error),
                                 tr("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return false;
    }
    SetFileName(name);
    Editor->setFocus();
    // Comes after the load, because filling the document can itself mark it as modified.
    Editor->document()->setModified(false);
    SetModified(false);
    if (load.dropped.any())
        platform::ui::messageBox(this, droppedNotice(name, load.dropped), tr("Open"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Information);
    return true;
}

bool MainWindow::FileSave()
{
    // The translated word serves as the mark for "no file yet", so it must match the text that
    // ToolButton21Click and setupRichTextPane pass to SetFileName.
    if (panefilename == tr("Untitled"))
        return FileSaveAs();
    // The mode follows the file name and must be set before the write that depends on it.
    Editor->setPlainTextMode(writesPlainText(panefilename, false));
    if (QString reason; !Editor->saveToFile(panefilename, &reason)) {
        platform::ui::showCannotCreate(this, panefilename, reason);
        return false;
    }
    Editor->document()->setModified(false);
    SetModified(false);
    return true;
}

bool MainWindow::FileSaveAs()
{
    if (!SaveDialog->Execute(this))
        return false;
    const QString name = SaveDialog->FileName;
    if (QFileInfo::exists(name)
        && platform::ui::confirm(this, tr("OK to overwrite %1").arg(name)) != platform::ui::Answer::Yes)
        return false;
    Editor->setPlainTextMode(writesPlainText(name, false));
    if (QString reason; !Editor->saveToFile(name, &reason)) {
        platform::ui::showCannotCreate(this, name, reason);
        return false;
    }
    // The new name is taken over only now, so a cancelled, refused or failed save keeps the old
    // one.
    SetFileName(name);
    Editor->document()->setModified(false);
    SetModified(false);
    return true;
}

// Returns true when the caller may discard the text: it is unmodified, was saved, or the user said
// No.
bool MainWindow::CheckFileSave()
{
    if (!Editor->document()->isModified())
        return true;
    switch (platform::ui::confirm(this, tr("Save changes to %1?").arg(panefilename))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the text.
        return FileSave();
    case platform::ui::Answer::No:
        return true;
    // Any answer other than Yes or No stops the action that asked.
    default:
        return false;
    }
}

void MainWindow::ToolButton21Click()
{
    if (!CheckFileSave())
        return;
    SetFileName(tr("Untitled"));
    Editor->clear();
    // An open read-only document must not leave the new one read-only.
    Editor->setReadOnly(false);
    // Clearing the text counts as an edit, so the flag is reset after it.
    Editor->document()->setModified(false);
    SetModified(false);
}

void MainWindow::OpenButtonClick()
{
    if (!CheckFileSave())
        return;
    if (!OpenDialog->Execute(this))
        return;
    // The read-only choice is applied only to a document that did open; after a failure the editor
    // keeps its present setting.
    if (FileOpen(OpenDialog->FileName))
        Editor->setReadOnly(OpenDialog->ReadOnly);
}

void MainWindow::PrintButtonClick()
{
    QPrinter printer;
    if (platform::ui::askPrinter(&printer, this))
        Editor->printDocument(panefilename, &printer);
}
