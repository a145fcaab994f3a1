/*
 * Shows a page picture on a white sheet under a button bar, at half or full scale or stretched to
 * the window. The state lives in controls, some of them hidden: placement() gathers the page size,
 * resize value, offsets and scale from them, and the preview functions turn these into geometry.
 * handOver brings in a new page; after that, changes in the controls lead to sheetLayout for the
 * sheet and window and to positionPicture or resizePicture for the picture. While a fax
 * preparation runs, new pages are refused and closing is put off.
 */
#include "app/print_previewer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "app/buttonicons.h"
#include "app/help_documents.h"
#include "app/main_frame.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "platform/keeponscreen.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"
#include "platform/ui/escapekey.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// The bar's fixed height, which also counts towards the window's smallest height: 65 + 100 = 165.
constexpr int kBarHeight = 65;

// A hidden spin box that stores a number. The range is widened before the value is set, because a
// new spin box stops at 99 and would cut a sheet width of 850 down to that.
QSpinBox* holder(QWidget* parent, const char* name, int value)
{
    auto* box = named(new QSpinBox(parent), QString::fromLatin1(name));
    box->setRange(0, INT_MAX);
    box->setValue(value);
    box->hide();
    return box;
}

// A check box used as a stored flag: code ticks it, and its toggled signal tells the rest of the
// window.
QCheckBox* hiddenBox(QWidget* parent, const char* name, const char* caption)
{
    auto* box = named(new QCheckBox(QString::fromLatin1(caption), parent), QString::fromLatin1(name));
    box->hide();
    return box;
}

// Offsets may be negative, which moves the picture past the sheet's top or left edge at full
// scale. The range comes first here too, or the starting 100 would become 99.
QSpinBox* offsetSpin(QWidget* parent, const char* name)
{
    auto* box = named(new QSpinBox(parent), QString::fromLatin1(name));
    box->setRange(-2000, 2000);
    box->setValue(100);
    return box;
}

} // namespace

