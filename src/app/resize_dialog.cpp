/*
 * Lets the user settle on a width and height, starting from the page's picture or from the image
 * browser's picture buffer. Two hidden spin boxes hold the numbers and the edit boxes show them:
 * showFields() carries numbers out to the boxes, sizeTyped() carries typed text back. The
 * reference labels keep the size that the two adjust buttons work from. startFrom() picks the
 * source and has to come before the window is shown, because showing it reads the starting size;
 * chosenSize() gives the result.
 */
#include "app/resize_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/typednumber.h"
#include "app/resizearithmetic.h"
#include "app/updown.h"
#include "browser/image_browser.h"
#include "controls/label3d.h"
#include "model/page.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

namespace {

using platform::ui::named;

// Without a browser this is QSize()'s -1 by -1, which the spin boxes' range turns into 0 by 0.
QSize pictureBufferSize(const ImageBrowser* browser)
{
    return browser ? browser->pictureSize() : QSize();
}

} // namespace

ResizeDialog::ResizeDialog(const Page& page, ImageBrowser* const& imageBrowser, QWidget* parent)
    : QDialog(parent), page_(page), imageBrowser_(imageBrowser)
{
    setObjectName(QStringLiteral("resizeDialog"));
    setWindowTitle(QStringLiteral("Resize"));
    // Comes first: setFields() and showFields() below write to the controls made here.
    buildControls();
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);

    resized = 0;
    const QSize start = page_.picture().size();
    setFields(start.width(), start.height());
    showFields();

    // Runs its four ticks once at start-up, so the fields settle on the
    // picture buffer's size before anyone opens the window.
    settleTimer = named(new QTimer(this), "settleTimer");
    settleTimer->setInterval(300);
    connect(settleTimer, &QTimer::timeout, this, &ResizeDialog::settleOnPictureBuffer);
    settleTimer->start();
}

