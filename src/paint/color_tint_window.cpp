/*
 * Builds the tint window and carries out its buttons. The numbers in the boxes pass through
 * settings() to the tint functions of colortint, which work on the page or, while the hidden
 * clipModeCheck is ticked, on the floating clip. A test changes the preview alone; accepting tints
 * the full-size picture and puts it back as the page, or as the clip, which then also goes to the
 * clipboard and is pasted. takeClip and browseForClip switch clip mode on, and a tint applied or
 * cancelled switches it off.
 */
#include "paint/color_tint_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "app/clipboard_unavailable_dialog.h"
#include "app/main_frame.h"
#include "app/image_page.h"
#include "model/page.h"
#include "paint/colortint.h"
#include "paint/page_area.h"
#include "paint/polygon_options_window.h"
#include "paint/pagecleanup.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"
#include "platform/ui/letrun.h"
#include "platform/ui/rowprogress.h"

using platform::ui::named;

namespace {

// The preview emptied: a small white picture until the next one.
void blankPreview(platform::ImageControl* preview)
{
    preview->setBitmap(platform::makeBitmap(10, 10));
}


// The window's own bar moves one step per hundredth of the rows; the
// interface is not let run meanwhile.
class BarSteps {
public:
    BarSteps(QProgressBar* bar, int rows) : bar_(bar), steps_(rows)
    {
        bar_->setValue(0);
        bar_->show();
    }
    // Runs however the scope is left, so the tint code need not put the bar away itself.
    ~BarSteps()
    {
        bar_->setValue(0);
        bar_->hide();
    }
    void row(int y)
    {
        // The second test holds the bar at its maximum should the row counter report more steps
        // than the bar has.
        if (steps_.passes(y) && bar_->value() < bar_->maximum())
            bar_->setValue(bar_->value() + 1);
    }

private:
    QProgressBar* bar_;
    platform::ui::RowProgress steps_;
};

// At -100 a channel drops to 0 and at 100 it doubles, both before the offset is added.
QSpinBox* percentBox(QWidget* parent, const char* name)
{
    auto* box = named(new QSpinBox(parent), QLatin1String(name));
    box->setRange(-100, 100);
    box->setValue(0);
    return box;
}

} // namespace