PrintPreviewer::PrintPreviewer(MainFrame& frame, QWidget* parent) : QWidget(parent), frame_(frame)
{
    setObjectName(QStringLiteral("printPreviewer"));
    setWindowTitle(QStringLiteral("Print Previewer"));

    // The sheet lies under the bar and scrolls when the window is smaller
    // than the sheet: a full-scale sheet is taller than most screens.
    sheetView_ = named(new QScrollArea(this), "SheetView");
    sheetView_->setFrameShape(QFrame::NoFrame);
    // The sheet widget grows with the view but not below its minimum size, and that minimum, set
    // in fitSheet, is what makes the view scroll.
    sheetView_->setWidgetResizable(true);
    sheet_ = named(new QWidget, "SheetInside");
    sheetView_->setWidget(sheet_);
    sheet_->installEventFilter(this);

    sheetOutline = named(new QWidget(sheet_), "sheetOutline");
    // A plain child widget does not paint its own background, so without this the white set in the
    // palette would not show.
    sheetOutline->setAutoFillBackground(true);
    QPalette white = sheetOutline->palette();
    white.setColor(QPalette::Window, Qt::white);
    sheetOutline->setPalette(white);
    sheetOutline->setGeometry(0, 0, preview::kLetterWidth / 2, preview::kSheetHeight / 2);

    // Made after sheetOutline under the same parent, so the picture is stacked above the white
    // sheet.
    previewImage = named(new platform::ImageControl(sheet_), "previewImage");
    previewImage->setStretch(true);
    previewImage->setCursor(Qt::PointingHandCursor);
    previewImage->setToolTip(QStringLiteral("Zoom"));
    // The filter is how the window learns of clicks on the picture and of its moves and size
    // changes.
    previewImage->installEventFilter(this);

    pageWidth = holder(this, "pageWidth", 0);
    pageHeight = holder(this, "pageHeight", 0);
    sheetWidth = holder(this, "sheetWidth", preview::kLetterWidth);
    sheetHeight = holder(this, "sheetHeight", preview::kSheetHeight);
    fullScaleCheck = hiddenBox(this, "fullScaleCheck", "Zoom");
    landscapeCheck = hiddenBox(this, "landscapeCheck", "Landscape");
    stretchCheck = hiddenBox(this, "stretchCheck", "Stretch");
    stopFaxCheck = hiddenBox(this, "stopFaxCheck", "stop");

    // Makes buttonBar and the controls in it, so it has to run before the layout, the icons, the
    // measuring and the connections below.
    buildBar();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buttonBar);
    page->addWidget(sheetView_, 1);
    applyIcons(this);
    // Nothing in the bar is squeezed below the size that shows all of it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{doneButton, cancelButton, printSetupButton, printButton, normalSizeButton,
                                         resizeSpin, topOffset, leftOffset, sheetChoice, faxPrepChoice})
        control->setMinimumWidth(control->sizeHint().width());

    // The offsets are hidden at first but shown by each hand-over: the bar is
    // measured with them.
    offsetsPanel->setHidden(false);
    setMinimumSize(buttonBar->minimumSizeHint().width(), kBarHeight + 100);
    offsetsPanel->setHidden(true);
    sheetLayout();

    connect(topOffset, &QSpinBox::valueChanged, this, &PrintPreviewer::positionPicture);
    connect(leftOffset, &QSpinBox::valueChanged, this, &PrintPreviewer::positionPicture);
    // A new resize value changes the picture's size and leaves its corner in place, unlike the
    // offsets, which place it anew.
    connect(resizeSpin, &QSpinBox::valueChanged, this, &PrintPreviewer::resizePicture);
    connect(normalSizeButton, &QPushButton::clicked, this, [this] {
        // Setting 0 sends no signal when the value is 0 already, so the picture is also placed
        // explicitly.
        resizeSpin->setValue(0);
        positionPicture();
    });
    connect(fullScaleButton, &QToolButton::clicked, this, &PrintPreviewer::toggleFullScale);
    connect(stretchButton, &QToolButton::clicked, this, &PrintPreviewer::toggleStretch);
    for (QCheckBox* box : {fullScaleCheck, landscapeCheck})
        connect(box, &QCheckBox::toggled, this, [this] {
            // Ticking either box in code is therefore enough to lay out the sheet and the picture
            // again.
            sheetLayout();
            positionPicture();
        });
    connect(stretchCheck, &QCheckBox::toggled, this, &PrintPreviewer::stretchChanged);
    // activated comes when the user picks an entry, even the one already shown, and not when code
    // changes the index. The same fax style can thus be chosen twice in a row.
    connect(sheetChoice, &QComboBox::activated, this, &PrintPreviewer::chooseSheet);
    connect(faxPrepChoice, &QComboBox::activated, this, &PrintPreviewer::prepareForFax);
    // Stop only sets the flag, as closeEvent does when it asks a running preparation to end.
    connect(stopButton, &QPushButton::clicked, this, [this] { stopFaxCheck->setChecked(true); });
    connect(copyButton, &QToolButton::clicked, this, &PrintPreviewer::copyToClipboard);
    connect(helpButton, &QToolButton::clicked, this, [this] {
        showHelpDocument(frame_, QStringLiteral("Print and FAX.RTF"));
        frame_.frameWindow()->raise();
        frame_.frameWindow()->activateWindow();
    });
    connect(printSetupButton, &QPushButton::clicked, this, &PrintPreviewer::setUpPrinter);
    connect(printButton, &QPushButton::clicked, this, &PrintPreviewer::printSheet);
    connect(doneButton, &QPushButton::clicked, this, &QWidget::close);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    // Return and the keypad's Enter are different keys in Qt, so each gets a shortcut. click()
    // does nothing on a disabled button, so they have no effect while lockForFax holds doneButton.
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, doneButton, &QPushButton::click);
    platform::ui::pressOnEscape(this, cancelButton);
}

PrintPreviewer::~PrintPreviewer() = default;