void ResizeDialog::buildControls()
{
    widthField = named(new QSpinBox(this), "widthField");
    heightField = named(new QSpinBox(this), "heightField");
    for (QSpinBox* field : {widthField, heightField}) {
        // Needed before any size is set: a QSpinBox starts with the range 0 to 99 and would cut a
        // width of 640 down to 99.
        field->setRange(0, resizearithmetic::maxSide);
        field->hide(); // the edit boxes show and take the numbers
    }
    widthEdit = named(new QLineEdit(this), "widthEdit");
    heightEdit = named(new QLineEdit(this), "heightEdit");
    widthUpDown = named(new UpDown(widthEdit, resizearithmetic::maxSide, this), "widthUpDown");
    heightUpDown = named(new UpDown(heightEdit, resizearithmetic::maxSide, this), "heightUpDown");
    // textChanged also follows setText(), so showFields() comes through sizeTyped() too; that only
    // writes back the number the field already holds.
    connect(widthEdit, &QLineEdit::textChanged, this, [this] { sizeTyped(widthEdit, widthField); });
    connect(heightEdit, &QLineEdit::textChanged, this, [this] { sizeTyped(heightEdit, heightField); });

    widthLabel = named(new TLabel3d(this), "widthLabel");
    widthLabel->setCaption(QStringLiteral("Width"));
    heightLabel = named(new TLabel3d(this), "heightLabel");
    heightLabel->setCaption(QStringLiteral("Height"));
    // These labels are storage as well as display: the adjust buttons read their text back with
    // toInt(), so it has to stay a plain number.
    referenceWidthLabel = named(new QLabel(QStringLiteral("640"), this), "referenceWidthLabel");
    referenceHeightLabel = named(new QLabel(QStringLiteral("480"), this), "referenceHeightLabel");

    // Never shown, these two boxes serve as flags for where the next show takes its size from.
    fromPageCheck = named(new QCheckBox(this), "fromPageCheck");
    fromPageCheck->setChecked(true);
    fromPictureCheck = named(new QCheckBox(this), "fromPictureCheck");
    fromPageCheck->hide();
    fromPictureCheck->hide();

    doubleButton = named(new QToolButton(this), "doubleButton");
    doubleButton->setText(QStringLiteral("X 2"));
    doubleButton->setToolTip(tr("Double the width and height"));
    halveButton = named(new QToolButton(this), "halveButton");
    halveButton->setText(QStringLiteral("1 / 2"));
    halveButton->setToolTip(tr("Halve the width and height"));
    widthFromHeightButton =
        named(new QPushButton(QStringLiteral("Adjust Width Based on Height"), this), "widthFromHeightButton");
    heightFromWidthButton =
        named(new QPushButton(QStringLiteral("Adjust Height Based on Width"), this), "heightFromWidthButton");
    okButton = named(new QPushButton(QStringLiteral("OK"), this), "okButton");
    cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelButton");
    okButton->setDefault(true);
    connect(doubleButton, &QToolButton::clicked, this, &ResizeDialog::doubleSize);
    connect(halveButton, &QToolButton::clicked, this, &ResizeDialog::halveSize);
    connect(widthFromHeightButton, &QPushButton::clicked, this, &ResizeDialog::adjustWidthToHeight);
    connect(heightFromWidthButton, &QPushButton::clicked, this, &ResizeDialog::adjustHeightToWidth);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The order of the captions matters: bestQualityHalving() takes index 0 for Best Quality.
    halvingChoice = named(new platform::RadioGroup(QStringLiteral("When reducing by half"),
                                                 {QStringLiteral("Best Quality"), QStringLiteral("Speed")},
                                                 this),
                        "halvingChoice");
    halvingChoice->setItemIndex(1);
    auto* qualityNote = new QLabel(
        tr("Best Quality keeps the most detail, but not transparency."), this);
    qualityNote->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(widthLabel, 0, 0);
    grid->addWidget(widthEdit, 0, 1);
    grid->addWidget(widthUpDown, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("WIDTH"), this), 0, 3);
    grid->addWidget(referenceWidthLabel, 0, 4);
    grid->addWidget(heightLabel, 1, 0);
    grid->addWidget(heightEdit, 1, 1);
    grid->addWidget(heightUpDown, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("HEIGHT"), this), 1, 3);
    grid->addWidget(referenceHeightLabel, 1, 4);
    auto* scale = new QHBoxLayout;
    scale->addWidget(doubleButton);
    scale->addWidget(halveButton);
    scale->addStretch();
    grid->addLayout(scale, 2, 0, 1, 5);
    grid->addWidget(widthFromHeightButton, 3, 0, 1, 2);
    grid->addWidget(heightFromWidthButton, 3, 2, 1, 3);
    grid->addWidget(halvingChoice, 4, 0, 1, 2);
    grid->addWidget(qualityNote, 4, 2, 1, 3);
    auto* answer = new QHBoxLayout;
    answer->addStretch();
    answer->addWidget(okButton);
    answer->addWidget(cancelButton);
    grid->addLayout(answer, 5, 0, 1, 5);
}

// A spontaneous show comes from the window system, as when a minimised window is restored; the
// size typed so far is then kept.
void ResizeDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        takeStartingSize();
    QDialog::showEvent(event);
}

void ResizeDialog::takeStartingSize()
{
    if (fromPictureCheck->isChecked()) {
        const QSize buffer = pictureBufferSize(imageBrowser_);
        setFields(buffer.width(), buffer.height());
    }
    // A settle tick that is due may run in here and write the buffer's size into the fields. The
    // page's size is therefore set after it, not before.
    platform::ui::letRun();
    resized = 0;
    if (fromPageCheck->isChecked()) {
        const QSize page = page_.picture().size();
        setFields(page.width(), page.height());
    }
    showFields();
    // Relies on showFields() having just filled the edit boxes. A side of 0 is not taken over, so
    // the label keeps its last number.
    if (widthField->value() != 0)
        referenceWidthLabel->setText(widthEdit->text());
    if (heightField->value() != 0)
        referenceHeightLabel->setText(heightEdit->text());
    // Ticks counted before this show must not shorten the wait, so the count starts again from 0.
    ticks_ = 0;
    if (fromPictureCheck->isChecked()) {
        // The picture buffer may still be filling; its size is read again
        // on each tick until it has had time to settle.
        setLocked(true);
        settleTimer->start();
    } else {
        // Shown for the page soon after start-up, the start-up's own reading
        // of the buffer must not overwrite the size the user types.
        settleTimer->stop();
    }
}