// The slots are bound as references to pointers and not read here, so each later use sees whatever
// window the slot holds by then.
ColorTintWindow::ColorTintWindow(PageArea& page, ClipboardUnavailableDialog* const& clipboardUnavailableDialogSlot,
                                 PolygonOptionsWindow* const& polygonOptionsSlot, QWidget* parent)
    : QWidget(parent),
      pageArea_(page),
      clipboardUnavailableDialog_(clipboardUnavailableDialogSlot),
      polygonOptions_(polygonOptionsSlot)
{
    setObjectName(QStringLiteral("colorTint"));
    setWindowTitle(tr("Color Tint"));

    redPercentSpin = percentBox(this, "redPercentSpin");
    greenPercentSpin = percentBox(this, "greenPercentSpin");
    bluePercentSpin = percentBox(this, "bluePercentSpin");
    offsetSpin = named(new QSpinBox(this), QStringLiteral("offsetSpin"));
    // The whole int range is open to the tint because tintChannel adds the offset in 64 bits and
    // clamps only afterwards.
    offsetSpin->setRange(INT_MIN, INT_MAX);
    offsetSpin->setValue(0);

    auto* channels = new QGridLayout;
    const struct {
        const char* caption;
        QSpinBox* box;
    } rows[] = {{"Red", redPercentSpin}, {"Green", greenPercentSpin}, {"Blue", bluePercentSpin}};
    int line = 0;
    for (const auto& row : rows) {
        channels->addWidget(new QLabel(tr(row.caption), this), line, 0);
        channels->addWidget(row.box, line, 1);
        channels->addWidget(new QLabel(QStringLiteral("%"), this), line, 2);
        ++line;
    }
    // line is 3 after the loop, which puts the offset in the row below the three channels.
    channels->addWidget(new QLabel(tr("Luminousity"), this), line, 0);
    channels->addWidget(offsetSpin, line, 1);

    previewPicture = named(new platform::ImageControl(this), QStringLiteral("previewPicture"));
    previewPicture->setStretch(true);
    previewPicture->setFixedSize(110, 90);
    clipModeCheck = named(new QCheckBox(this), QStringLiteral("clipModeCheck"));
    clipModeCheck->hide();
    tintProgress = named(new QProgressBar(this), QStringLiteral("tintProgress"));
    tintProgress->setRange(0, 100);
    tintProgress->setTextVisible(false);
    // The bar's row is kept while it is hidden: a "Test" that shows it must
    // not grow the window.
    QSizePolicy keepRow = tintProgress->sizePolicy();
    keepRow.setRetainSizeWhenHidden(true);
    tintProgress->setSizePolicy(keepRow);
    tintProgress->hide();

    testButton = named(new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), tr("Test"), this),
                       QStringLiteral("testButton"));
    okButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this),
                     QStringLiteral("okButton"));
    cancelButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this),
                         QStringLiteral("cancelButton"));
    browseButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), tr("Browse"), this),
                         QStringLiteral("browseButton"));
    browseButton->setToolTip(tr("Load a bitmap clip from disk"));
    cleanUpButton =
        named(new QPushButton(tr("Clean up off-white pixels from entire page"), this), QStringLiteral("cleanUpButton"));
    cleanUpButton->setToolTip(tr("Set the luminosity threshhold  for cleanup first"));

    auto* top = new QHBoxLayout;
    top->addLayout(channels);
    top->addWidget(previewPicture, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(testButton);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(browseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(cleanUpButton);
    layout->addWidget(tintProgress);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(okButton, &QPushButton::clicked, this, &ColorTintWindow::acceptTint);
    connect(cancelButton, &QPushButton::clicked, this, &ColorTintWindow::cancelTint);
    connect(testButton, &QPushButton::clicked, this, &ColorTintWindow::testTint);
    connect(browseButton, &QPushButton::clicked, this, &ColorTintWindow::browseForClip);
    connect(cleanUpButton, &QPushButton::clicked, this, &ColorTintWindow::cleanUpOffWhite);

    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

// The deep copy keeps the preview apart from later changes to the page or clip.
QImage ColorTintWindow::source() const
{
    return (clipModeCheck->isChecked() ? pageArea_.clipView() : pageArea_.pageView())->bitmap().copy();
}

// Only the percentages come from the caller; the offset is read from its box at the moment of the
// call, for previews and real tints alike.
TintSettings ColorTintWindow::settings(int R, int G, int B) const
{
    return TintSettings{R, G, B, offsetSpin->value()};
}

// The picture given here only fills the preview. The tint itself reads the clip from the page
// area's clip view, so the clip must be there as well.
void ColorTintWindow::takeClip(const QImage& clip)
{
    clipModeCheck->setChecked(true);
    previewPicture->setBitmap(clip);
}

void ColorTintWindow::showPreview(const QImage& picture)
{
    previewPicture->setBitmap(picture);
}

void ColorTintWindow::previewTint(int R, int G, int B)
{
    // Starting from the untinted source each time keeps repeated tests from adding up.
    previewPicture->setBitmap(source());
    // 90 is the height of the picture tintPreview makes, whatever the size of the source.
    BarSteps steps(tintProgress, 90);
    previewPicture->setBitmap(
        tintPreview(previewPicture->bitmap(), settings(R, G, B), [&steps](int y) { steps.row(y); }));
}

void ColorTintWindow::applyTint(int R, int G, int B)
{
    const QImage& from = (clipModeCheck->isChecked() ? pageArea_.clipView() : pageArea_.pageView())->bitmap();
    // An empty picture ends the call with the window still open and the mode unchanged.
    if (from.height() < 1)
        return;
    QImage tinted;
    {
        // The inner block ends the bar's life before the result is handed on, so it is hidden
        // again by the time a paste or a dialog follows.
        BarSteps steps(tintProgress, from.height());
        tinted = tintedCopy(from, settings(R, G, B), [&steps](int y) { steps.row(y); });
    }
    if (clipModeCheck->isChecked()) {
        pageArea_.setClipBitmap(tinted);
        platform::writeClipboardBitmap(tinted);
        // Reading the clipboard back checks that the tinted clip can really be fetched from it. If
        // not, the dialog replaces the paste, but the page area has already been given the tinted
        // clip.
        if (platform::readClipboardBitmap().status == platform::ClipboardBitmap::Status::Ok) {
            pageArea_.announceClip();
            pageArea_.pasteFloatingClip();
        } else {
            clipboardUnavailableDialog_->show();
        }
    } else {
        // Undo takes back the tint alone.
        pageArea_.page().change(Page::Undo::Before, [&tinted](QImage& page) { page = tinted; });
    }
    blankPreview(previewPicture);
    clipModeCheck->setChecked(false);
    hide();
}

void ColorTintWindow::testTint()
{
    previewTint(redPercentSpin->value(), greenPercentSpin->value(), bluePercentSpin->value());
}

// Works from the boxes, not from the preview, so no test is needed first.
void ColorTintWindow::acceptTint()
{
    applyTint(redPercentSpin->value(), greenPercentSpin->value(), bluePercentSpin->value());
}

// Nothing has to be restored, as tests touch only the preview. The numbers in the boxes stay for
// the next use.
void ColorTintWindow::cancelTint()
{
    blankPreview(previewPicture);
    clipModeCheck->setChecked(false);
    hide();
}

void ColorTintWindow::browseForClip()
{
    polygonOptions_->loadBrowserFileAsClip();
    clipModeCheck->setChecked(true);
    // Pending events are handled before the clip view is read, so that the preview shows the clip
    // as they leave it.
    platform::ui::letRun();
    previewPicture->setBitmap(pageArea_.clipView()->bitmap().copy());
}

// Works on the page even in clip mode, ignores the percentages and reports to the page area's
// progress bar instead of the window's own. The undo call comes first because the clean-up changes
// the page after it.
void ColorTintWindow::cleanUpOffWhite()
{
    pageArea_.page().change(Page::Undo::Before);
    // A level of 0 is replaced by 8 in the box itself, so the 8 stays there and also counts as the
    // offset of a later tint.
    if (offsetSpin->value() == 0)
        offsetSpin->setValue(8);
    cleanUpPageOffWhite(pageArea_, pageArea_.progressBar(), offsetSpin->value());
    hide();
}

void ColorTintWindow::closeEvent(QCloseEvent* event)
{
    blankPreview(previewPicture);
    QWidget::closeEvent(event);
}
