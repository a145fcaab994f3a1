// The window's side of the folder and file lists: the file chosen in the
// file list shown, and files dropped on the window.
#include "browser/image_browser.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>

#include "browser/file_side_panel.h"
#include "browser/jpeg_decode_boxes.h"
#include "browser/picturefilenames.h"
#include "browser/view_mode_row.h"
#include "platform/imagecontrol.h"
#include "platform/localnames.h"

QString ImageBrowser::mask() const
{
    return sidePanel->mask();
}

void ImageBrowser::setFileListFolder(const QString& folder)
{
    sidePanel->setFileListFolder(folder);
}

QString ImageBrowser::fileListFolder() const
{
    return sidePanel->fileListFolder();
}

QString ImageBrowser::selectedFileListFile() const
{
    return sidePanel->selectedFileListFile();
}

void ImageBrowser::showSelectedFile()
{
    stopAll();
    sidePanel->markFileShown();
    const QString file = selectedFileListFile();
    const QString ext = upperExtension(file);
    const bool jpeg = ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG");
    viewModeRow->offerDecodeScale(jpeg);
    jpegDecodeBoxes->enableFor(jpeg, jpeg);
    webPanel->show();
    pictureBox->hide();
    loadChosenFile(file);
    openPicturePage(QString());
    chosenFileLabel->setText(QFileInfo(file).absoluteFilePath());
    viewModeRow->setMode(ViewMode::Preview);
}

void ImageBrowser::refreshFileList()
{
    sidePanel->refreshFileList();
}

void ImageBrowser::memorizeSelectedFile()
{
    sidePanel->memorizeSelectedFile();
}

void ImageBrowser::recallSelectedFile()
{
    sidePanel->recallSelectedFile();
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
    if (paths.isEmpty() || !platform::isLocalFile(paths.first()))
        return;
    // A file of a kind the service does not read leaves the old picture in
    // the buffer; that one must not reach the page in its place.
    if (!openPictureFile(paths.first()) && pictureBox->pictureKind() != platform::ImageControl::PictureKind::Empty)
        return;
    if (handToPage())
        close();
}