// Each tick overwrites the fields, the edit boxes and the reference labels, so a size typed
// between two ticks would be lost.
void ResizeDialog::settleOnPictureBuffer()
{
    const QSize buffer = pictureBufferSize(imageBrowser_);
    setFields(buffer.width(), buffer.height());
    showFields();
    referenceWidthLabel->setText(QString::number(buffer.width()));
    referenceHeightLabel->setText(QString::number(buffer.height()));
    ++ticks_;
    // Counted from 0, the fourth tick is the first to pass this test; at 300 ms apart, that is
    // about 1.2 seconds after the timer starts.
    if (ticks_ > 3) {
        setLocked(false);
        settleTimer->stop();
    }
}

// Keeps the user from typing a size the next tick would replace, and from accepting one before the
// buffer has been read for the last time.
void ResizeDialog::setLocked(bool locked)
{
    for (QWidget* control : std::initializer_list<QWidget*>{widthEdit, heightEdit, doubleButton, halveButton,
                                                            okButton, cancelButton})
        control->setEnabled(!locked);
    if (locked)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// Each side is worked out alone, and a result above maxSide is held at maxSide by the field's
// range.
void ResizeDialog::doubleSize()
{
    setFields(resizearithmetic::doubled(widthField->value()),
              resizearithmetic::doubled(heightField->value()));
    showFields();
}

// Works from the current numbers, so repeated presses add up; the reference labels stay as they
// were.
void ResizeDialog::halveSize()
{
    setFields(resizearithmetic::halved(widthField->value()),
              resizearithmetic::halved(heightField->value()));
    showFields();
}

// The width stays as it is; only the height is replaced, worked out from that width and the two
// reference numbers.
void ResizeDialog::adjustHeightToWidth()
{
    heightField->setValue(resizearithmetic::heightFromWidth(widthField->value(), referenceWidthLabel->text().toInt(),
                                                          referenceHeightLabel->text().toInt()));
    showFields();
}

// The counterpart for the other side: the height is kept and the width replaced.
void ResizeDialog::adjustWidthToHeight()
{
    widthField->setValue(resizearithmetic::widthFromHeight(heightField->value(), referenceWidthLabel->text().toInt(),
                                                          referenceHeightLabel->text().toInt()));
    showFields();
}

void ResizeDialog::sizeTyped(QLineEdit* box, QSpinBox* field)
{
    // An emptied box is left alone so that a new number can be typed; the field keeps its last
    // value meanwhile.
    if (box->text().isEmpty())
        return;
    int value = 0;
    QString checked;
    readTypedNumber(box->text(), value, checked);
    value = std::clamp(value, 0, resizearithmetic::maxSide);
    field->setValue(value);
    const QString text = QString::number(value);
    // A value read as -5 becomes 0 and the box is rewritten to match. That calls this method
    // again, and the equal text then ends it. Skipping equal text also leaves the cursor where the
    // user is typing.
    if (box->text() != text)
        box->setText(text);
}

// Changes the hidden fields only, each held to 0 through maxSide; showFields() has to follow for
// the edit boxes to agree.
void ResizeDialog::setFields(int width, int height)
{
    widthField->setValue(width);
    heightField->setValue(height);
}

void ResizeDialog::showFields()
{
    widthEdit->setText(QString::number(widthField->value()));
    heightEdit->setText(QString::number(heightField->value()));
}

// Exactly one of the two flags ends up set. They are read when the window is shown, so a call
// while it is open waits for the next show.
void ResizeDialog::startFrom(StartingSize from)
{
    fromPictureCheck->setChecked(from == StartingSize::PictureBuffer);
    fromPageCheck->setChecked(from == StartingSize::Page);
}

bool ResizeDialog::startsFromPage() const
{
    return fromPageCheck->isChecked();
}

// Read from the hidden fields, not the edit boxes: with a box left empty, the last number still
// counts. Either side can be 0.
QSize ResizeDialog::chosenSize() const
{
    return {widthField->value(), heightField->value()};
}

void ResizeDialog::offerSize(const QSize& size)
{
    setFields(size.width(), size.height());
}

bool ResizeDialog::bestQualityHalving() const
{
    return halvingChoice->itemIndex() == 0;
}
