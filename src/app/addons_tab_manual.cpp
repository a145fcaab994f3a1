// The Add ons tab's share of the manual folder: its pages, opened with the
// desktop's own programs, and its help clips, played on the tab.
#include "app/addons_tab.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

#include "app/framecounter.h"
#include "app/help_documents.h"
#include "app/information_dialog.h"
#include "app/link_finder.h"
#include "app/linkholder.h"
#include "browser/filemask.h"
#include "platform/clipplayer.h"
#include "platform/codecs/gifpicture.h"
#include "platform/codecs/gifreader.h"
#include "platform/imagecontrol.h"
#include "platform/localfiles.h"

// The tick box decides between two ways: a page already linked opens through its standing link,
// any other is looked up in the manual folder and linked first.
void AddonsTab::openManualPage(LinkHolder* link, QCheckBox* linkMade, const QString& page)
{
    if (windows_.linkFinder->exec() != QDialog::Accepted)
        return;
    // page is captured by value so that the lambda still holds it if link->open calls it after
    // this method has returned.
    const auto unable = [this, page] {
        windows_.informationDialog->mbox(QStringLiteral("Unable to complete request"), QStringLiteral("Using your file manager, click on"),
                                         page + QStringLiteral(" in your manual folder"), QString(), QString(),
                                         InformationDialog::OkOnly);
    };
    if (linkMade->isChecked()) {
        // The file may have gone since it was linked, so it is looked for again, and open is not
        // tried without it.
        if (!platform::localPathExists(link->target()) || !link->open(unable))
            unable();
        return;
    }
    const QString file = manualFile(page);
    if (!platform::localPathExists(file)) {
        unable();
        return;
    }
    // The link stands once the desktop takes the page; a desktop with no
    // program for it undoes it.
    link->linkTo(file);
    // Ticked before open, so that a failure reported during that call can still untick it. Ticked
    // afterwards, the box would claim a link that was closed.
    linkMade->setChecked(true);
    link->open([link, linkMade, unable] {
        link->close();
        linkMade->setChecked(false);
        unable();
    });
}

void AddonsTab::openContentsPage()
{
    openManualPage(contentsLink, contentsLinkMade, QStringLiteral("Contents.html"));
}

void AddonsTab::openMoviesPage()
{
    openManualPage(moviesLink, moviesLinkMade, QStringLiteral("Movies.html"));
}

void AddonsTab::openAnimationPage()
{
    openManualPage(animationLink, animationLinkMade, QStringLiteral("Animation.html"));
}

// Links and boxes must be reset together: a box left ticked would send the next opening to the
// closed link's target instead of the manual folder.
void AddonsTab::forgetManualLinks()
{
    for (LinkHolder* link : {contentsLink, moviesLink, animationLink})
        link->close();
    for (QCheckBox* linkMade : {contentsLinkMade, moviesLinkMade, animationLinkMade})
        linkMade->setChecked(false);
}

void AddonsTab::listHelpClips()
{
    helpClipList->clear();
    helpClipList->addItems(maskedFiles(manualFolder(), QStringLiteral("*.avi;*.gif")));
}

void AddonsTab::showAnimatedPicture(const QString& file)
{
    addonsPicture->loadGif(file);
}

void AddonsTab::enableClipButtons(bool on)
{
    for (QToolButton* button : {stepThroughButton, pauseClipButton, rewindClipButton, stopClipButton})
        button->setEnabled(on);
}

void AddonsTab::playHelpClip()
{
    const QListWidgetItem* item = helpClipList->currentItem();
    if (!item)
        return;
    const QString file = manualFile(item->text());
    // Upper case lets both .avi and .AVI reach the player. Any other suffix is read as a GIF, and
    // one without frames leaves the picture as it was.
    if (QFileInfo(file).suffix().toUpper() != QStringLiteral("AVI")) {
        const platform::GifPicture gif = platform::readGif(file);
        if (!gif.frames.isEmpty())
            addonsPicture->setGif(gif);
        return;
    }
    if (!clipPlayer->open(file))
        return;
    enableClipButtons(true);
    clipPlayer->play();
    clipFrameCounter->setValue(1);
}

void AddonsTab::stepThroughClip()
{
    clipFrameLabel->clear();
    clipFrameLabel->show();
    const int frames = clipPlayer->frameCount();
    if (frames < 1)
        return;
    clipFrameCounter->setValue(steppedFrame(clipFrameCounter->value(), frames));
    // Reads the counter back because its range may have clamped the value, and the picture and the
    // label must name the same frame.
    clipPlayer->showFrame(clipFrameCounter->value());
    clipFrameLabel->setText(frameLabel(clipFrameCounter->value()));
}

void AddonsTab::pauseClip()
{
    clipPlayer->stop();
    // The next step counts on from frame 1, wherever playing had stopped.
    clipFrameCounter->setValue(1);
    clipFrameLabel->setText(frameLabel(1));
}

void AddonsTab::rewindClip()
{
    clipPlayer->showFrame(1);
    clipFrameCounter->setValue(1);
    clipFrameLabel->setText(frameLabel(1));
}

void AddonsTab::stopClip()
{
    clipPlayer->close();
    // Keeps the step, pause and rewind buttons from the closed player until playHelpClip opens
    // another clip.
    enableClipButtons(false);
    clipFrameLabel->hide();
}
