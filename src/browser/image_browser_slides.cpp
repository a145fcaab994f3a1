// The slide show: the selected bitmaps and JPEGs shown one after the other in
// the picture view on the timer, with pause, play, steps and the delay.
#include "browser/image_browser.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "browser/file_side_panel.h"
#include "browser/picturefilenames.h"
#include "browser/selectionframe.h"
#include "browser/slide_delay_panel.h"
#include "browser/slide_show_panel.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/ui/heldstatus.h"
#include "platform/ui/letrun.h"

namespace {

// Compared in upper case, so "a.Jpg" counts. GIFs are left out although the browser can open them.
bool isSlide(const QString& path)
{
    const QString ext = upperExtension(path);
    return ext == QLatin1String(".JPG") || ext == QLatin1String(".BMP") || ext == QLatin1String(".JPEG");
}

} // namespace

void ImageBrowser::startSlideShow()
{
    // A contact-sheet run reads the same list.
    if (platform::ui::isBusy())
        return;
    selectPictureView();
    stepBack = 0;
    webPanel->hide();
    pictureBox->show();
    slideShowPanel->show();
    slideShowPanel->enableDelay(false);
    slideShowing = 1;
    selectionFrame->hide();
    boxStarted = 0;
    boxDragging = 0;
    slideIndex = 0;
    stopping = 0;
    slideList->clear();
    slideOnShow_.clear();

    // Has to come before the list is filled: what stays selected afterwards is exactly what the
    // show will hold.
    const bool dropped = sidePanel->unselectFilesUnless(isSlide);
    slideList->addItems(sidePanel->selectedFiles());
    // A single picture is no show; the panel opened above is closed again and the timer is not
    // started.
    if (slideList->count() < 2) {
        closeSlideShow();
        return;
    }
    slideTimer->start();
    slideShowPanel->enableStepping(true);
    if (dropped)
        status_->showMessage(QStringLiteral("Only bitmap and jpg files can be shown as slides"));
}

void ImageBrowser::showNextSlide()
{
    // A delay of zero leaves the timer at the interval it had.
    if (slideDelayPanel->delay() > 0)
        slideTimer->setInterval(slideDelayPanel->delay());
    if (slideIndex >= 0 && slideIndex < slideList->count()) {
        const QString path = slideList->item(slideIndex)->text();
        slideOnShow_ = path;
        // A slide that fails ends the whole show here, while showSlide(), used for single steps,
        // just leaves it.
        if (!openPictureFile(path)) {
            status_->showMessage(QStringLiteral("UNABLE TO DISPLAY ") + path);
            stopProcess();
            slideTimer->stop();
            return;
        }
        fitPicture();
    }
    // Wraps round: with 3 slides, index 2 becomes 3, which is over 2, and goes back to 0. It moves
    // before letRun(), so a step pressed meanwhile starts from the slide to come.
    if (++slideIndex > slideList->count() - 1)
        slideIndex = 0;
    platform::ui::letRun();
}

// The common start of pause, next and previous: it stops the timer but keeps the list and the
// index, so playSlides() can go on from there.
void ImageBrowser::slideStep()
{
    if (!webPanel->isHidden())
        selectPictureView();
    slideShowPanel->enableDelay(true);
    slideTimer->stop();
    slideShowPanel->enableStop(true);
}

void ImageBrowser::showSlide()
{
    const int count = slideList->count();
    if (slideIndex > count || slideIndex < 0)
        slideIndex = 0;
    if (slideIndex < count) {
        slideOnShow_ = slideList->item(slideIndex)->text();
        if (openPictureFile(slideOnShow_))
            fitPicture();
    }
    if (slideIndex > count - 1 || slideIndex < 0)
        slideIndex = 0;
}

void ImageBrowser::pauseSlides()
{
    slideStep();
}

// Goes on from slideIndex with the list as it stands; only startSlideShow() reads the selection
// again.
void ImageBrowser::playSlides()
{
    if (!webPanel->isHidden())
        selectPictureView();
    slideShowPanel->enableDelay(false);
    stopping = 0;
    slideTimer->start();
    slideShowing = 1;
    slideShowPanel->enableStop(true);
}

// Normally slideIndex is one past the slide on show, so it is shown as it is and then moved on.
// After a step back it is the slide on show itself, so it has to move first.
void ImageBrowser::nextSlide()
{
    slideStep();
    if (stepBack) {
        ++slideIndex;
        showSlide();
        stepBack = 0;
    } else {
        showSlide();
    }
    ++slideIndex;
}

// With slide 2 on show the index is 3; the first step back takes off 2 and shows slide 1. From
// then on stepBack is set and the index is the slide on show, so the next press takes off 1 and
// shows slide 0.
void ImageBrowser::previousSlide()
{
    slideStep();
    if (stepBack) {
        --slideIndex;
        showSlide();
    } else {
        slideIndex -= 2;
        showSlide();
        stepBack = 1;
    }
}

void ImageBrowser::closeSlideShow()
{
    stopProcess();
    slideShowPanel->hide();
}

void ImageBrowser::showDelayPanel()
{
    if (!webPanel->isHidden())
        selectPictureView();
    // The panel opens just under the lowest bar in view, the slide show's own or, with that
    // hidden, the tool bar.
    slideDelayPanel->showAt(slideShowPanel->isHidden() ? toolBarPanel->geometry().bottom() : slideShowPanel->geometry().bottom());
}
