/*
 * Captures the part of the browser's picture under a movable box, to the clipboard or to numbered
 * bitmap files. The spin boxes drive placeBox(), which moves the box on the view, while capture()
 * works out the same area in the picture's own coordinates for both buttons. Showing the window
 * resets the box and makes it visible, and closing the window hides it again. The browser is
 * reached through a reference to a pointer, so that pointer variable must outlive this window and
 * is tested for null where the window may act without a browser.
 */
#include "browser/capture_box_controls.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "animation/framename.h"
#include "app/buttonicons.h"
#include "app/information_dialog.h"
#include "browser/image_browser.h"
#include "paint/capturebox.h"
#include "paint/captureframe.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"

using platform::ui::named;

CaptureBoxControls::CaptureBoxControls(ImageBrowser* const& browser, InformationDialog* const& information,
                                        QWidget* parent)
    : QWidget(parent), imageBrowser_(browser), informationDialog_(information)
{
    setObjectName(QStringLiteral("captureBoxControls"));
    setWindowTitle(QStringLiteral("Capture Box Controls"));

    auto* grid = new QGridLayout;
    build(this, grid, 352, 288);
    // build() has filled rows 0 to 4 of the grid, so these start at row 5.
    prefixEdit = named(new QLineEdit(QStringLiteral("clip"), this), QStringLiteral("prefixEdit"));
    frameNumberSpin = named(new QSpinBox(this), QStringLiteral("frameNumberSpin"));
    // The whole int range, since the spin box would otherwise stop at 99 frames.
    frameNumberSpin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    extensionLabel = named(new QLabel(QStringLiteral(".BMP"), this), QStringLiteral("extensionLabel"));
    grid->addWidget(new QLabel(QStringLiteral("Filename Prefix"), this), 5, 0);
    grid->addWidget(prefixEdit, 5, 1);
    auto* number = new QHBoxLayout;
    number->addWidget(frameNumberSpin, 1);
    number->addWidget(extensionLabel);
    grid->addWidget(new QLabel(QStringLiteral("Frame number"), this), 6, 0);
    grid->addLayout(number, 6, 1);
    grid->setColumnStretch(1, 1);

    clipboardButton = named(new QPushButton(QStringLiteral("Clipboard"), this), QStringLiteral("clipboardButton"));
    clipboardButton->setToolTip(QStringLiteral("Capture to clipboard"));
    diskButton = named(new QPushButton(QStringLiteral("Disk"), this), QStringLiteral("diskButton"));
    diskButton->setToolTip(QStringLiteral("Capture to file"));
    closeButton = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("closeButton"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {clipboardButton, diskButton, closeButton})
        buttons->addWidget(button);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(new QLabel(QStringLiteral("Capture to disk, move, capture again, move... "), this));
    column->addWidget(new QLabel(QStringLiteral("to create animation frames"), this));
    column->addLayout(buttons);
    column->addStretch(1);
    setMinimumSize(minimumSizeHint());
    resize(sizeHint());

    connectSteps(this);
    // The first values are already set, so building the window does not move the box.
    for (QSpinBox* box : {leftSpin, topSpin, widthSpin, heightSpin})
        connect(box, &QSpinBox::valueChanged, this, &CaptureBoxControls::placeBox);
    connect(clipboardButton, &QPushButton::clicked, this, &CaptureBoxControls::captureToClipboard);
    connect(diskButton, &QPushButton::clicked, this, &CaptureBoxControls::captureToFile);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    applyIcons(this);
    platform::setStayOnTop(this);
    placeWindow();
}

void CaptureBoxControls::placeWindow()
{
    // Flush with the right edge of the screen, 100 down. The frame's width counts too, which is
    // why showEvent() places the window again.
    move(platform::screenSize().width() - frameGeometry().width(), 100);
}

