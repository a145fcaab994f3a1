// Handing the browser's picture to the image page and to the frame creator.
#include "browser/image_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "animation/framename.h"
#include "animation/frame_creator.h"
#include "app/information_dialog.h"
#include "app/main_frame.h"
#include "app/image_page.h"
#include "browser/address_bar.h"
#include "browser/addressbox.h"
#include "browser/picture_tool_row.h"
#include "browser/picturefilenames.h"
#include "browser/view_mode_row.h"
#include "platform/imagecontrol.h"
#include "platform/localnames.h"

bool ImageBrowser::tooLargeForPage(QSize size)
{
    return size.width() > kPageLimit || size.height() > kPageLimit;
}

void ImageBrowser::showTooLargeForPage(InformationDialog& information)
{
    information.mbox(QStringLiteral("Image is larger than 2500 wide or high"),
                    QStringLiteral("You will need to reduce the image size first"),
                    QStringLiteral("The system will not allocate that much memory"),
                    QStringLiteral("to this computer program. Use the file browser"),
                    QStringLiteral("and then reduce the image first"), InformationDialog::OkOnly);
}

namespace {

bool tooLarge(QSize size)
{
    return ImageBrowser::tooLargeForPage(size);
}

bool existingFile(const QString& path)
{
    return !path.isEmpty() && platform::isLocalFile(path);
}

} // namespace

void ImageBrowser::refuseForPage(const QString& file)
{
    // Read with this window's own limits (a JPEG at the new scale, any other
    // picture whole) before the message, so the picture shown is the one
    // refused, whatever becomes of the file while the message is up.
    viewModeRow->setDecodeScale(2);
    if (existingFile(file))
        openPictureFile(file);
    showTooLargeForPage(*reach_.information);
    webPanel->hide();
    pictureBox->show();
    fitPicture();
    reopenedReducedBox->setChecked(true);
    show();
}

bool ImageBrowser::handToPage()
{
    if (tooLarge(pictureBox->bitmap().size())) {
        refuseForPage(captionFile());
        return false;
    }
    if (addressIsPicture) {
        addressIsPicture = 0;
        for (const QString& candidate : {addressFile(addressBar->address()), captionFile(), chosenFileLabel->text()}) {
            if (existingFile(candidate)) {
                openPictureFile(candidate);
                break;
            }
        }
    }
    page_.scrollToCorner();
    if (pictureBox->pictureKind() == platform::ImageControl::PictureKind::Empty || pictureBox->bitmap().isNull()) {
        reach_.information->mbox(QStringLiteral("Not Enough Resources"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return false;
    }
    // The caption names the picture handed over; currentFile can still name an
    // earlier one (a clip of the web view leaves it), and the page's Save
    // would then write over that file's name.
    const QString name = windowTitle();
    page_.pageView()->setBitmap(pictureBitmap().copy());
    page_.refitPage();
    frame_.showPaintTab();
    page_.setPageName(name);
    frame_.frameWindow()->show();
    return true;
}

void ImageBrowser::loadIntoPaint()
{
    if (!handToPage())
        return;
    frame_.showSidePanel();
    close();
}

void ImageBrowser::loadIntoPaintArea()
{
    if (!pictureToolRow->canLoad() && existingFile(captionFile()))
        openPictureFile(captionFile());
    loadIntoPaint();
}

void ImageBrowser::openFileIntoPaint()
{
    if (frame_.openPictureWithDialog())
        selectPictureView();
}

void ImageBrowser::createAnimation()
{
    if (tooLarge(pictureBox->bitmap().size())) {
        reach_.information->mbox(QStringLiteral("Image is too large, reduce in size first"), QString(), QString(),
                                 QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    reach_.frameMaker->setPicture(pictureBitmap().copy());
    const QString file = captionFile();
    if (existingFile(file)) {
        const FramePath split = splitFramePath(file);
        reach_.frameMaker->setFrameSeries(split.folder, split.series);
    }
    reach_.frameMaker->show();
    close();
}

void ImageBrowser::openAnimationCreation()
{
    reach_.frameMaker->setPicture(pictureBitmap().copy());
    reach_.frameMaker->show();
    close();
}
