// The pages the browser writes for a picture, and the commands they send
// back through the status text.
#include "browser/image_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "app/preferences_window.h"
#include "app/windows.h"
#include "browser/address_bar.h"
#include "browser/batch_panel.h"
#include "browser/filemask.h"
#include "browser/page_list_panel.h"
#include "browser/generatedpages.h"
#include "browser/pagecommands.h"
#include "browser/view_mode_row.h"
#include "platform/imagecontrol.h"
#include "platform/localnames.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/webview.h"

namespace {

PageHint pageHint()
{
    return PageHint{preferencesWindow->settings().copyTip};
}

} // namespace

bool ImageBrowser::writeGeneratedPage(const QString& path, const QStringList& lines, QString* reason)
{
    if (!platform::writeLines(path, lines, reason))
        return false;
    pageButtons_.insert(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), pageButtonCommands(lines));
    return true;
}

bool ImageBrowser::writePage(const QString& name, const QStringList& lines)
{
    scratchText->clear();
    const QString page = platform::programFolder() + name;
    if (!writeGeneratedPage(page, lines)) {
        platform::ui::messageBox(this, QStringLiteral("Unable to write to file"), QStringLiteral("Error"));
        return false;
    }
    webView->navigate(page);
    return true;
}

QStringList ImageBrowser::headerLines()
{
    const QString header = platform::programFolder() + QStringLiteral("Header.txt");
    const std::optional<QStringList> lines = platform::readLines(header);
    if (!lines)
        platform::ui::messageBox(this, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(header),
                                 QStringLiteral("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
    return lines.value_or(QStringList());
}

bool ImageBrowser::openPicturePage(const QString& path)
{
    webPanel->show();
    const bool named = !path.isEmpty();
    const QString file = named ? path : QFileInfo(selectedFileListFile()).absoluteFilePath();
    pageListPanel->makeRoom();
    if (platform::isLocalFile(file))
        pageListPanel->addPage(file);
    addressBar->setAddress(file);
    setWindowTitle(file);
    recordCaptionFile(file, file);
    writePage(QStringLiteral("imview.html"), picturePageLines(file, named, previewWidth, pageHint()));
    scratchText->clear();
    return true;
}

void ImageBrowser::openEnlargedPage(const QString& path, int factor)
{
    const bool named = !path.isEmpty();
    const QString file = named ? path : QFileInfo(selectedFileListFile()).absoluteFilePath();
    pageListPanel->makeRoom();
    if (QFileInfo(file).isFile())
        pageListPanel->addPage(file);
    addressBar->setAddress(file);
    const QStringList header = headerLines();
    if (header.isEmpty())
        return;
    writePage(QStringLiteral("imview2.html"), enlargedPageLines(header, file, named, factor, pageHint()));
}

void ImageBrowser::showFilePage(const QString& path)
{
    addressBar->setAddress(path);
    const QStringList header = headerLines();
    if (header.isEmpty())
        return;
    writePage(QStringLiteral("imview.html"), onePicturePageLines(header, path, previewWidth, pageHint()));
}

void ImageBrowser::webStatusTextChanged(const QString& text, const QUrl& page)
{
    const PageCommand command = parsePageCommand(text);
    if (command.key == PageCommandKey::None)
        return;
    // Only the program's own page on show gives orders, only those of its
    // buttons, and only about pictures: any other page that writes the same
    // text, a page on its way out or one still on its way in, is ignored.
    if (page != webView->committedLocation() || !isOwnPage(page, platform::programFolder()) ||
        !pageButtons_.value(QDir::cleanPath(page.toLocalFile())).contains(text) || !isBrowserPicture(command.path))
        return;
    const QString& path = command.path;
    const bool exists = platform::isLocalFile(path);
    switch (command.key) {
    case PageCommandKey::Half:
        chosenFileLabel->setText(path);
        selectPictureView();
        viewModeRow->setDecodeScale(1);
        redrawWithJpegOptions();
        break;
    case PageCommandKey::HalfBG:
        selectPictureView();
        if (exists)
            openPictureFile(path);
        chosenFileLabel->setText(path);
        openChosenAtHalfSize();
        break;
    case PageCommandKey::List:
        resizeAllPanel->addEntry(path);
        chosenFileLabel->setText(path);
        resizeAllPanel->enableCommands();
        break;
    case PageCommandKey::Show: {
        selectPictureView();
        if (!exists)
            break;
        const bool loaded = openPictureFile(path);
        chosenFileLabel->setText(path);
        if (!loaded && pictureBox->pictureKind() != platform::ImageControl::PictureKind::Empty)
            break;
        if (handToPage())
            close();
        break;
    }
    case PageCommandKey::CropZoom:
        selectPictureView();
        if (exists)
            openPictureFile(path);
        chosenFileLabel->setText(path);
        viewModeRow->setZooming(true);
        break;
    case PageCommandKey::None:
        break;
    }
}
