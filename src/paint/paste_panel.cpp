/*
 * Builds a narrow band of clip controls and turns their clicks into signals; the work on the clip
 * is left to whoever receives them. A page button just emits pageChosen, and the pages switch when
 * showPage is called. The build order matters: the button row needs the panel's layout, and the
 * effects page borrows its font from the drag box of the move page. The rotation angle is typed
 * into an edit and followed, clamped, by a hidden spin box, which is what rotationAngle reads.
 */
#include "paint/paste_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/framebuilding.h"
#include "app/typednumber.h"
#include "app/updown.h"
#include "platform/spinbutton.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// Makes a speed button small enough for the band: 7 point text with no icon, at least 18 pixels
// high, and stretching sideways so that buttons in one row share its width.
QToolButton* clipButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    QToolButton* button = speedButton(parent, name, caption, hint);
    QFont small = button->font();
    small.setPointSize(7);
    button->setFont(small);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(18);
    return button;
}

platform::SpinButton* spinButton(QWidget* parent, const char* name, const QString& hint)
{
    auto* spin = named(new platform::SpinButton(parent), QLatin1String(name));
    spin->setToolTip(hint);
    return spin;
}

// A spin button with its short caption above or beside it, as the band is
// narrow and short.
QLayout* captioned(QWidget* parent, const QString& caption, platform::SpinButton* spin, Qt::Orientation way)
{
    auto* label = new QLabel(caption, parent);
    QFont small = label->font();
    small.setPointSize(7);
    label->setFont(small);
    label->setAlignment(Qt::AlignCenter);
    label->setBuddy(spin);
    // The hint shows over the caption as well as over the spin button. It is copied once, so the
    // spin button needs its tool tip before it comes here, as spinButton() sees to.
    label->setToolTip(spin->toolTip());
    // Made without a parent: the layout belongs to whichever layout the caller adds it to, while
    // the label stays a child of the widget.
    auto* line = new QBoxLayout(way == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    line->setSpacing(0);
    line->addWidget(label);
    // The alignment keeps the spin button at its own size; without it the button would be
    // stretched to fill its cell.
    line->addWidget(spin, 0, way == Qt::Vertical ? Qt::AlignHCenter : Qt::AlignVCenter);
    return line;
}

} // namespace

PastePanel::PastePanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pastePanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The pages take the band's whole width.
    auto* paste = new QVBoxLayout(this);
    paste->setContentsMargins(0, 0, 0, 0);
    // Called before the pages are added, so the buttons come out on top of them.
    buildPageButtons();
    clipMovePage = panel(this, "clipMovePage");
    paste->addWidget(clipMovePage);
    clipEffectsPage = panel(this, "clipEffectsPage");
    // The first page starts out visible, to agree with the button that buildPageButtons has
    // checked.
    clipEffectsPage->hide();
    paste->addWidget(clipEffectsPage);
    buildMovePage();
    buildEffectsPage();
    // Hidden explicitly, so the panel does not appear along with its parent but waits until it is
    // shown itself.
    hide();
}

void PastePanel::buildPageButtons()
{
    auto* pages = new QHBoxLayout;
    pages->setSpacing(0); // three page buttons share the band's width
    pastePage1Button = speedButton(this, "pastePage1Button", QStringLiteral("1"), tr("Move and size the clip"));
    pastePage2Button = speedButton(this, "pastePage2Button", QStringLiteral("2"), tr("Clip effects and rotation"));
    pastePage3Button = speedButton(this, "pastePage3Button", QStringLiteral("3"), tr("Hold Paste clipboard"));
    // A button group is exclusive by default: checking one button unchecks the others. showPage
    // relies on this, as it never unchecks anything.
    auto* group = new QButtonGroup(this);
    int page = 0;
    for (QToolButton* button : {pastePage1Button, pastePage2Button, pastePage3Button}) {
        button->setCheckable(true);
        group->addButton(button);
        pages->addWidget(button);
        // The number is worked out when the lambda is made and kept by value, so the three buttons
        // send 1, 2 and 3 although page goes on counting.
        connect(button, &QToolButton::clicked, this, [this, number = ++page] { emit pageChosen(number); });
    }
    // setChecked does not emit clicked, so no pageChosen goes out while the panel is being built.
    pastePage1Button->setChecked(true);
    // The cast holds only because the constructor installs a QVBoxLayout on the panel before
    // calling this method.
    static_cast<QVBoxLayout*>(layout())->addLayout(pages);
}

