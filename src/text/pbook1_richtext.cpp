// The rich-text pane's document: its name, saving, and the save question.
#include "app/pbook1.h"

#include <QDir>
#include <QFileInfo>
#include <QTextEdit>

#include "platform/programfolder.h"
#include "platform/richtext.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"

// Only records the name: nothing is read or written. FileSave later writes to it, or asks for a
// name while it is still "Untitled".
void TPbook1::SetFileName(const QString& name)
{
    panefilename = name;
}

bool TPbook1::FileSave()
{
    if (panefilename == tr("Untitled"))
        return FileSaveAs();
    // Written as rich text whatever extension the name has, as in FileSaveAs.
    if (!platform::saveRtfFile(panefilename, Editor->document())) {
        platform::ui::messageBox(this, tr("Cannot create file \"%1\".").arg(QDir::toNativeSeparators(panefilename)),
                                 tr("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return false;
    }
    // Cleared only after a successful write, so after a failure CheckFileSave still asks.
    Editor->document()->setModified(false);
    return true;
}

bool TPbook1::FileSaveAs()
{
    const QString name = platform::ui::getSaveFileName(
        this, QString(), platform::programFolder(),
        QStringLiteral("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT"));
    // An empty name means that no file was chosen.
    if (name.isEmpty())
        return false;
    if (QFileInfo::exists(name)
        && platform::ui::confirm(this, tr("OK to overwrite %1").arg(name)) != platform::ui::Answer::Yes)
        return false;
    // Always rich text, whatever the extension.
    if (!platform::saveRtfFile(name, Editor->document())) {
        platform::ui::messageBox(this, tr("Cannot create file \"%1\".").arg(QDir::toNativeSeparators(name)),
                                 tr("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return false;
    }
    // The name is taken over only once the file exists. After a failed write the pane keeps its
    // old name, and FileSave goes on using that one.
    SetFileName(name);
    Editor->document()->setModified(false);
    return true;
}

// True lets the caller go on. For an untitled document a Yes leads through FileSave to FileSaveAs,
// so cancelling that dialog also stops the caller.
bool TPbook1::CheckFileSave()
{
    if (!Editor->document()->isModified())
        return true;
    switch (platform::ui::confirm(this, tr("Save changes to %1?").arg(panefilename))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the text.
        return FileSave();
    case platform::ui::Answer::No:
        return true;
    default:
        return false;
    }
}
