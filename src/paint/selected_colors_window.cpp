/*
 * Holds one colour map in the colorMap control and lets the user pick colours from it, count them,
 * and copy, save or open the map. A map arrives through setMap or openMap; countColors replots it
 * from its own colours on a fresh square and passes the number of points to showCount, which fills
 * the spin box, enables the palette button and shows the window. createPalette then builds its
 * strip from that map and the number in the spin box. Picked colours go to the paint tools, the
 * finished strip to the main frame, and progress to the page area's bar.
 */
#include "paint/selected_colors_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "app/main_frame.h"
#include "model/picturebuffer.h"
#include "paint/colormap.h"
#include "paint/page_area.h"
#include "model/painttools.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "platform/ui/progressstepper.h"
#include "platform/ui/waitcursor.h"

using platform::ui::named;

namespace {

// Shared by saveMap and openMap. On saving, the choice of type does not change the format: saveMap
// writes a BMP whichever entry is picked.
const QString kMapFilter = QStringLiteral(
    "Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");

QToolButton* fileButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* button = named(new QToolButton(parent), QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

SelectedColorsWindow::SelectedColorsWindow(PaintTools& tools, MainFrame& frame, PageArea& page, QWidget* parent)
    : QWidget(parent), tools_(tools), frame_(frame), pageArea_(page)
{
    setObjectName(QStringLiteral("selectedColors"));
    setWindowTitle(tr("Selected Colors"));

    paletteNoteLabel = named(new QLabel(tr("Created palette may not be large enough to hold all colors"), this),
                             QStringLiteral("paletteNoteLabel"));
    paletteNoteLabel->setWordWrap(true);
    colorMap = named(new platform::ImageControl(this), QStringLiteral("colorMap"));
    colorMap->setToolTip(tr("Right or Left click to select color"));
    colorMap->setCursor(Qt::CrossCursor);
    colorMap->setFixedSize(kColorMapSide, kColorMapSide);
    // Without tracking, Qt sends mouse moves only while a button is held, and the swatch could not
    // follow a plain hover.
    colorMap->setMouseTracking(true);
    colorMap->installEventFilter(this);

    hoverSwatch = named(new QFrame(this), QStringLiteral("hoverSwatch"));
    hoverSwatch->setFrameShape(QFrame::Box);
    hoverSwatch->setFixedSize(25, 25);
    // showSwatch colours the frame through its palette's Window role, which a child widget paints
    // only when it fills its own background.
    hoverSwatch->setAutoFillBackground(true);
    hoverSwatch->setMouseTracking(true);
    hoverSwatch->installEventFilter(this);
    showSwatch(0xFFFFFFu);

    colorCountSpin = named(new QSpinBox(this), QStringLiteral("colorCountSpin"));
    colorCountSpin->setToolTip(tr("Number of colors"));
    // A spin box stops at 99 by default and would clamp larger counts. The range is wide open, so
    // createPalette itself turns away values below 1.
    colorCountSpin->setRange(INT_MIN, INT_MAX);
    colorCountSpin->setValue(0);

    copyButton = fileButton(this, "copyButton", QStyle::SP_FileDialogContentsView, tr("Copy"));
    saveButton = fileButton(this, "saveButton", QStyle::SP_DialogSaveButton, tr("Save"));
    openButton = fileButton(this, "openButton", QStyle::SP_DialogOpenButton, tr("Open"));
    createPaletteButton = named(new QPushButton(tr("Create Palette"), this), QStringLiteral("createPaletteButton"));
    createPaletteButton->setToolTip(tr("Save then load new palette"));
    // Stays disabled until showCount has a count to offer.
    createPaletteButton->setEnabled(false);
    closeButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("Close"), this),
                        QStringLiteral("closeButton"));

    auto* side = new QVBoxLayout;
    side->addWidget(hoverSwatch);
    side->addWidget(colorCountSpin);
    auto* files = new QHBoxLayout;
    files->addWidget(copyButton);
    files->addWidget(saveButton);
    files->addWidget(openButton);
    side->addLayout(files);
    side->addStretch();
    side->addWidget(createPaletteButton);
    side->addWidget(closeButton);
    auto* body = new QHBoxLayout;
    body->addWidget(colorMap, 0, Qt::AlignTop);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paletteNoteLabel);
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(copyButton, &QToolButton::clicked, this, &SelectedColorsWindow::copyMap);
    connect(saveButton, &QToolButton::clicked, this, &SelectedColorsWindow::saveMap);
    connect(openButton, &QToolButton::clicked, this, &SelectedColorsWindow::openMap);
    connect(createPaletteButton, &QPushButton::clicked, this, &SelectedColorsWindow::createPalette);
    connect(closeButton, &QPushButton::clicked, this, &SelectedColorsWindow::clearAndClose);

    platform::centreOnScreen(this);
}

// Takes the position as a bitmap pixel, with no scaling, and returns the colour without its alpha
// byte: 0xFF336699 comes back as 0x336699. A point outside the map, or any point when the image is
// null, gives white.
QRgb SelectedColorsWindow::mapColorAt(QPoint p) const
{
    const QImage& map = colorMap->bitmap();
    if (!map.valid(p))
        return 0xFFFFFFu;
    return map.pixel(p) & 0xFFFFFFu;
}

// The colours passed in have a zero alpha byte; QColor::fromRgb ignores it and makes the colour
// opaque.
void SelectedColorsWindow::showSwatch(QRgb colour)
{
    QPalette colours = hoverSwatch->palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(colour));
    hoverSwatch->setPalette(colours);
}