void CaptureBoxControls::placeBox()
{
    if (!imageBrowser_)
        return;
    // The box keeps its last size through sizes it cannot have.
    QRect box = imageBrowser_->captureBoxArea();
    // The box is drawn 2 pixels outside the captured area on each side. Left 0 and Width 352 give
    // a box from x -2 that is 356 wide, and its inside is what capture() takes.
    box.moveTopLeft(QPoint(leftSpin->value() - 2, topSpin->value() - 2));
    if (widthSpin->value() >= 1)
        box.setWidth(widthSpin->value() + 4);
    if (heightSpin->value() >= 1)
        box.setHeight(heightSpin->value() + 4);
    imageBrowser_->placeCaptureBox(box);
}

// Turns the boxes' place in the view into a place in the picture by taking off the picture's
// origin: with the origin at x -50, Left 10 becomes x 60. The callers treat a null image as
// nothing to do.
QImage CaptureBoxControls::capture() const
{
    if (widthSpin->value() < 1 || heightSpin->value() < 1)
        return QImage();
    const QPoint offset = imageBrowser_->pictureOrigin();
    const QRect area(leftSpin->value() - offset.x(), topSpin->value() - offset.y(), widthSpin->value(), heightSpin->value());
    return capturebox::capturedArea(imageBrowser_->picture(), area);
}

void CaptureBoxControls::captureToClipboard()
{
    const QImage captured = capture();
    if (captured.isNull())
        return;
    platform::writeClipboardBitmap(captured);
    // Reading the clipboard back is how a failed write is noticed; the message does not stop the
    // window from closing.
    if (QGuiApplication::clipboard()->image().isNull())
        informationDialog_->mbox(QStringLiteral("Clipboard Not Available"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
    imageBrowser_->setFileListFolder(imageBrowser_->fileListFolder());
    // Closing also takes the box off the picture, through hideEvent().
    close();
}

void CaptureBoxControls::captureToFile()
{
    // Taken before the file dialog opens, so the file holds the picture as it was at the click.
    // Unlike the clipboard capture this leaves the window open, ready to move the box and take the
    // next frame.
    const QImage captured = capture();
    if (captured.isNull())
        return;
    const QString proposed = prefixEdit->text() + frameFileName(frameNumberSpin->value());
    const QString chosen = platform::ui::getSaveFileName(this, QString(), proposed,
                                                         QStringLiteral("Windows Bitmap (*.BMP)|*.bmp"));
    if (!chosen.isEmpty()) {
        platform::CodecResult result;
        // The number moves on only after a file was written: 7 becomes 8, while a cancelled dialog
        // or a failed write leaves 7 to be proposed again.
        if (platform::writeBmp(captured, chosen, &result))
            frameNumberSpin->setValue(frameNumberSpin->value() + 1);
        else
            platform::ui::messageBox(this, result.message, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                                     platform::ui::Icon::Error);
    }
    // Handing the list its own folder again lets it take in a file just written there.
    imageBrowser_->setFileListFolder(imageBrowser_->fileListFolder());
}

void CaptureBoxControls::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeWindow();
    if (isMinimized())
        showNormal();
    if (event->spontaneous())
        return; // back from the task bar: the box stays as it was
    // Each opening starts from the same place and size. Boxes that already hold these values send
    // no signal, so placeBox() is called once more below, before the box is made visible.
    leftSpin->setValue(0);
    topSpin->setValue(0);
    widthSpin->setValue(352);
    heightSpin->setValue(288);
    placeBox();
    if (imageBrowser_)
        imageBrowser_->showCaptureBox(true);
    followBoxes();
}

void CaptureBoxControls::hideEvent(QHideEvent* event)
{
    // Minimising arrives as a spontaneous hide from the window system, and close() as one that is
    // not.
    QWidget::hideEvent(event);
    // A minimised window still counts as open: only a close hides the box.
    if (!event->spontaneous() && imageBrowser_)
        imageBrowser_->showCaptureBox(false);
}