void PrintPreviewer::buildBar()
{
    buttonBar = named(new QFrame(this), "buttonBar");
    buttonBar->setFrameShape(QFrame::StyledPanel);
    buttonBar->setFixedHeight(kBarHeight);

    titleLabel = named(new TLabel3d(buttonBar), "titleLabel");
    titleLabel->setCaption(QStringLiteral("Paperlark"));
    titleLabel->setAStyle3D(Raised3d);
    QFont title = titleLabel->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 2);
    titleLabel->setFont(title);
    titleLabel->setMinimumSize(titleLabel->sizeHint() + QSize(2, 2));

    sheetChoice = named(new QComboBox(buttonBar), "sheetChoice");
    sheetChoice->addItems({QStringLiteral("Letter"), QStringLiteral("FAX"), QStringLiteral("Landscape")});
    faxPrepChoice = named(new QComboBox(buttonBar), "faxPrepChoice");
    faxPrepChoice->setPlaceholderText(QStringLiteral("Fax Prep"));
    faxPrepChoice->setToolTip(QStringLiteral("Prepare image for better FAX "));
    faxPrepChoice->addItems({QStringLiteral("Dither Style 1"), QStringLiteral("Dither Style 2"),
                         QStringLiteral("Dither Style 3")});
    // Adding items to an empty combo box selects the first one; -1 takes that back so that the
    // placeholder shows.
    faxPrepChoice->setCurrentIndex(-1);
    faxProgress = named(new QProgressBar(buttonBar), "faxProgress");
    faxProgress->setRange(0, 100);
    faxProgress->setMaximumWidth(90);
    faxProgress->hide();
    stopButton = named(new QPushButton(QStringLiteral("Stop"), buttonBar), "stopButton");
    stopButton->hide();

    // The hint doubles as the button's text, so a button left without an icon can still be read.
    auto speed = [this](const char* name, const char* hint) {
        auto* button = named(new QToolButton(buttonBar), QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(hint));
        button->setText(QString::fromLatin1(hint));
        return button;
    };
    copyButton = speed("copyButton", "Copy image to clipboard");
    helpButton = speed("helpButton", "Help");
    fullScaleButton = speed("fullScaleButton", "WYSIWYG and half");
    stretchButton = speed("stretchButton", "Stretch and Normal");

    auto push = [this](const char* name, const char* caption) {
        return named(new QPushButton(QString::fromLatin1(caption), buttonBar), QString::fromLatin1(name));
    };
    doneButton = push("doneButton", "Done");
    cancelButton = push("cancelButton", "Cancel");
    printSetupButton = push("printSetupButton", "Print Setup");
    printButton = push("printButton", "Print");
    normalSizeButton = push("normalSizeButton", "Normal");

    resizeSpin = named(new QSpinBox(buttonBar), "resizeSpin");
    // This is the widest range; handOver raises the lower end to suit the page.
    resizeSpin->setRange(-preview::kSizenumLimit, preview::kSizenumLimit);
    resizeSpin->setToolTip(QStringLiteral("Resize"));

    // Holds both offsets with their captions, so hiding or disabling this one frame covers them
    // together.
    offsetsPanel = named(new QFrame(buttonBar), "offsetsPanel");
    topOffset = offsetSpin(offsetsPanel, "topOffset");
    leftOffset = offsetSpin(offsetsPanel, "leftOffset");
    auto* offsets = new QHBoxLayout(offsetsPanel);
    offsets->setContentsMargins(0, 0, 0, 0);
    offsets->addWidget(new QLabel(QStringLiteral("Top"), offsetsPanel));
    offsets->addWidget(topOffset);
    offsets->addWidget(new QLabel(QStringLiteral("Left"), offsetsPanel));
    offsets->addWidget(leftOffset);
    offsetsPanel->hide();

    auto* upper = new QHBoxLayout;
    upper->addWidget(titleLabel);
    upper->addWidget(sheetChoice);
    upper->addWidget(faxPrepChoice);
    upper->addWidget(offsetsPanel);
    upper->addWidget(faxProgress);
    upper->addWidget(stopButton);
    upper->addStretch(1);
    for (QToolButton* button : {copyButton, helpButton, fullScaleButton, stretchButton})
        upper->addWidget(button);
    auto* lower = new QHBoxLayout;
    for (QPushButton* button : {doneButton, cancelButton, printSetupButton, printButton, normalSizeButton})
        lower->addWidget(button);
    lower->addWidget(resizeSpin);
    lower->addStretch(1);
    auto* rows = new QVBoxLayout(buttonBar);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    rows->addLayout(upper);
    rows->addLayout(lower);
}