// Sees the mouse events of the map and the swatch before they do. Moves only update the swatch and
// are passed on, while a button release on the map picks a colour and is consumed.
bool SelectedColorsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != colorMap && watched != hoverSwatch)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        showSwatch(mapColorAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return false;
    }
    if (watched == colorMap && type == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QRgb colour = mapColorAt(mouse->position().toPoint());
        const platform::TColor picked = platform::fromQRgb(colour);
        // Right sets the back colour and left the fore colour; another button changes only the
        // swatch.
        if (mouse->button() == Qt::RightButton)
            tools_.setBackColour(picked);
        else if (mouse->button() == Qt::LeftButton)
            tools_.setForeColour(picked);
        showSwatch(colour);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Replaces the picture only. The spin box and the palette button keep their state until showCount
// runs, directly or through countColors.
void SelectedColorsWindow::setMap(const QImage& map)
{
    colorMap->setBitmap(map);
    colorMap->update();
}

void SelectedColorsWindow::showCount(int count)
{
    colorCountSpin->setValue(count);
    createPaletteButton->setEnabled(true);
    show();
}

// Replots the map and counts its points. Everything is read from the copy, because the control's
// own bitmap is replaced by an empty one that plotColorMap draws into.
void SelectedColorsWindow::countColors()
{
    const QImage colours = colorMap->bitmap().copy();
    for (int i = 0; i < 500; ++i)
        platform::ui::letRun();
    colorMap->setBitmap(platform::makeBitmap(kColorMapSide, kColorMapSide));
    int count = 0;
    {
        // One step for each row of the source picture, whose height need not be kColorMapSide when
        // it came from a file. The block ends the stepper before the count is shown.
        platform::ui::ProgressStepper progress(pageArea_.progressBar(), colours.height());
        plotColorMap(colorMap->bitmap(), colours, [&progress](int y) { progress.row(y); });
        count = countColorPoints(colorMap->bitmap());
    }
    colorMap->update();
    showCount(count);
}

// Uses the number in the spin box as it stands, which the user may have edited since the count. A
// number below 1 or a cancelled dialog ends it before anything is made.
void SelectedColorsWindow::createPalette()
{
    colorMap->setFixedSize(kColorMapSide, kColorMapSide);
    const int count = colorCountSpin->value();
    if (count < 1)
        return;
    const QString name = platform::ui::getSaveFileName(this, QString(), QStringLiteral("palette2.bmp"),
                                                       QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    if (name.isEmpty())
        return;
    QImage strip;
    {
        platform::ui::ProgressStepper progress(pageArea_.progressBar(), kColorMapSide);
        strip = paletteStrip(colorMap->bitmap(), count, [&progress](int y) { progress.row(y); });
    }
    // The frame gets the strip before the file is written, so a failed write still leaves the new
    // palette on show.
    frame_.showPalette(strip);
    platform::CodecResult result;
    if (!platform::writeBmp(strip, name, &result))
        platform::ui::showCannotCreate(this, name, result.message);
}

void SelectedColorsWindow::copyMap()
{
    platform::writeClipboardBitmap(colorMap->bitmap());
}

void SelectedColorsWindow::saveMap()
{
    QString name = platform::ui::getSaveFileName(this, QString(), QStringLiteral("colors.bmp"), kMapFilter);
    if (name.isEmpty())
        return;
    // The data is always BMP, so any other suffix gets one added: "map.ico" becomes "map.ico.bmp",
    // while "map.Bmp" stays as it is.
    if (QFileInfo(name).suffix().toUpper() != QLatin1String("BMP"))
        name += QStringLiteral(".bmp");
    platform::CodecResult result;
    if (!platform::writeBmp(colorMap->bitmap(), name, &result))
        platform::ui::showCannotCreate(this, name, result.message);
}

// A cancelled dialog or a failed read leaves the current map in place. The count below runs in
// every case, so that map is then replotted and the window shown.
void SelectedColorsWindow::openMap()
{
    const QString name = platform::ui::getOpenFileName(this, QString(), QStringLiteral("colors.bmp"), kMapFilter);
    if (!name.isEmpty()) {
        // The map is read whole, whatever scale the browser shows its JPEGs at.
        const PictureBuffer::Picture map = PictureBuffer::read(name, PictureBuffer::kFullScale);
        if (map.ok())
            colorMap->setBitmap(map.bitmap);
        else if (map.failureToTell())
            platform::ui::showCannotOpen(this, name, map.result.message);
    }
    // Override cursors stack, so each set needs its restore; an early return between the two would
    // leave the wait cursor on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    countColors();
    QGuiApplication::restoreOverrideCursor();
}

// Empties the map as well as closing, and disables the palette button so that no strip is asked of
// an empty map. Closing the window by its frame reaches only closeEvent and keeps the map.
void SelectedColorsWindow::clearAndClose()
{
    colorMap->clear();
    createPaletteButton->setEnabled(false);
    close();
}

void SelectedColorsWindow::showEvent(QShowEvent* event)
{
    frame_.showColorDisplayButton();
    // mapColorAt matches control positions to bitmap pixels one to one, so the control is put back
    // to the map's side at each showing.
    colorMap->setFixedSize(kColorMapSide, kColorMapSide);
    QWidget::showEvent(event);
}

void SelectedColorsWindow::closeEvent(QCloseEvent* event)
{
    colorMap->setFixedSize(kColorMapSide, kColorMapSide);
    platform::ui::normalCursor();
    QWidget::closeEvent(event);
}