// Safe to call from a receiver of pageChosen, as checking a button here does not emit clicked
// again. Any number other than 1 or 2 hides both pages and leaves the checked button as it was; a
// click on the third button has already checked that one.
void PastePanel::showPage(int page)
{
    if (page == 1)
        pastePage1Button->setChecked(true);
    else if (page == 2)
        pastePage2Button->setChecked(true);
    clipMovePage->setVisible(page == 1);
    clipEffectsPage->setVisible(page == 2);
}

bool PastePanel::keepsTrail() const
{
    // The build methods connect nothing to this box, so its state has to be asked for at the
    // moment it matters.
    return clipDragBox->isChecked();
}

int PastePanel::rotationAngle() const
{
    // Read from the hidden spin box, not from the edit, so the result is within 0..360 even while
    // the edit is empty; it is then the last angle that was typed.
    return rotationAngleSpin->value();
}

void PastePanel::buildMovePage()
{
    auto* moveAndSize = new QVBoxLayout(clipMovePage);
    moveAndSize->setContentsMargins(0, 0, 0, 0);
    moveAndSize->setSpacing(1);
    clipInitialSizeButton = speedButton(clipMovePage, "clipInitialSizeButton", QStringLiteral("Initial Size"),
                                        QStringLiteral("Original size and shape"));
    QFont small = font();
    small.setPointSize(7);
    clipInitialSizeButton->setFont(small);
    clipInitialSizeButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A grid of three by three with empty corners, so each arrow lies on the side it moves the
    // clip to.
    auto* arrows = new QGridLayout;
    arrows->setSpacing(0);
    clipUpButton = clipButton(clipMovePage, "clipUpButton", QStringLiteral("↑"), tr("Move Clip up 1"));
    clipLeftButton = clipButton(clipMovePage, "clipLeftButton", QStringLiteral("←"), tr("Move Clip Left 1"));
    clipRightButton = clipButton(clipMovePage, "clipRightButton", QStringLiteral("→"), tr("Move Clip Right 1"));
    clipDownButton = clipButton(clipMovePage, "clipDownButton", QStringLiteral("↓"), tr("Move Clip Down 1"));
    arrows->addWidget(clipUpButton, 0, 1);
    arrows->addWidget(clipLeftButton, 1, 0);
    arrows->addWidget(clipRightButton, 1, 2);
    arrows->addWidget(clipDownButton, 2, 1);
    // "Done" sits in the middle of the arrows: the band has no height to spare.
    clipDoneButton = clipButton(clipMovePage, "clipDoneButton", tr("Done"), tr("Done Pasteing"));
    arrows->addWidget(clipDoneButton, 1, 1);
    moveAndSize->addLayout(arrows);
    auto* steps = new QHBoxLayout;
    steps->setSpacing(1);
    clipHalfButton = clipButton(clipMovePage, "clipHalfButton", QStringLiteral("1/2"), tr("Half Size"));
    clipDoubleButton = clipButton(clipMovePage, "clipDoubleButton", QStringLiteral("x2"), tr("Twice Size"));
    steps->addWidget(clipHalfButton);
    steps->addWidget(clipDoubleButton);
    moveAndSize->addLayout(steps);
    moveAndSize->addWidget(clipInitialSizeButton);
    auto* sizes = new QHBoxLayout;
    sizes->setSpacing(1);
    clipSizeSpin = spinButton(clipMovePage, "clipSizeSpin", tr("Change Size of Clip"));
    clipWidthSpin = spinButton(clipMovePage, "clipWidthSpin", tr("Change Width of Clip"));
    clipHeightSpin = spinButton(clipMovePage, "clipHeightSpin", tr("Change Height of Clip"));
    sizes->addLayout(captioned(clipMovePage, tr("Size"), clipSizeSpin, Qt::Vertical));
    sizes->addLayout(captioned(clipMovePage, tr("Wide"), clipWidthSpin, Qt::Vertical));
    sizes->addLayout(captioned(clipMovePage, tr("High"), clipHeightSpin, Qt::Vertical));
    moveAndSize->addLayout(sizes);
    auto* tens = new QHBoxLayout;
    tens->setSpacing(1);
    clipLeftRightSpin = spinButton(clipMovePage, "clipLeftRightSpin", tr("Move Clip Left / Right 10"));
    clipUpDownSpin = spinButton(clipMovePage, "clipUpDownSpin", tr("Move Clip Up / Down 10"));
    tens->addLayout(captioned(clipMovePage, QStringLiteral("←→"), clipLeftRightSpin, Qt::Horizontal));
    tens->addLayout(captioned(clipMovePage, QStringLiteral("↑↓"), clipUpDownSpin, Qt::Horizontal));
    moveAndSize->addLayout(tens);
    clipDragBox = named(new QCheckBox(tr("Drag"), clipMovePage), "clipDragBox");
    clipDragBox->setToolTip(tr("Don't erase Previous while dragging"));
    QFont smallBox = clipDragBox->font();
    smallBox.setPointSize(7);
    clipDragBox->setFont(smallBox);
    moveAndSize->addWidget(clipDragBox);

    // Makes a slot that carries its own step by value. Positive is right and down, so the up arrow
    // sends (0, -1).
    const auto mover = [this](int dx, int dy) { return [this, dx, dy] { emit moveRequested(dx, dy); }; };
    connect(clipLeftButton, &QToolButton::clicked, this, mover(-1, 0));
    connect(clipRightButton, &QToolButton::clicked, this, mover(1, 0));
    connect(clipUpButton, &QToolButton::clicked, this, mover(0, -1));
    connect(clipDownButton, &QToolButton::clicked, this, mover(0, 1));
    // On these two spin buttons downClick is the positive direction: right for the first, down for
    // the second, in steps of 10. The size spin buttons below go the other way, with upClick as
    // +1.
    connect(clipLeftRightSpin, &platform::SpinButton::downClick, this, mover(10, 0));
    connect(clipLeftRightSpin, &platform::SpinButton::upClick, this, mover(-10, 0));
    connect(clipUpDownSpin, &platform::SpinButton::downClick, this, mover(0, 10));
    connect(clipUpDownSpin, &platform::SpinButton::upClick, this, mover(0, -10));
    // Only the direction is sent, +1 or -1; how much larger or smaller that makes the clip is for
    // the receiver to settle.
    connect(clipSizeSpin, &platform::SpinButton::upClick, this, [this] { emit sizeStepped(1); });
    connect(clipSizeSpin, &platform::SpinButton::downClick, this, [this] { emit sizeStepped(-1); });
    connect(clipWidthSpin, &platform::SpinButton::upClick, this, [this] { emit widthStepped(1); });
    connect(clipWidthSpin, &platform::SpinButton::downClick, this, [this] { emit widthStepped(-1); });
    connect(clipHeightSpin, &platform::SpinButton::upClick, this, [this] { emit heightStepped(1); });
    connect(clipHeightSpin, &platform::SpinButton::downClick, this, [this] { emit heightStepped(-1); });
    connect(clipInitialSizeButton, &QToolButton::clicked, this, &PastePanel::initialSizeRequested);
    connect(clipDoneButton, &QToolButton::clicked, this, &PastePanel::doneRequested);
    connect(clipHalfButton, &QToolButton::clicked, this, &PastePanel::halfSizeRequested);
    connect(clipDoubleButton, &QToolButton::clicked, this, &PastePanel::doubleSizeRequested);
}

