// The floating clip's companions over the page, its mask and outline frame,
// what the paste panel asks of the clip, and the paste-intensity menu.
#include "paint/page_area.h"

#include <QAction>
#include <QMenu>

#include "paint/clipframe.h"
#include "paint/paste_panel.h"
#include "platform/imagecontrol.h"
#include "platform/ui/named.h"

using platform::ui::named;

void PageArea::buildFloatingClip()
{
    // Mask and frame live in the scroll area's content, so they scroll along with it, and clip
    // positions can be handed to them unchanged, as moveClip and placeClipFrame do.
    QWidget* content = widget();
    clipMask = named(new platform::ImageControl(content), "clipMask");
    clipMask->hide();
    clipFrame = named(new ClipFrame(content), "clipFrame");
    clipFrame->hide();

    pasteIntensityMenu = named(new QMenu(this), "pasteIntensityMenu");
    const struct {
        const char* name;
        const char* caption;
        int intensity, strength;
        bool clearsTextBlend;
    } strengths[] = {
        {"PasteVeryLight1", "Paste Very Light", 60, 1, true}, {"Pastelightly1", "Paste lightly", 100, 2, true},
        {"Pastemedium1", "Paste medium", 130, 3, true},       {"Pastedark1", "Paste dark", 180, 4, false},
        {"Pasteverydark1", "Paste very dark", 200, 5, true},
    };
    for (const auto& s : strengths) {
        QAction* item = pasteIntensityMenu->addAction(tr(s.caption));
        item->setObjectName(QLatin1String(s.name));
        // The lambda needs its own copies: the table is local and gone by the time an item is
        // chosen.
        const int intensity = s.intensity, strength = s.strength;
        const bool clears = s.clearsTextBlend;
        connect(item, &QAction::triggered, this,
                [this, intensity, strength, clears] { pasteAtIntensity(intensity, strength, clears); });
    }
    pasteIntensityMenu->addSeparator();
    installLogoAction = pasteIntensityMenu->addAction(tr("Install Your Logo"));
    installLogoAction->setObjectName(QStringLiteral("installLogoAction"));
    connect(installLogoAction, &QAction::triggered, this, &PageArea::installLogo);
    // logoMode can change between openings, so the item's state is set afresh each time the menu
    // is about to show.
    connect(pasteIntensityMenu, &QMenu::aboutToShow, this, [this] { installLogoAction->setEnabled(logoMode); });
}

// The panel must be set before a clip is pasted or recomposed, since those paths use it without a
// null test. Every call adds connections, so passing the same panel twice would run each request
// twice.
void PageArea::setPastePanel(PastePanel* panel)
{
    pastePanel = panel;
    connect(pastePanel, &PastePanel::moveRequested, this, [this](int dx, int dy) {
        // moveClip shifts only the clip and mask widgets; the page shows the new place once
        // recomposeClip has laid the clip down again.
        moveClip(dx, dy);
        recomposeClip();
    });
    // The correction is taken by reference so that the step adds up in the member itself: 10 with
    // a step of -3 becomes 7. applyClipSize then passes all three corrections through
    // clip::shownSize and stores what comes back, so the value kept may differ from the plain sum.
    const auto resize = [this](int& correction, int by) {
        correction += by;
        applyClipSize();
    };
    connect(pastePanel, &PastePanel::sizeStepped, this, [this, resize](int by) { resize(clipSizeCorrection, by); });
    connect(pastePanel, &PastePanel::widthStepped, this, [this, resize](int by) {
        if (by < 0)
            clipResized = true;
        resize(clipWidthCorrection, by);
    });
    connect(pastePanel, &PastePanel::heightStepped, this, [this, resize](int by) { resize(clipHeightCorrection, by); });
    connect(pastePanel, &PastePanel::initialSizeRequested, this, &PageArea::restoreClipSize);
    connect(pastePanel, &PastePanel::doneRequested, this, &PageArea::finishPaste);
    connect(pastePanel, &PastePanel::halfSizeRequested, this, &PageArea::halveClip);
    connect(pastePanel, &PastePanel::doubleSizeRequested, this, &PageArea::doubleClip);
    // The flag sent with the signal becomes imprintClip's light argument, and likewise
    // text3DClip's neighbours below.
    connect(pastePanel, &PastePanel::imprintRequested, this, &PageArea::imprintClip);
    connect(pastePanel, &PastePanel::dropShadowRequested, this, &PageArea::dropShadowClip);
    connect(pastePanel, &PastePanel::text3DRequested, this, &PageArea::text3DClip);
    connect(pastePanel, &PastePanel::mirrorRequested, this, &PageArea::mirrorClip);
    connect(pastePanel, &PastePanel::embossRequested, this, &PageArea::embossClip);
    connect(pastePanel, &PastePanel::rotationRequested, this, &PageArea::rotateClipToAngle);
}

// The menu closed without a choice leaves logo mode, so the next faded paste
// pastes rather than stamping the logo.
void PageArea::popUpPasteIntensityMenu(QPoint at)
{
    // exec blocks until the menu closes and returns null when nothing was chosen. A chosen item's
    // handler has already run by then, so it still saw logoMode as it was when the menu opened.
    if (!pasteIntensityMenu->exec(at))
        logoMode = false;
}
