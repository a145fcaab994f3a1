// The folder and file lists, the file mask, the folder and file memory, and
// files dropped on the window.
#include "browser/image_browser.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>
#include <QToolButton>

#include "animation/foldermemory.h"
#include "browser/filemask.h"
#include "browser/folderlistbox.h"
#include "browser/jpeg_decode_boxes.h"
#include "browser/picturefilenames.h"
#include "browser/view_mode_row.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"

namespace {

QString folderMemoryFile()
{
    return platform::programFolder() + QStringLiteral("dir.fle");
}

QString fileMemoryFile()
{
    return platform::programFolder() + QStringLiteral("dir2.fle");
}

} // namespace

void ImageBrowser::setMask(const QString& mask)
{
    mask_ = mask.isEmpty() ? standardMask() : mask;
    setFileListFolder(folderList->directory());
}

void ImageBrowser::setFileListFolder(const QString& folder)
{
    fileListFolder_ = folder;
    fileList->clear();
    fileList->addItems(maskedFiles(folder, mask_));
}

QString ImageBrowser::selectedFileListFile() const
{
    const QListWidgetItem* item = fileList->currentItem();
    return item ? QDir(fileListFolder_).filePath(item->text()) : QString();
}

void ImageBrowser::showSelectedFile()
{
    stopAll();
    listIndex = fileList->currentRow();
    fileMemoryButton->setEnabled(true);
    const QString file = selectedFileListFile();
    const QString ext = upperExtension(file);
    const bool jpeg = ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG");
    viewModeRow->offerDecodeScale(jpeg);
    jpegDecodeBoxes->enableFor(jpeg, jpeg);
    webPanel->show();
    pictureBox->hide();
    openPicturePage(QString());
    chosenFileLabel->setText(QFileInfo(file).absoluteFilePath());
    viewModeRow->setMode(ViewMode::Preview);
}

void ImageBrowser::refreshFileList()
{
    const int index = fileList->currentRow();
    folderList->refresh();
    setMask();
    if (index >= 0 && index < fileList->count())
        fileList->setCurrentRow(index);
}

void ImageBrowser::memorizeFolder()
{
    const QString folder = folderList->directory();
    if (!platform::writeLines(folderMemoryFile(), {driveBox->currentText(), folder})) {
        platform::ui::messageBox(this, QStringLiteral("Unable to write to disk"), QStringLiteral("Error"));
        return;
    }
    recallFolderButton->setEnabled(true);
}

void ImageBrowser::recallFolder()
{
    const std::optional<QStringList> lines = platform::readLines(folderMemoryFile());
    if (!lines) {
        recallFolderButton->setEnabled(false);
        return;
    }
    if (lines->size() < 2) {
        platform::ui::messageBox(this, noRememberedFolderMessage(folderMemoryFile()), QStringLiteral("Error"));
        return;
    }
    folderList->setDirectory(lines->at(1));
    setMask();
}

void ImageBrowser::memorizeSelectedFile()
{
    if (fileList->count() == 0)
        return;
    rememberedIndex = qMax(0, fileList->currentRow());
    fileList->setCurrentRow(rememberedIndex);
    const QString path = QFileInfo(selectedFileListFile()).absoluteFilePath();
    if (!platform::writeLines(fileMemoryFile(), {path})) {
        platform::ui::messageBox(this, QStringLiteral("Unable to write to disk"), QStringLiteral("Error"));
        return;
    }
    recallFolderButton->setEnabled(true);
}

void ImageBrowser::recallSelectedFile()
{
    const std::optional<QStringList> lines = platform::readLines(fileMemoryFile());
    if (!lines || lines->isEmpty())
        return;
    const QString stored = lines->first();
    folderList->setDirectory(QFileInfo(stored).absolutePath());
    folderList->refresh();
    setMask(QStringLiteral("*.jpeg;*.jpg;*.bmp;*.wmf;*.emf;*.ico"));
    for (int i = 0; i < fileList->count(); ++i) {
        const QString path = QDir(fileListFolder_).absoluteFilePath(fileList->item(i)->text());
        if (path == stored) {
            fileList->setCurrentRow(i);
            if (QFileInfo(path).isFile())
                openPictureFile(path);
            break;
        }
    }
    if (rememberedIndex >= 0 && rememberedIndex < fileList->count())
        fileList->setCurrentRow(rememberedIndex);
    fileList->setFocus();
}

void ImageBrowser::copyFilePath()
{
    const QString file = selectedFileListFile();
    if (file.isEmpty())
        return;
    QApplication::clipboard()->setText(QFileInfo(file).absolutePath() + QLatin1Char('/') + QLatin1Char('\n'));
}

void ImageBrowser::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ImageBrowser::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    dropFiles(paths);
}

void ImageBrowser::dropFiles(const QStringList& paths)
{
    if (paths.isEmpty() || !QFileInfo(paths.first()).isFile())
        return;
    // A file of a kind the service does not read leaves the old picture in
    // the buffer; that one must not reach the page in its place.
    if (!openPictureFile(paths.first()) && pictureBox->pictureKind() != platform::ImageControl::PictureKind::Empty)
        return;
    if (handToPage())
        close();
}
