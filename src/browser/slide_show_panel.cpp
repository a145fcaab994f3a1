/*
 * Lays out the slide show's buttons, builds its popup menu and turns both into signals, knowing
 * nothing of slides itself. Pause, play, the steps and stop can come from a button or the menu and
 * reach the same signals, so whoever listens need not tell them apart. The enable methods let the
 * owner match the buttons to the state of the show; they do not touch the menu's items.
 */
#include "browser/slide_show_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "app/buttonicons.h"
#include "browser/browser_buttons.h"
#include "platform/ui/menuitem.h"

using browserbuttons::toolButton;

SlideShowPanel::SlideShowPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("slideShowPanel"));
    setAutoFillBackground(true);
    auto* slides = new QHBoxLayout(this);
    slides->setContentsMargins(4, 2, 4, 2);
    slides->setSpacing(2);
    frameDelayButton = toolButton(this, slides, "frameDelayButton", QStringLiteral("  Frame Delay"), QString());
    pauseSlidesButton = toolButton(this, slides, "pauseSlidesButton", QStringLiteral("Pause"), QString());
    playSlidesButton = toolButton(this, slides, "playSlidesButton", QStringLiteral("Play"), QString());
    nextSlideButton = toolButton(this, slides, "nextSlideButton", QStringLiteral(">>"), QStringLiteral("Next Slide"));
    previousSlideButton = toolButton(this, slides, "previousSlideButton", QStringLiteral("<<"), QStringLiteral("Previous Slide"));
    stopProcessButton = toolButton(this, slides, "stopProcessButton", tr("Stop"),
                              QStringLiteral("Stop the thumbnail or Slideshow process."));
    closeSlidesButton = toolButton(this, slides, "closeSlidesButton", QStringLiteral("X"), QStringLiteral("Close the slide show panel"));
    // Takes up the spare width, so the buttons stay together at the left.
    slides->addStretch(1);
    // There are no slides yet. The delay and close buttons are not part of this and stay usable.
    enableStepping(false);
    applyIcons(this);
    hide();

    connect(frameDelayButton, &QToolButton::clicked, this, &SlideShowPanel::delayAsked);
    connect(pauseSlidesButton, &QToolButton::clicked, this, &SlideShowPanel::pauseAsked);
    connect(playSlidesButton, &QToolButton::clicked, this, &SlideShowPanel::playAsked);
    connect(nextSlideButton, &QToolButton::clicked, this, &SlideShowPanel::nextAsked);
    connect(previousSlideButton, &QToolButton::clicked, this, &SlideShowPanel::previousAsked);
    connect(stopProcessButton, &QToolButton::clicked, this, &SlideShowPanel::stopAsked);
    connect(closeSlidesButton, &QToolButton::clicked, this, &SlideShowPanel::closeAsked);

    // The menu belongs to the panel's parent, not the panel, so it is not one of the panel's
    // children.
    slideMenu = new QMenu(parent);
    slideMenu->setObjectName(QStringLiteral("slideMenu"));
    // The one way to ask for a start: no button sends startAsked, and addStartItem lends this same
    // action to other menus.
    slidesAction = platform::ui::addNamedItem(slideMenu, "slidesAction", QStringLiteral("&Slides"));
    pauseAction = platform::ui::addNamedItem(slideMenu, "pauseAction", QStringLiteral("&Pause"));
    playAction = platform::ui::addNamedItem(slideMenu, "playAction", QStringLiteral("P&lay"));
    previousSlideAction = platform::ui::addNamedItem(slideMenu, "previousSlideAction", QStringLiteral("Pr&ev"));
    nextSlideAction = platform::ui::addNamedItem(slideMenu, "nextSlideAction", QStringLiteral("&Next"));
    stopSlidesAction = platform::ui::addNamedItem(slideMenu, "stopSlidesAction", QStringLiteral("&Stop"));
    connect(slidesAction, &QAction::triggered, this, &SlideShowPanel::startAsked);
    connect(pauseAction, &QAction::triggered, this, &SlideShowPanel::pauseAsked);
    connect(playAction, &QAction::triggered, this, &SlideShowPanel::playAsked);
    // The menu's steps go the other way round from the buttons' captions, as they always have.
    connect(previousSlideAction, &QAction::triggered, this, &SlideShowPanel::nextAsked);
    connect(nextSlideAction, &QAction::triggered, this, &SlideShowPanel::previousAsked);
    connect(stopSlidesAction, &QAction::triggered, this, &SlideShowPanel::stopAsked);
}

void SlideShowPanel::popUpMenu(QPoint at)
{
    // popup() returns at once, before an item is chosen; the choice arrives later through the
    // actions' signals.
    slideMenu->popup(at);
}

void SlideShowPanel::addStartItem(QMenu* menu)
{
    // The action is shared, not copied: it still belongs to this panel's menu, and triggering it
    // from either place sends startAsked.
    menu->addAction(slidesAction);
}

void SlideShowPanel::enableStepping(bool enabled)
{
    // Stop is switched along with the steps, so a caller that wants it in another state must call
    // enableStop afterwards. The menu's items stay enabled, so their commands can still arrive
    // when there are no slides.
    for (QToolButton* b : {stopProcessButton, pauseSlidesButton, playSlidesButton, nextSlideButton, previousSlideButton})
        b->setEnabled(enabled);
}

void SlideShowPanel::enableStop(bool enabled)
{
    // Stop has its own switch because runs other than the show need it while the step buttons are
    // off.
    stopProcessButton->setEnabled(enabled);
}

void SlideShowPanel::enableDelay(bool enabled)
{
    // The show turns this off while it plays and on again when it is paused, stepped or ended.
    frameDelayButton->setEnabled(enabled);
}