// The values are matched to Placement's fields by position, with top before left; a change of
// order there has to be made here as well.
preview::Placement PrintPreviewer::placement() const
{
    return {pageWidth->value(), pageHeight->value(), resizeSpin->value(), topOffset->value(), leftOffset->value(),
            fullScaleCheck->isChecked()};
}

// Takes a new page, fits it to the sheet at half scale and shows the window. An 850 x 1100 page
// gets a resize value of -200 on an upright sheet, which makes it 650 x 900, and it is shown as
// 325 x 450 at 50, 50.
void PrintPreviewer::handOver(const QImage& page)
{
    // A running preparation works on the present picture, so a new page is dropped until it has
    // ended.
    if (faxRunning_)
        return;
    previewImage->setBitmap(page);
    fullScaleCheck->setChecked(false);

    const int w = page.width(), h = page.height();
    pageWidth->setValue(w);
    pageHeight->setValue(h);
    // Goes back to 0 before the new lower limit is set, so the last page's value is not carried
    // over. For an 850 x 1100 page the limit is -849.
    resizeSpin->setValue(0);
    resizeSpin->setMinimum(preview::lowestSizenum(w, h));
    if (!stretchCheck->isChecked())
        previewImage->setGeometry(100, 100, w, h);
    platform::ui::letRun();

    resizeSpin->setValue(preview::fitSizenum(w, h, landscapeCheck->isChecked()));

    // This size is provisional. refreshSheet at the end works the sides out anew from placement(),
    // provided that they are still above 0 here.
    if (!stretchCheck->isChecked())
        previewImage->resize(previewImage->width() > 0 ? previewImage->width() / 2 : previewImage->width(),
                       previewImage->height() > 0 ? previewImage->height() / 2 : previewImage->height());
    topOffset->setValue(100);
    leftOffset->setValue(100);
    buttonBar->show();
    offsetsPanel->show();
    platform::ui::letRun();

    // A page 827 wide gets the fax sheet, and other widths get Letter. The landscape tick stays as
    // it is.
    const QSize sheet = preview::sheetFor(w);
    sheetWidth->setValue(sheet.width());
    sheetHeight->setValue(sheet.height());

    // A hidden window gets its size first, since centring depends on it; one that is already open
    // is not centred again.
    if (!isVisible()) {
        sheetLayout();
        platform::centreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
    // Repeats the layout now that the window is shown, because its frame can be measured and taken
    // off only then.
    refreshSheet();
}

void PrintPreviewer::refreshSheet()
{
    sheetLayout();
    positionPicture();
}

// Sizes the white sheet, then the scrolled area, then the window. The outline comes first because
// fitSheet reads its geometry.
void PrintPreviewer::sheetLayout()
{
    const preview::SheetLayout layout =
        preview::sheetLayout(QSize(sheetWidth->value(), sheetHeight->value()), landscapeCheck->isChecked(),
                             fullScaleCheck->isChecked(), buttonBar->height());
    sheetOutline->resize(layout.outline);
    fitSheet();
    // The layout gives the outer size; the frame is the window manager's.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    // The minimum size wins over the layout, so the bar is not cut off when the half-scale sheet
    // asks for a narrower window.
    resize((layout.window - frame).expandedTo(minimumSize()));
    // A full-scale sheet is taller than most screens: the window stays on
    // the screen and the sheet scrolls.
    if (isVisible())
        platform::bringOnScreen(this);
}

void PrintPreviewer::positionPicture()
{
    if (stretchCheck->isChecked()) {
        fillWindow();
        return;
    }
    // The present size goes along because, at half scale, a side that has shrunk to nothing is
    // left as it is.
    previewImage->setGeometry(preview::placePicture(placement(), previewImage->size()));
}

// Changes the size only. A stretched picture is left alone, as its size comes from the window.
void PrintPreviewer::resizePicture()
{
    if (!stretchCheck->isChecked())
        previewImage->resize(preview::resizedPicture(placement()));
}

void PrintPreviewer::fillWindow()
{
    previewImage->setGeometry(sheet_->rect());
}

void PrintPreviewer::fitSheet()
{
    // Stretched, the picture fills what the window shows under the bar;
    // otherwise the view scrolls to every part of the sheet and the picture.
    if (stretchCheck->isChecked()) {
        // With no minimum, the sheet can shrink to the visible area, which the stretched picture
        // then fills.
        sheet_->setMinimumSize(0, 0);
        return;
    }
    // Covers the sheet and the picture together, so a picture reaching past the sheet can be
    // scrolled to. QRect's right() is left + width - 1, hence the + 1: a sheet 425 wide at 0 has
    // right() 424.
    const QRect extent = sheetOutline->geometry().united(previewImage->geometry());
    sheet_->setMinimumSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
}

void PrintPreviewer::chooseSheet()
{
    const QString choice = sheetChoice->currentText();
    if (choice == QLatin1String("Landscape")) {
        // Landscape turns the sheet and keeps its width and height; sheetLayout swaps the sides
        // when it works out the outline.
        landscapeCheck->setChecked(true);
    } else if (choice == QLatin1String("Letter")) {
        landscapeCheck->setChecked(false);
        sheetWidth->setValue(preview::kLetterWidth);
        sheetHeight->setValue(preview::kSheetHeight);
    } else {
        sheetWidth->setValue(preview::kFaxWidth);
        sheetHeight->setValue(preview::kSheetHeight);
    }
    // The constructor connects nothing to sheetWidth and sheetHeight, so a new sheet size shows
    // only after these calls.
    sheetLayout();
    positionPicture();
}

void PrintPreviewer::toggleFullScale()
{
    fullScaleCheck->setChecked(!fullScaleCheck->isChecked());
    fullScaleButton->setAutoRaise(fullScaleCheck->isChecked());
    sheetLayout();
    positionPicture();
}

// Ticking the box runs stretchChanged, which does the work; here only the button's look is left to
// set.
void PrintPreviewer::toggleStretch()
{
    stretchCheck->setChecked(!stretchCheck->isChecked());
    stretchButton->setAutoRaise(stretchCheck->isChecked());
}

// The resize value and the offsets have no effect on a stretched picture, so their controls are
// put out of use. fitSheet comes before positionPicture so that the sheet's old minimum no longer
// holds it open when the picture is fitted to it.
void PrintPreviewer::stretchChanged()
{
    const bool stretched = stretchCheck->isChecked();
    resizeSpin->setEnabled(!stretched);
    offsetsPanel->setVisible(!stretched);
    fitSheet();
    positionPicture();
}

bool PrintPreviewer::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet already has its new size when this event arrives, so the picture can be fitted to
    // it at once.
    if (watched == sheet_ && event->type() == QEvent::Resize && stretchCheck->isChecked())
        fillWindow();
    // Keeps the scrolled area right however the picture came to move, so the code that moves it
    // need not call fitSheet.
    if (watched == previewImage && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitSheet();
    // Qt sends the second press of a quick pair as a double click, so both kinds are taken and
    // each press switches the scale. A disabled picture, as during fax preparation, ignores them.
    if (watched == previewImage && previewImage->isEnabled()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The box's toggled handler does the layout. Returning true ends the event here, so the
        // picture does not see the click.
        fullScaleCheck->setChecked(!fullScaleCheck->isChecked());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Covers the controls that could change the picture or close the window during a preparation.
// stopButton is left out so that the user can still end it.
void PrintPreviewer::lockForFax(bool locked)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             faxPrepChoice, sheetChoice, resizeSpin, offsetsPanel, doneButton, cancelButton, printSetupButton,
             printButton, normalSizeButton, copyButton, helpButton, fullScaleButton, stretchButton, previewImage})
        control->setEnabled(!locked);
}

void PrintPreviewer::closeEvent(QCloseEvent* event)
{
    // The preparation works on the picture; it ends before the picture is freed.
    if (faxRunning_) {
        // Closing in the middle of a preparation becomes a request: the stop flag is set,
        // closeAfterFax_ notes that the window should close, and this event is refused.
        stopFaxCheck->setChecked(true);
        closeAfterFax_ = true;
        event->ignore();
        return;
    }
    // A real close puts the resize value back to 0 and lets go of the page picture, which can be
    // large; handOver sets up both again for the next page.
    resizeSpin->setValue(0);
    previewImage->setBitmap(platform::makeBitmap(10, 10)); // a small white picture until the next one
    QWidget::closeEvent(event);
}
