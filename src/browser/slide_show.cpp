/*
 * Runs the selected bitmaps and JPEGs as a show: start() fills a hidden list, and the timer or the
 * step commands load its entries through the window's hooks. slideIndex_ is normally one ahead of
 * the slide on view, and stepBack records that previous() has left it on that slide instead. Panel
 * signals drive the commands, while the Stop signal is passed on to the window, which shares the
 * stopping flag with the show. close() relies on the window's stop to end the show.
 */
#include "browser/slide_show.h"

#include <QGridLayout>
#include <QFrame>
#include <QListWidget>
#include <QPalette>
#include <QTimer>

#include "browser/picturefilenames.h"
#include "browser/slide_delay_panel.h"
#include "browser/slide_show_panel.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

bool isSlide(const QString& path)
{
    const QString ext = upperExtension(path);
    return ext == QLatin1String(".JPG") || ext == QLatin1String(".BMP") || ext == QLatin1String(".JPEG");
}

} // namespace

// The tool bar and the stopping flag are kept by pointer and reference, so both must outlive the
// show. The panels and the list belong to parent, the timer to the show itself.
SlideShow::SlideShow(QWidget* parent, QGridLayout* band, const QWidget* toolBar, unsigned char& stopping, Window hooks)
    : QObject(parent), toolBar(toolBar), stopping(stopping), window(std::move(hooks))
{
    setObjectName(QStringLiteral("slideShow"));
    slideShowPanel = new SlideShowPanel(parent);
    slideDelayPanel = new SlideDelayPanel(parent);
    band->addWidget(slideShowPanel, 0, 0);
    slideList = named(new QListWidget(parent), QStringLiteral("slideList"));
    slideList->hide();
    slideTimer = named(new QTimer(this), QStringLiteral("slideTimer"));
    slideTimer->setInterval(1000);

    connect(slideShowPanel, &SlideShowPanel::startAsked, this, &SlideShow::start);
    connect(slideShowPanel, &SlideShowPanel::pauseAsked, this, &SlideShow::pause);
    connect(slideShowPanel, &SlideShowPanel::playAsked, this, &SlideShow::play);
    connect(slideShowPanel, &SlideShowPanel::nextAsked, this, &SlideShow::next);
    connect(slideShowPanel, &SlideShowPanel::previousAsked, this, &SlideShow::previous);
    connect(slideShowPanel, &SlideShowPanel::closeAsked, this, &SlideShow::close);
    connect(slideShowPanel, &SlideShowPanel::delayAsked, this, &SlideShow::showDelayPanel);
    // The show does not stop itself here; the signal is handed on because the same button serves
    // the window's other runs.
    connect(slideShowPanel, &SlideShowPanel::stopAsked, this, &SlideShow::stopAsked);
    connect(slideTimer, &QTimer::timeout, this, &SlideShow::showNextSlide);
}

void SlideShow::start()
{
    // Not while a long run, such as a contact-sheet run, goes on.
    if (platform::ui::isBusy())
        return;
    window.clearView();
    // Without this, a previous() from the last show would make the first next() skip a slide.
    stepBack = false;
    slideShowPanel->show();
    slideShowPanel->enableDelay(false);
    slideShowing = true;
    slideIndex_ = 0;
    stopping = 0;
    slideList->clear();
    slideOnShow_.clear();

    // The selection has to be thinned out before it is read, as the list takes whatever is still
    // selected.
    const bool dropped = window.unselectFilesUnless(isSlide);
    slideList->addItems(window.selectedFiles());
    // A single picture is no show. close() goes through the window's stop, which also undoes the
    // state set above.
    if (slideList->count() < 2) {
        close();
        return;
    }
    // No slide is loaded here; the first appears when the timer first fires.
    slideTimer->start();
    slideShowPanel->enableStepping(true);
    if (dropped)
        window.showMessage(QStringLiteral("Only bitmap and jpg files can be shown as slides"));
}

void SlideShow::showNextSlide()
{
    // Taken up at each tick, so a changed delay works from the next slide on; 0 keeps the interval
    // the timer has.
    if (slideDelayPanel->delay() > 0)
        slideTimer->setInterval(slideDelayPanel->delay());
    if (slideIndex_ >= 0 && slideIndex_ < slideList->count()) {
        // A copy of the text, as it is still needed in the message after the load and must not
        // depend on the list entry.
        const QString path = slideList->item(slideIndex_)->text();
        slideOnShow_ = path;
        if (!window.showPicture(path)) {
            window.showMessage(QStringLiteral("UNABLE TO DISPLAY ") + path);
            // One picture that fails to load ends the run instead of being skipped.
            window.stopProcess();
            slideTimer->stop();
            return;
        }
    }
    // With 3 slides the index goes 0, 1, 2, 0. With an empty list the last index is -1, so it
    // returns to 0 and nothing is loaded.
    if (++slideIndex_ > slideList->count() - 1)
        slideIndex_ = 0;
    platform::ui::letRun();
}

