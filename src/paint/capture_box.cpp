/*
 * Runs the Capture Box window. The spin edits drive box_: a changed value goes through the
 * capturebox rules, which may refuse it, and placeBox() then shows the result on the page. A
 * capture reads the page inside box_ and not the spin values, so capture() first brings the size
 * edits back in line. Files are numbered from the hidden spin box, which follows the typed frame
 * number and moves on after each file written.
 */
#include "paint/capture_box.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "animation/framename.h"
#include "app/buttonicons.h"
#include "app/main_frame.h"
#include "app/typednumber.h"
#include "app/updown.h"
#include "app/image_page.h"
#include "paint/capturebox.h"
#include "paint/page_area.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// A spin edit changed only by its arrows: its text cannot be typed into.
QSpinBox* arrowsOnlySpin(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* box = named(new QSpinBox(parent), QString::fromLatin1(name));
    box->setRange(low, high);
    box->setValue(value);
    // QSpinBox does not give public access to its line edit, so it is looked up among the
    // children. Read-only text still lets the arrows change the value.
    if (auto* text = box->findChild<QLineEdit*>())
        text->setReadOnly(true);
    return box;
}

} // namespace

CaptureBox::CaptureBox(PageArea& page, QWidget* parent) : QWidget(parent), pageArea_(page)
{
    setObjectName(QStringLiteral("captureBox"));
    setWindowTitle(QStringLiteral("Capture Box"));

    // These start values match box_ as it is initialised: left 0 puts the outline at -1, and width
    // 200 plus the outline on both sides is 202. They are set before the signals are connected, so
    // nothing else would bring the two together.
    leftSpin = arrowsOnlySpin(this, "leftSpin", -2000, 10000, 0);
    topSpin = arrowsOnlySpin(this, "topSpin", -2000, 10000, 0);
    widthSpin = arrowsOnlySpin(this, "widthSpin", -2000, 2000, 200);
    heightSpin = arrowsOnlySpin(this, "heightSpin", -2000, 2000, 200);
    stepBy2Check = named(new QCheckBox(QStringLiteral("X 2"), this), QStringLiteral("stepBy2Check"));
    stepBy2Check->setToolTip(QStringLiteral("Increment/Decrement by 2"));
    stepBy10Check = named(new QCheckBox(QStringLiteral("X 10"), this), QStringLiteral("stepBy10Check"));
    fileNamePrefixEdit = named(new QLineEdit(QStringLiteral("clip"), this), QStringLiteral("fileNamePrefixEdit"));
    frameNumberEdit = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("frameNumberEdit"));
    frameNumberUpDown = named(new UpDown(frameNumberEdit, 10000, this), QStringLiteral("frameNumberUpDown"));
    nextFileNumberSpin = named(new QSpinBox(this), QStringLiteral("nextFileNumberSpin"));
    // Without a range of its own a QSpinBox stops at 99, and later frame numbers would be cut to
    // that.
    nextFileNumberSpin->setRange(0, std::numeric_limits<int>::max());
    nextFileNumberSpin->hide();
    extensionLabel = named(new QLabel(QStringLiteral(".bmp"), this), QStringLiteral("extensionLabel"));
    captureToClipboardButton = named(new QPushButton(QStringLiteral("Capture to the clipboard"), this),
                                     QStringLiteral("captureToClipboardButton"));
    captureToDiskButton =
        named(new QPushButton(QStringLiteral("Capture the area to disk"), this), QStringLiteral("captureToDiskButton"));
    closeButton = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("closeButton"));

    auto* grid = new QGridLayout;
    const struct {
        const char* caption;
        QSpinBox* box;
    } spins[] = {{"Left", leftSpin}, {"Top", topSpin}, {"Width", widthSpin}, {"Height", heightSpin}};
    int row = 0;
    for (const auto& s : spins) {
        grid->addWidget(new QLabel(QString::fromLatin1(s.caption), this), row, 0);
        grid->addWidget(s.box, row, 1);
        ++row;
    }
    auto* steps = new QHBoxLayout;
    steps->addWidget(stepBy2Check);
    steps->addWidget(stepBy10Check);
    steps->addStretch(1);
    // The steps take a whole row, both columns; row++ hands the next free row to the line that
    // follows.
    grid->addLayout(steps, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Filename Prefix"), this), row, 0);
    grid->addWidget(fileNamePrefixEdit, row++, 1);
    auto* frame = new QHBoxLayout;
    frame->setSpacing(2);
    frame->addWidget(frameNumberEdit, 1);
    frame->addWidget(frameNumberUpDown);
    frame->addWidget(extensionLabel);
    grid->addWidget(new QLabel(QStringLiteral("frame "), this), row, 0);
    grid->addLayout(frame, row++, 1);
    grid->setColumnStretch(1, 1);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(captureToClipboardButton);
    column->addWidget(captureToDiskButton);
    column->addWidget(closeButton);
    column->addStretch(1);
    setMinimumSize(minimumSizeHint());
    // At least 240 wide; the 0 leaves the height to the layout's hint.
    resize(sizeHint().expandedTo(QSize(240, 0)));

    // Each of the four handlers lets the rule decide and then places box_ again. A refused value,
    // such as Left -5, leaves box_ where it was while the spin edit goes on showing -5.
    connect(leftSpin, &QSpinBox::valueChanged, this, [this](int v) {
        capturebox::setLeft(box_, v);
        placeBox();
    });
    connect(topSpin, &QSpinBox::valueChanged, this, [this](int v) {
        capturebox::setTop(box_, v);
        placeBox();
    });
    connect(widthSpin, &QSpinBox::valueChanged, this, [this](int v) {
        capturebox::setWidth(box_, v);
        placeBox();
    });
    connect(heightSpin, &QSpinBox::valueChanged, this, [this](int v) {
        capturebox::setHeight(box_, v);
        placeBox();
    });
    connect(stepBy2Check, &QCheckBox::clicked, this, [this](bool on) { setStep(on ? 2 : 1); });
    connect(stepBy10Check, &QCheckBox::clicked, this, [this](bool on) { setStep(on ? 10 : 1); });
    connect(frameNumberEdit, &QLineEdit::textChanged, this, &CaptureBox::takeFrameNumber);
    connect(captureToClipboardButton, &QPushButton::clicked, this, &CaptureBox::captureToClipboard);
    connect(captureToDiskButton, &QPushButton::clicked, this, &CaptureBox::captureToDisk);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    applyIcons(this);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

// box_ is not written here: setValue() emits valueChanged when the value differs, and the handlers
// move the box.
void CaptureBox::setTopLeft(int left, int top)
{
    leftSpin->setValue(left);
    topSpin->setValue(top);
}

// Measured from the left and top edits, so setTopLeft() has to come first. The + 1 counts the last
// pixel: left 10 and right 19 give width 10, columns 10 to 19.
void CaptureBox::setBottomRight(int right, int bottom)
{
    widthSpin->setValue(right - leftSpin->value() + 1);
    heightSpin->setValue(bottom - topSpin->value() + 1);
}

void CaptureBox::setStep(int step)
{
    for (QSpinBox* box : {leftSpin, topSpin, widthSpin, heightSpin})
        box->setSingleStep(step);
}

void CaptureBox::placeBox()
{
    pageArea_.placeCaptureFrame(box_);
}

void CaptureBox::takeFrameNumber()
{
    // An emptied field is left empty so that a new number can be typed; the last number taken
    // stays in force.
    if (frameNumberEdit->text().isEmpty())
        return;
    int value = 0;
    QString checked;
    readTypedNumber(frameNumberEdit->text(), value, checked);
    value = std::clamp(value, 0, 10000);
    nextFileNumberSpin->setValue(value);
    const QString shown = QString::number(value);
    // setText() emits textChanged and so enters this method again. The second pass finds the text
    // already equal to the number and stops here; without the test the calls would not end.
    if (frameNumberEdit->text() != shown)
        frameNumberEdit->setText(shown);
}

// Example: Height stepped down from 6 to 5 is refused, so box_ keeps an inner height of 6, and the
// capture sets the edit back to 6. The setValue() calls run the handlers, which give box_ the size
// it already has, so `inner` stays right.
QImage CaptureBox::capture()
{
    const QRect inner = capturebox::innerArea(box_);
    // The box kept its size through values it could not take; the spin
    // edits show the size that is captured.
    widthSpin->setValue(inner.width());
    heightSpin->setValue(inner.height());
    return capturebox::capturedArea(pageArea_.picture(), inner);
}

void CaptureBox::captureToClipboard()
{
    // Taken first, so what is written is the page as it was at the click, whatever runs before the
    // clipboard is filled.
    const QImage captured = capture();
    pageArea_.pageView()->update();
    platform::ui::letRun();
    platform::writeClipboardBitmap(captured);
    // Success is judged by reading the clipboard back: no image there means that the copy did not
    // arrive.
    if (QGuiApplication::clipboard()->image().isNull())
        platform::ui::messageBox(this, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
}

void CaptureBox::captureToDisk()
{
    // Captured before the dialog opens, so the file holds the page as it was then, however long
    // the user takes to choose a name.
    const QImage captured = capture();
    const QString proposed = fileNamePrefixEdit->text() + frameFileName(nextFileNumberSpin->value());
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("bmp");
    const QString chosen = platform::ui::getSaveFileName(this, QString(), proposed,
                                                         QStringLiteral("Windows Bitmap (*.BMP)|*.bmp"), nullptr, options);
    // A cancelled dialog keeps the number, and so does a failed write below: the next attempt
    // proposes the same frame again.
    if (chosen.isEmpty())
        return;
    platform::CodecResult result;
    if (!platform::writeBmp(captured, chosen, &result)) {
        platform::ui::messageBox(this, result.message, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Error);
        return;
    }
    // Reached only after a successful write: frame 7 saved makes 8 the next, even if the user
    // chose another file name.
    nextFileNumberSpin->setValue(nextFileNumberSpin->value() + 1);
}

void CaptureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed before it is shown, so that the frame appears at the present box_ and not at an
    // earlier place.
    placeBox();
    pageArea_.showCaptureFrame(true);
}

void CaptureBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window still counts as open: only a close hides the box.
    if (!event->spontaneous())
        pageArea_.showCaptureFrame(false);
}
