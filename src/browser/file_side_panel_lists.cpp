// The side panel's folder and file lists, the file mask, the selected file's
// path copied, and the folder and file memory.
#include "browser/file_side_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QToolButton>

#include "animation/foldermemory.h"
#include "browser/filemask.h"
#include "browser/folderlistbox.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/localnames.h"

namespace {

// Holds one line, the absolute path that memorizeSelectedFile writes and recallSelectedFile takes
// as its first line. The name is appended without a separator, so programFolder has to end in one.
QString fileMemoryFile()
{
    return platform::programFolder() + QStringLiteral("dir2.fle");
}

} // namespace

QString FileSidePanel::folder() const
{
    return folderList->directory();
}

void FileSidePanel::showFolder(const QString& folder)
{
    folderList->setDirectory(folder);
}

void FileSidePanel::refreshFolders()
{
    folderList->refresh();
}

// Compares by prefix: with "/media" in the drive box, a list at "/home/ann" jumps to "/media",
// while one at "/media/photos" stays where it is. An empty drive text is a prefix of any folder,
// so nothing moves then.
void FileSidePanel::keepToDrive()
{
    const QString drive = driveBox->currentText();
    if (!folderList->directory().startsWith(drive))
        folderList->setDirectory(drive);
}

// Relists from the folder list's current folder, not from fileListFolder_, so a caller that
// changes both has to move the folder list first and set the mask second.
void FileSidePanel::setMask(const QString& mask)
{
    mask_ = mask.isEmpty() ? standardMask() : mask;
    setFileListFolder(folderList->directory());
}

void FileSidePanel::setFileListFolder(const QString& folder)
{
    // The rows hold bare names, so the folder is kept beside them; the methods that return paths
    // join the two. Changing one without the other would give paths to the wrong files.
    fileListFolder_ = folder;
    fileList->clear();
    fileList->addItems(maskedFiles(folder, mask_));
}

bool FileSidePanel::hasFiles() const
{
    return fileList->count() > 0;
}

// Goes by the current item, the one the keyboard cursor is on, whereas selectedFiles and
// selectedFilesByRow go by the selection, which can hold several rows or none.
QString FileSidePanel::selectedFileListFile() const
{
    const QListWidgetItem* item = fileList->currentItem();
    return item ? QDir(fileListFolder_).filePath(item->text()) : QString();
}

QStringList FileSidePanel::selectedFiles() const
{
    QStringList files;
    for (const QString& file : selectedFilesByRow())
        if (!file.isEmpty())
            files << file;
    return files;
}

QStringList FileSidePanel::selectedFilesByRow() const
{
    const QDir folder(fileListFolder_);
    QStringList paths;
    // Entry i belongs to row i, which is why unselected rows add an empty string: with only the
    // second of three rows selected, the result is "", "/pics/b.jpg", "". selectedFiles drops the
    // empty entries afterwards.
    for (int i = 0; i < fileList->count(); ++i) {
        const QListWidgetItem* item = fileList->item(i);
        paths << (item->isSelected() ? QFileInfo(folder.filePath(item->text())).absoluteFilePath() : QString());
    }
    return paths;
}

void FileSidePanel::selectAllFiles()
{
    fileList->selectAll();
}

bool FileSidePanel::unselectFilesUnless(const std::function<bool(const QString& name)>& fits)
{
    bool unselected = false;
    for (int i = 0; i < fileList->count(); ++i) {
        QListWidgetItem* item = fileList->item(i);
        // fits is asked only about selected rows, and the row count stays the same, so the loop
        // can go on by index.
        if (item->isSelected() && !fits(item->text())) {
            item->setSelected(false);
            unselected = true;
        }
    }
    return unselected;
}

void FileSidePanel::focusFileList()
{
    fileList->setFocus();
}

void FileSidePanel::markFileShown()
{
    listIndex = fileList->currentRow();
    fileMemoryButton->setEnabled(true);
}

