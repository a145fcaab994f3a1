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
    QWidget* content = widget();
    mask1 = named(new platform::ImageControl(content), "mask1");
    mask1->hide();
    Shape1 = named(new ClipFrame(content), "Shape1");
    Shape1->hide();

    PopupMenu3 = named(new QMenu(this), "PopupMenu3");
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
        QAction* item = PopupMenu3->addAction(tr(s.caption));
        item->setObjectName(QLatin1String(s.name));
        const int intensity = s.intensity, strength = s.strength;
        const bool clears = s.clearsTextBlend;
        connect(item, &QAction::triggered, this,
                [this, intensity, strength, clears] { pasteIntensityClick(intensity, strength, clears); });
    }
    PopupMenu3->addSeparator();
    InstallYourLogo1 = PopupMenu3->addAction(tr("Install Your Logo"));
    InstallYourLogo1->setObjectName(QStringLiteral("InstallYourLogo1"));
    connect(InstallYourLogo1, &QAction::triggered, this, &PageArea::InstallYourLogo1Click);
    connect(PopupMenu3, &QMenu::aboutToShow, this, [this] { InstallYourLogo1->setEnabled(logomode); });
}

void PageArea::setPastePanel(PastePanel* panel)
{
    pastePanel = panel;
    connect(pastePanel, &PastePanel::moveRequested, this, [this](int dx, int dy) {
        moveClip(dx, dy);
        put_paste();
    });
    const auto resize = [this](int& correction, int by) {
        correction += by;
        updateclipsize();
    };
    connect(pastePanel, &PastePanel::sizeStepped, this, [this, resize](int by) { resize(clipsizeadd, by); });
    connect(pastePanel, &PastePanel::widthStepped, this, [this, resize](int by) {
        if (by < 0)
            clipsizing = true;
        resize(clipwidadd, by);
    });
    connect(pastePanel, &PastePanel::heightStepped, this, [this, resize](int by) { resize(cliphitadd, by); });
    connect(pastePanel, &PastePanel::initialSizeRequested, this, &PageArea::restoreClipSize);
    connect(pastePanel, &PastePanel::doneRequested, this, &PageArea::finishPaste);
    connect(pastePanel, &PastePanel::halfSizeRequested, this, &PageArea::halveClip);
    connect(pastePanel, &PastePanel::doubleSizeRequested, this, &PageArea::doubleClip);
    connect(pastePanel, &PastePanel::imprintRequested, this, &PageArea::imprintButton);
    connect(pastePanel, &PastePanel::dropShadowRequested, this, &PageArea::shadowit);
    connect(pastePanel, &PastePanel::text3DRequested, this, &PageArea::backshadowit);
    connect(pastePanel, &PastePanel::mirrorRequested, this, &PageArea::mirrorClip);
    connect(pastePanel, &PastePanel::embossRequested, this, &PageArea::embossClip);
    connect(pastePanel, &PastePanel::rotationRequested, this, &PageArea::rotateClipToAngle);
}
