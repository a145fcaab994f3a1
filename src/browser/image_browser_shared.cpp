// What other windows ask of the image browser: its picture buffer, the boxes
// drawn over its picture view, and the few panels they show or colour.
#include "browser/image_browser.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QScrollArea>

#include "browser/database_panel.h"
#include "browser/file_side_panel.h"
#include "browser/pastestamp.h"
#include "browser/picture_overlays.h"
#include "browser/slide_show.h"
#include "browser/view_mode_row.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/webview.h"

QImage ImageBrowser::picture() const
{
    return pictureBox->bitmap();
}

// The size at the scale the JPEG's options ask for, worked out from its header when the bitmap in
// the view is a reduced drawing of it. Otherwise the bitmap's own size is the answer.
QSize ImageBrowser::pictureSize() const
{
    if (!shownJpeg_ || !shownJpeg_->showsReduced(pictureBox->bitmap()))
        return pictureBox->bitmap().size();
    return platform::jpegScaledSize(platform::jpegSize(shownJpeg_->picture.data), shownJpeg_->picture.options.scale);
}

// Neither shownJpeg_ nor the geometry is touched here. pictureSize() asks showsReduced() about the
// bitmap now in the view before it uses the JPEG record.
void ImageBrowser::storePicture(const QImage& picture)
{
    pictureBox->setBitmap(picture);
}

bool ImageBrowser::holdsGif() const
{
    return pictureBox->pictureKind() == platform::ImageControl::PictureKind::Gif;
}

int ImageBrowser::decodeScale() const
{
    return viewModeRow->decodeScale();
}

void ImageBrowser::setDecodeScale(int index)
{
    viewModeRow->setDecodeScale(index);
}

// The picture's top left corner in viewport coordinates, so it goes negative as the view scrolls:
// scrolled 30 pixels right and 10 down, a picture placed at (0, 0) gives (-30, -10).
QPoint ImageBrowser::pictureOrigin() const
{
    return pictureBox->mapTo(pictureScroller->viewport(), QPoint(0, 0));
}

QRect ImageBrowser::captureBoxArea() const
{
    return pictureOverlays->captureBoxArea();
}

void ImageBrowser::placeCaptureBox(const QRect& area)
{
    pictureOverlays->placeCaptureBox(area);
}

void ImageBrowser::showCaptureBox(bool shown)
{
    pictureOverlays->showCaptureBox(shown);
}

QImage ImageBrowser::pastedImage() const
{
    return pictureOverlays->pastedImage();
}

void ImageBrowser::setPastedImage(const QImage& picture)
{
    pictureOverlays->setPastedImage(picture);
}

QRect ImageBrowser::pasteArea() const
{
    return pictureOverlays->pasteArea();
}

void ImageBrowser::placePaste(const QRect& area)
{
    pictureOverlays->placePaste(area);
}

// A GIF is first turned into a bitmap, since the stamp is drawn onto the bitmap the view holds. No
// setBitmap() follows, so update() has to ask for the repaint.
void ImageBrowser::stampPaste(QPoint corner, bool transparent)
{
    if (holdsGif())
        convertToBitmap();
    pastestamp::stampOnto(pictureBox->bitmap(), corner, pictureOverlays->pastedImage(), transparent);
    pictureBox->update();
}

void ImageBrowser::hidePasteFrame()
{
    pictureOverlays->hidePasteFrame();
}

void ImageBrowser::endPaste()
{
    pictureOverlays->endPaste();
}

QString ImageBrowser::folder() const
{
    return sidePanel->folder();
}

void ImageBrowser::showFolder(const QString& folder)
{
    sidePanel->showFolder(folder);
}

void ImageBrowser::refreshFolders()
{
    sidePanel->refreshFolders();
}

void ImageBrowser::showWebPanel()
{
    webPanel->show();
}

void ImageBrowser::stopSlideTimer()
{
    slideShow->stopTimer();
}

void ImageBrowser::showNextSlide()
{
    slideShow->showNextSlide();
}

// Stops the page load alone; stopAll() also ends the slide show and raises the stopping flag.
void ImageBrowser::stopWebPage()
{
    webView->stop();
}

// repaint() draws at once where update() would wait for the event loop, so the banner appears even
// if the caller goes straight on with long work.
void ImageBrowser::showBanner(const QImage& picture)
{
    bannerImage->setBitmap(picture);
    bannerImage->repaint();
}

void ImageBrowser::clearBanner()
{
    bannerImage->clear();
    bannerImage->repaint();
}

void ImageBrowser::setSlidePanelColour(const QColor& colour)
{
    slideShow->setPanelColour(colour);
}

void ImageBrowser::markDatabaseChosen(bool chosen)
{
    database->markChosen(chosen);
}

void ImageBrowser::selectDatabase()
{
    database->selectDatabase();
}

void ImageBrowser::moveToDatabase()
{
    database->moveToDatabase();
}

// Also called by prepareForShow(), so the panel is brought up to date each time the browser is
// shown.
void ImageBrowser::databaseStateChanged()
{
    database->stateChanged();
}

// Names gather here until stopAll() or closing the window clears the list.
void ImageBrowser::addNumberedSetName(const QString& name)
{
    numberedSetNameList->addItem(name);
}