// Puts the show on hold for a command: the timer stops, so no tick can move slideIndex_ in
// between, and the delay button is freed. The slides and the index stay, which lets play() go on
// from there.
void SlideShow::step()
{
    window.leaveWebView();
    slideShowPanel->enableDelay(true);
    slideTimer->stop();
    slideShowPanel->enableStop(true);
}

void SlideShow::showSlide()
{
    const int count = slideList->count();
    // previous() can bring the index below zero; that becomes 0, so stepping back past the start
    // shows the first slide.
    if (slideIndex_ > count || slideIndex_ < 0)
        slideIndex_ = 0;
    if (slideIndex_ < count) {
        slideOnShow_ = slideList->item(slideIndex_)->text();
        // The outcome is not looked at, so unlike a tick, a failed load leaves the show as it is.
        window.showPicture(slideOnShow_);
    }
    if (slideIndex_ > count - 1 || slideIndex_ < 0)
        slideIndex_ = 0;
}

void SlideShow::pause()
{
    step();
}

void SlideShow::play()
{
    window.leaveWebView();
    slideShowPanel->enableDelay(false);
    // Takes back an earlier request to stop, which would otherwise still stand when the show
    // resumes.
    stopping = 0;
    slideTimer->start();
    slideShowing = true;
    slideShowPanel->enableStop(true);
}

void SlideShow::next()
{
    step();
    if (stepBack) {
        // After previous() the index is on the slide in view, so it must move on before showing.
        // With slide 2 in view, 3 is shown and the index ends at 4, one ahead again.
        ++slideIndex_;
        showSlide();
        stepBack = false;
    } else {
        showSlide();
    }
    ++slideIndex_;
}

void SlideShow::previous()
{
    step();
    if (stepBack) {
        --slideIndex_;
        showSlide();
    } else {
        // The index is one ahead of the slide in view, so two back is the one before it: with
        // slide 3 in view the index is 4, and 2 is shown. A further step back then takes off just
        // 1.
        slideIndex_ -= 2;
        showSlide();
        stepBack = true;
    }
}

void SlideShow::close()
{
    window.stopProcess();
    slideShowPanel->hide();
}

void SlideShow::showDelayPanel()
{
    window.leaveWebView();
    // The bottom is in the coordinates of the tool bar's parent and the panel moves in those of
    // its own, so the two should share an origin.
    slideDelayPanel->showAt(toolBar->geometry().bottom());
}

void SlideShow::stopTimer()
{
    slideTimer->stop();
}

// Clears what the timer and the steps work on, but leaves slideOnShow_, so shownSlide() still
// names the last picture afterwards.
void SlideShow::end()
{
    slideShowPanel->enableDelay(true);
    slideShowing = false;
    slideTimer->stop();
    slideList->clear();
    // With the slide list gone, nothing is left for these to show.
    slideShowPanel->enableStepping(false);
    slideIndex_ = 0;
}

bool SlideShow::isPlaying() const
{
    return slideTimer->isActive();
}

bool SlideShow::isShowing() const
{
    return slideShowing;
}

QString SlideShow::shownSlide() const
{
    return slideOnShow_;
}

int SlideShow::slideIndex() const
{
    return slideIndex_;
}

void SlideShow::enableStop(bool enabled)
{
    slideShowPanel->enableStop(enabled);
}

bool SlideShow::lendStop()
{
    // Read before show() changes it. isHidden() tells whether the panel itself was hidden,
    // whatever the state of the window around it.
    const bool panelShown = !slideShowPanel->isHidden();
    slideShowPanel->show(); // it holds the stop button
    slideShowPanel->enableStop(true);
    return panelShown;
}

void SlideShow::giveBackStop(bool panelShown)
{
    // The button goes off even if the panel was shown before; the flag restores just the panel's
    // visibility.
    slideShowPanel->enableStop(false);
    slideShowPanel->setVisible(panelShown);
}

void SlideShow::popUpMenu(QPoint at)
{
    slideShowPanel->show();
    slideShowPanel->popUpMenu(at);
}

void SlideShow::addStartItem(QMenu* menu)
{
    slideShowPanel->addStartItem(menu);
}

void SlideShow::setPanelColour(const QColor& colour)
{
    for (QFrame* panel : std::initializer_list<QFrame*>{slideShowPanel, slideDelayPanel}) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, colour);
        panel->setPalette(p);
        // The Window colour of a child widget is not painted unless it fills its own background.
        panel->setAutoFillBackground(true);
    }
}