void PastePanel::buildEffectsPage()
{
    auto* effects = new QGridLayout(clipEffectsPage);
    effects->setContentsMargins(0, 0, 0, 0);
    effects->setSpacing(1);
    QWidget* page = clipEffectsPage;
    darkImprintButton = clipButton(page, "darkImprintButton", tr("Dark"), tr("Dark Imprint Clip on Surface"));
    lightImprintButton = clipButton(page, "lightImprintButton", tr("Light"), tr("Light Imprint Clip on Surface"));
    dropShadowButton = clipButton(page, "dropShadowButton", tr("Shadow"), tr("Drop Shadow"));
    text3DPlusButton = clipButton(page, "text3DPlusButton", tr("3D +"), tr("#D text effects for LARGE fonts"));
    text3DButton = clipButton(page, "text3DButton", tr("3D"), tr("3D Text Effects for LARGE Fonts"));
    clipMirrorButton = clipButton(page, "clipMirrorButton", tr("Mirror"), tr("Mirror Clip Image"));
    clipEmbossButton = clipButton(page, "clipEmbossButton", tr("Emboss"), tr("Emboss"));
    rotateClipButton = clipButton(page, "rotateClipButton", tr("Rotate Clip"), tr("Rotate Clip"));
    effects->addWidget(darkImprintButton, 0, 0);
    effects->addWidget(lightImprintButton, 0, 1);
    effects->addWidget(dropShadowButton, 1, 0, 1, 2);
    effects->addWidget(text3DPlusButton, 2, 0);
    effects->addWidget(text3DButton, 2, 1);
    effects->addWidget(clipMirrorButton, 3, 0, 1, 2);
    effects->addWidget(clipEmbossButton, 4, 0, 1, 2);
    effects->addWidget(rotateClipButton, 5, 0, 1, 2);
    auto* angle = new QHBoxLayout;
    angle->setSpacing(0);
    rotationAngleEdit = named(new QLineEdit(QStringLiteral("15"), page), "rotationAngleEdit");
    // Needs clipDragBox, which buildMovePage creates, so that method has to run before this one.
    rotationAngleEdit->setFont(clipDragBox->font());
    rotationAngleEdit->setMinimumWidth(28);
    // The limit of 360 is the same as in the spin box's range and in the clamp of
    // followTypedAngle; the three have to change together.
    rotationAngleUpDown = named(new UpDown(rotationAngleEdit, 360, page), "rotationAngleUpDown");
    angle->addWidget(rotationAngleEdit, 1);
    angle->addWidget(rotationAngleUpDown);
    effects->addLayout(angle, 6, 0, 1, 2);
    // Hidden and in no layout: it just stores the angle as a number within the range.
    rotationAngleSpin = named(new QSpinBox(page), "rotationAngleSpin");
    rotationAngleSpin->setRange(0, 360);
    // Set by hand because the edit got its text before textChanged was connected. A new starting
    // angle has to be entered in both places.
    rotationAngleSpin->setValue(15);
    rotationAngleSpin->hide();
    rotate45Button = clipButton(page, "rotate45Button", QStringLiteral("45"), tr("Rotate Clip by 45 degrees"));
    rotate90Button = clipButton(page, "rotate90Button", QStringLiteral("90"), tr("Rotate Clip by 90 degrees"));
    rotate180Button = clipButton(page, "rotate180Button", QStringLiteral("180"), tr("Rotate Clip by 180 degrees"));
    rotate270Button = clipButton(page, "rotate270Button", QStringLiteral("270"), tr("Rotate Clip by 270 degrees"));
    effects->addWidget(rotate45Button, 7, 0);
    effects->addWidget(rotate90Button, 7, 1);
    effects->addWidget(rotate180Button, 8, 0);
    effects->addWidget(rotate270Button, 8, 1);
    // The empty row below the last buttons takes all the spare height, so the rows above stay
    // packed at the top.
    effects->setRowStretch(9, 1);

    // One signal serves both imprints, with true for the light one.
    connect(darkImprintButton, &QToolButton::clicked, this, [this] { emit imprintRequested(false); });
    connect(lightImprintButton, &QToolButton::clicked, this, [this] { emit imprintRequested(true); });
    connect(dropShadowButton, &QToolButton::clicked, this, &PastePanel::dropShadowRequested);
    // The flag is false for the "3D +" button and true for the plain "3D" one.
    connect(text3DPlusButton, &QToolButton::clicked, this, [this] { emit text3DRequested(false); });
    connect(text3DButton, &QToolButton::clicked, this, [this] { emit text3DRequested(true); });
    connect(clipMirrorButton, &QToolButton::clicked, this, &PastePanel::mirrorRequested);
    connect(clipEmbossButton, &QToolButton::clicked, this, &PastePanel::embossRequested);
    connect(rotateClipButton, &QToolButton::clicked, this, &PastePanel::rotationRequested);
    // textChanged, unlike textEdited, also fires for setText, so the angles set by the fixed turn
    // buttons reach the spin box the same way as typed ones.
    connect(rotationAngleEdit, &QLineEdit::textChanged, this, &PastePanel::followTypedAngle);
    const std::pair<QToolButton*, const char*> turns[] = {
        {rotate45Button, "45"}, {rotate90Button, "90"}, {rotate180Button, "180"}, {rotate270Button, "270"}};
    for (const auto& [button, degrees] : turns) {
        const QString text = QLatin1String(degrees);
        connect(button, &QToolButton::clicked, this, [this, text] {
            // Has to come before the signal: setText runs followTypedAngle at once, so
            // rotationAngle already gives the new degrees when rotationRequested goes out. If the
            // edit shows the same text already, nothing fires, but the spin box then holds that
            // angle from before.
            rotationAngleEdit->setText(text);
            platform::ui::letRun();
            emit rotationRequested();
        });
    }
}

void PastePanel::followTypedAngle()
{
    const QString text = rotationAngleEdit->text();
    // An emptied edit is left as it is, with the spin box keeping its last angle. Otherwise a
    // number would appear in the field as soon as the user cleared it to type another.
    if (text.isEmpty())
        return;
    int typed = 0;
    QString normalised;
    readTypedNumber(text, typed, normalised);
    // A typed 400 becomes 360: the spin box takes 360 and, as the two texts differ, the edit is
    // rewritten to match.
    const int value = std::clamp(typed, 0, 360);
    rotationAngleSpin->setValue(value);
    const QString shown = QString::number(value);
    if (rotationAngleEdit->text() != shown) {
        // Without the blocker, the corrected text would come back into this method as one more
        // change. It holds back all signals of the edit, so nobody else connected to it hears of
        // the correction either.
        const QSignalBlocker quiet(rotationAngleEdit);
        rotationAngleEdit->setText(shown);
    }
}
