/*
 * Builds the row and turns its widgets' signals into the row's own. The widgets hold all the
 * state: the getters read them and the setters write them, so nothing has to be kept in step.
 * Setting the mode, cropping or zooming from code is announced like a click when it changes
 * something; markMode() and setDecodeScale() stay silent. The row's signals carry no values, so a
 * receiver asks the getters.
 */
#include "browser/view_mode_row.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "browser/browser_buttons.h"
#include "platform/ui/named.h"

using browserbuttons::toolButton;
using platform::ui::named;

ViewModeRow::ViewModeRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("viewModeRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Radio buttons with the same parent exclude each other in Qt, so ticking one clears the
    // other. Neither is ticked yet, so a first setMode() is announced even for Preview.
    previewModeButton = named(new QRadioButton(QStringLiteral("Preview Mode"), this), QStringLiteral("previewModeButton"));
    cropZoomModeButton = named(new QRadioButton(QStringLiteral("Crop and Zoom Box"), this), QStringLiteral("cropZoomModeButton"));
    cropBox = named(new QCheckBox(QStringLiteral("Crop "), this), QStringLiteral("cropBox"));
    zoomBox = named(new QCheckBox(QStringLiteral("Zoom"), this), QStringLiteral("zoomBox"));
    scaleBox = named(new QComboBox(this), QStringLiteral("scaleBox"));
    // The order is fixed, as decodeScale() returns the position: index 2 means 1:4.
    scaleBox->addItems({QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("1:4"), QStringLiteral("1:8")});
    scaleBox->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{previewModeButton, cropZoomModeButton, cropBox, zoomBox, scaleBox})
        row->addWidget(w);
    scaleBox->setMinimumContentsLength(4);
    // scaleBox comes and goes with the picture view; the row keeps its height.
    QSizePolicy keepPlace = scaleBox->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    scaleBox->setSizePolicy(keepPlace);
    // The commands on many files at once share the row of the view switch,
    // which has room to spare.
    row->addStretch(1);
    thumbnailsButton = toolButton(this, row, "thumbnailsButton", tr("Thumbnails"), QStringLiteral("Create thumbnails of images"));
    slidesButton = toolButton(this, row, "slidesButton", tr("Slides"), QStringLiteral("View marked files as a Slide Show"));
    pageListButton = toolButton(this, row, "pageListButton", QStringLiteral("Page List"), QString());

    // A change of mode toggles both buttons; the test lets through just the one that was ticked,
    // giving one signal for each change.
    connect(previewModeButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit previewModeChosen();
    });
    connect(cropZoomModeButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit cropZoomModeChosen();
    });
    connect(cropBox, &QCheckBox::toggled, this, &ViewModeRow::croppingToggled);
    connect(zoomBox, &QCheckBox::toggled, this, &ViewModeRow::zoomingToggled);
    // activated comes from the user's choice alone, whereas toggled above also follows changes
    // made by code.
    connect(scaleBox, &QComboBox::activated, this, &ViewModeRow::decodeScaleChosen);
    connect(thumbnailsButton, &QToolButton::clicked, this, &ViewModeRow::thumbnailsAsked);
    connect(slidesButton, &QToolButton::clicked, this, &ViewModeRow::slidesAsked);
    connect(pageListButton, &QToolButton::clicked, this, &ViewModeRow::pageListAsked);
}

ViewMode ViewModeRow::mode() const
{
    // With neither button ticked the answer is Preview.
    return cropZoomModeButton->isChecked() ? ViewMode::CropZoom : ViewMode::Preview;
}

void ViewModeRow::setMode(ViewMode mode)
{
    (mode == ViewMode::CropZoom ? cropZoomModeButton : previewModeButton)->setChecked(true);
}

void ViewModeRow::markMode(ViewMode mode)
{
    QRadioButton* button = mode == ViewMode::CropZoom ? cropZoomModeButton : previewModeButton;
    // Blocking this one button is enough: the other still reports that it was cleared, but its
    // handler ignores that.
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

bool ViewModeRow::cropping() const
{
    return cropBox->isChecked();
}

void ViewModeRow::setCropping(bool on)
{
    // Emits croppingToggled() if the state changes. The zoom box is left alone, so both can be
    // ticked.
    cropBox->setChecked(on);
}

bool ViewModeRow::zooming() const
{
    return zoomBox->isChecked();
}

void ViewModeRow::setZooming(bool on)
{
    zoomBox->setChecked(on);
}

int ViewModeRow::decodeScale() const
{
    // The last choice is still returned while the box is hidden or disabled.
    return scaleBox->currentIndex();
}

void ViewModeRow::setDecodeScale(int index)
{
    // index must be 0 to 3; any other value clears the selection, and decodeScale() then gives -1.
    scaleBox->setCurrentIndex(index);
}

void ViewModeRow::offerDecodeScale(bool offered)
{
    // Sets both states together, while the two methods below change one each: after
    // offerDecodeScale(false), showDecodeScale(true) brings back a greyed box until
    // enableDecodeScale() is called.
    scaleBox->setEnabled(offered);
    scaleBox->setVisible(offered);
}

void ViewModeRow::showDecodeScale(bool shown)
{
    scaleBox->setVisible(shown);
}

void ViewModeRow::enableDecodeScale()
{
    scaleBox->setEnabled(true);
}
