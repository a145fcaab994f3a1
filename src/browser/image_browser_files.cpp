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
#include "browser/picturefilenames.h"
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

void ImageBrowser::setmask(const QString& mask)
{
    mask_ = mask.isEmpty() ? standardMask() : mask;
    setFileListFolder(DirectoryListBox1->directory());
}

void ImageBrowser::setFileListFolder(const QString& folder)
{
    fileListFolder_ = folder;
    FileListBox1->clear();
    FileListBox1->addItems(maskedFiles(folder, mask_));
}

QString ImageBrowser::selectedFileListFile() const
{
    const QListWidgetItem* item = FileListBox1->currentItem();
    return item ? QDir(fileListFolder_).filePath(item->text()) : QString();
}

void ImageBrowser::FileListBox1Click()
{
    SpeedButton38Click();
    listindex = FileListBox1->currentRow();
    SpeedButton21->setEnabled(true);
    const QString file = selectedFileListFile();
    const QString ext = upperExtension(file);
    const bool jpeg = ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG");
    Scale->setEnabled(jpeg);
    Scale->setVisible(jpeg);
    for (QWidget* option : std::initializer_list<QWidget*>{PixelFormat, ColorSpace, Performance, ProgressiveDisplay})
        option->setEnabled(jpeg);
    Panel11->show();
    Image1->hide();
    do_openweb(QString());
    Label1->setText(QFileInfo(file).absoluteFilePath());
    RadioButton1->setChecked(true);
}

void ImageBrowser::Label3Click()
{
    const int index = FileListBox1->currentRow();
    DirectoryListBox1->refresh();
    setmask();
    if (index >= 0 && index < FileListBox1->count())
        FileListBox1->setCurrentRow(index);
}

void ImageBrowser::SpeedButton1Click()
{
    const QString folder = DirectoryListBox1->directory();
    if (!platform::writeLines(folderMemoryFile(), {DriveComboBox1->currentText(), folder})) {
        platform::ui::messageBox(this, QStringLiteral("Unable to write to disk"), QStringLiteral("Error"));
        return;
    }
    mrb->setEnabled(true);
}

void ImageBrowser::mrbClick()
{
    const std::optional<QStringList> lines = platform::readLines(folderMemoryFile());
    if (!lines) {
        mrb->setEnabled(false);
        return;
    }
    if (lines->size() < 2) {
        platform::ui::messageBox(this, noRememberedFolderMessage(folderMemoryFile()), QStringLiteral("Error"));
        return;
    }
    DirectoryListBox1->setDirectory(lines->at(1));
    setmask();
}

void ImageBrowser::MemorizeSelectedFile()
{
    if (FileListBox1->count() == 0)
        return;
    rememberedindex = qMax(0, FileListBox1->currentRow());
    FileListBox1->setCurrentRow(rememberedindex);
    const QString path = QFileInfo(selectedFileListFile()).absoluteFilePath();
    if (!platform::writeLines(fileMemoryFile(), {path})) {
        platform::ui::messageBox(this, QStringLiteral("Unable to write to disk"), QStringLiteral("Error"));
        return;
    }
    mrb->setEnabled(true);
}

void ImageBrowser::RecallSelectedFile()
{
    const std::optional<QStringList> lines = platform::readLines(fileMemoryFile());
    if (!lines || lines->isEmpty())
        return;
    const QString stored = lines->first();
    DirectoryListBox1->setDirectory(QFileInfo(stored).absolutePath());
    DirectoryListBox1->refresh();
    setmask(QStringLiteral("*.jpeg;*.jpg;*.bmp;*.wmf;*.emf;*.ico"));
    for (int i = 0; i < FileListBox1->count(); ++i) {
        const QString path = QDir(fileListFolder_).absoluteFilePath(FileListBox1->item(i)->text());
        if (path == stored) {
            FileListBox1->setCurrentRow(i);
            if (QFileInfo(path).isFile())
                openthefile(path);
            break;
        }
    }
    if (rememberedindex >= 0 && rememberedindex < FileListBox1->count())
        FileListBox1->setCurrentRow(rememberedindex);
    FileListBox1->setFocus();
}

void ImageBrowser::CopyFilePathtoclipboard1Click()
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
    if (!openthefile(paths.first()) && Image1->pictureKind() != platform::ImageControl::PictureKind::Empty)
        return;
    if (loadpic())
        close();
}