void FileSidePanel::refreshFileList()
{
    // Has to be read before setMask, which clears the list and with it the current row.
    const int index = fileList->currentRow();
    folderList->refresh();
    setMask();
    // The row comes back by number, not by name. If row 7 was current and only 5 files are left,
    // or no row was current (-1), none is set.
    if (index >= 0 && index < fileList->count())
        fileList->setCurrentRow(index);
}

void FileSidePanel::copyFilePath()
{
    const QString file = selectedFileListFile();
    if (file.isEmpty())
        return;
    // absolutePath leaves off the final slash, so it is added here: "/pics/a.jpg" copies as
    // "/pics/" and a line end.
    QApplication::clipboard()->setText(QFileInfo(file).absolutePath() + QLatin1Char('/') + QLatin1Char('\n'));
}

void FileSidePanel::memorizeFolder()
{
    const QString folder = folderList->directory();
    // The order matters: recallFolder reads the folder from the second line. After a failed write
    // the recall button keeps its state.
    if (!platform::writeLines(folderMemoryFile(), {driveBox->currentText(), folder})) {
        platform::ui::messageBox(window(), QStringLiteral("Unable to write to disk"), QStringLiteral("Error"));
        return;
    }
    recallFolderButton->setEnabled(true);
}

void FileSidePanel::followFolderMemory()
{
    recallFolderButton->setEnabled(folderIsMemorized());
}

void FileSidePanel::recallFolder()
{
    const std::optional<QStringList> lines = platform::readLines(folderMemoryFile(), platform::LineText::Names);
    // No result at all disables the button quietly, while a file with fewer than two lines brings
    // up a message and leaves the button as it is.
    if (!lines) {
        recallFolderButton->setEnabled(false);
        return;
    }
    if (lines->size() < 2) {
        platform::ui::messageBox(window(), noRememberedFolderMessage(folderMemoryFile()), QStringLiteral("Error"));
        return;
    }
    // setDirectory ignores a folder that is not there; setMask then simply relists the folder that
    // is still current.
    folderList->setDirectory(lines->at(1));
    setMask();
}

void FileSidePanel::memorizeSelectedFile()
{
    if (fileList->count() == 0)
        return;
    // Without a current row (-1) the first file is memorized. Setting the row next makes sure
    // selectedFileListFile has an item to return.
    rememberedIndex = qMax(0, fileList->currentRow());
    fileList->setCurrentRow(rememberedIndex);
    const QString path = QFileInfo(selectedFileListFile()).absoluteFilePath();
    if (!platform::writeLines(fileMemoryFile(), {path})) {
        platform::ui::messageBox(window(), QStringLiteral("Unable to write to disk"), QStringLiteral("Error"));
        return;
    }
    recallFolderButton->setEnabled(true);
}

void FileSidePanel::recallSelectedFile()
{
    const std::optional<QStringList> lines = platform::readLines(fileMemoryFile(), platform::LineText::Names);
    if (!lines || lines->isEmpty())
        return;
    const QString stored = lines->first();
    folderList->setDirectory(QFileInfo(stored).absolutePath());
    folderList->refresh();
    setMask(QStringLiteral("*.jpeg;*.jpg;*.bmp;*.wmf;*.emf;*.ico"));
    for (int i = 0; i < fileList->count(); ++i) {
        const QString path = QDir(fileListFolder_).absoluteFilePath(fileList->item(i)->text());
        // An exact, case-sensitive comparison, which works because memorizeSelectedFile stored the
        // path in the same absolute form.
        if (path == stored) {
            fileList->setCurrentRow(i);
            if (platform::isLocalFile(path))
                emit fileRecalled(path);
            break;
        }
    }
    if (rememberedIndex >= 0 && rememberedIndex < fileList->count())
        fileList->setCurrentRow(rememberedIndex);
    fileList->setFocus();
}
