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

#include "app/main_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "paint/colormap.h"
#include "paint/tools_window.h"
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

using platform::ui::named;

namespace {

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

void normalCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

SelectedColorsWindow::SelectedColorsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("selectedColors"));
    setWindowTitle(tr("Selected Colors"));

    Label1 = named(new QLabel(tr("Created palette may not be large enough to hold all colors"), this),
                   QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Image1 = named(new platform::ImageControl(this), QStringLiteral("Image1"));
    Image1->setToolTip(tr("Right or Left click to select color"));
    Image1->setCursor(Qt::CrossCursor);
    Image1->setFixedSize(kColorMapSide, kColorMapSide);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    Shape1 = named(new QFrame(this), QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setFixedSize(25, 25);
    Shape1->setAutoFillBackground(true);
    Shape1->setMouseTracking(true);
    Shape1->installEventFilter(this);
    showSwatch(0xFFFFFFu);

    SpinEdit1 = named(new QSpinBox(this), QStringLiteral("SpinEdit1"));
    SpinEdit1->setToolTip(tr("Number of colors"));
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    SpinEdit1->setValue(0);

    SpeedButton1 = fileButton(this, "SpeedButton1", QStyle::SP_FileDialogContentsView, tr("Copy"));
    SpeedButton2 = fileButton(this, "SpeedButton2", QStyle::SP_DialogSaveButton, tr("Save"));
    SpeedButton3 = fileButton(this, "SpeedButton3", QStyle::SP_DialogOpenButton, tr("Open"));
    butpalmake = named(new QPushButton(tr("Create Palette"), this), QStringLiteral("butpalmake"));
    butpalmake->setToolTip(tr("Save then load new palette"));
    butpalmake->setEnabled(false);
    BitBtn2 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("Close"), this),
                    QStringLiteral("BitBtn2"));

    auto* side = new QVBoxLayout;
    side->addWidget(Shape1);
    side->addWidget(SpinEdit1);
    auto* files = new QHBoxLayout;
    files->addWidget(SpeedButton1);
    files->addWidget(SpeedButton2);
    files->addWidget(SpeedButton3);
    side->addLayout(files);
    side->addStretch();
    side->addWidget(butpalmake);
    side->addWidget(BitBtn2);
    auto* body = new QHBoxLayout;
    body->addWidget(Image1, 0, Qt::AlignTop);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(SpeedButton1, &QToolButton::clicked, this, &SelectedColorsWindow::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &SelectedColorsWindow::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &SelectedColorsWindow::SpeedButton3Click);
    connect(butpalmake, &QPushButton::clicked, this, &SelectedColorsWindow::butpalmakeClick);
    connect(BitBtn2, &QPushButton::clicked, this, &SelectedColorsWindow::BitBtn2Click);

    platform::centreOnScreen(this);
}

QRgb SelectedColorsWindow::mapColorAt(QPoint p) const
{
    const QImage& map = Image1->bitmap();
    if (!map.valid(p))
        return 0xFFFFFFu;
    return map.pixel(p) & 0xFFFFFFu;
}

void SelectedColorsWindow::showSwatch(QRgb colour)
{
    QPalette colours = Shape1->palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(colour));
    Shape1->setPalette(colours);
}

bool SelectedColorsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Image1 && watched != Shape1)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        showSwatch(mapColorAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return false;
    }
    if (watched == Image1 && type == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QRgb colour = mapColorAt(mouse->position().toPoint());
        const platform::TColor picked = platform::fromQRgb(colour);
        if (mouse->button() == Qt::RightButton)
            toolsWindow->backcolor = picked;
        else if (mouse->button() == Qt::LeftButton)
            toolsWindow->forecolor = picked;
        showSwatch(colour);
        toolsWindow->showcfcb();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SelectedColorsWindow::showCount(int count)
{
    SpinEdit1->setValue(count);
    butpalmake->setEnabled(true);
    show();
}

void SelectedColorsWindow::cocount()
{
    const QImage colours = Image1->bitmap().copy();
    for (int i = 0; i < 500; ++i)
        platform::ui::letRun();
    Image1->setBitmap(platform::makeBitmap(kColorMapSide, kColorMapSide));
    int count = 0;
    {
        platform::ui::ProgressStepper progress(mainWindow->bg1, colours.height());
        plotColorMap(Image1->bitmap(), colours, [&progress](int y) { progress.row(y); });
        count = countColorPoints(Image1->bitmap());
    }
    Image1->update();
    showCount(count);
}

void SelectedColorsWindow::butpalmakeClick()
{
    Image1->setFixedSize(kColorMapSide, kColorMapSide);
    const int count = SpinEdit1->value();
    if (count < 1)
        return;
    const QString name = platform::ui::getSaveFileName(this, QString(), QStringLiteral("palette2.bmp"),
                                                       QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    if (name.isEmpty())
        return;
    QImage strip;
    {
        platform::ui::ProgressStepper progress(mainWindow->bg1, kColorMapSide);
        strip = paletteStrip(Image1->bitmap(), count, [&progress](int y) { progress.row(y); });
    }
    mainWindow->Image6->setBitmap(strip);
    platform::CodecResult result;
    if (!platform::writeBmp(strip, name, &result))
        platform::ui::showCannotCreate(this, name, result.message);
}

void SelectedColorsWindow::SpeedButton1Click()
{
    platform::writeClipboardBitmap(Image1->bitmap());
}

void SelectedColorsWindow::SpeedButton2Click()
{
    QString name = platform::ui::getSaveFileName(this, QString(), QStringLiteral("colors.bmp"), kMapFilter);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().toUpper() != QLatin1String("BMP"))
        name += QStringLiteral(".bmp");
    platform::CodecResult result;
    if (!platform::writeBmp(Image1->bitmap(), name, &result))
        platform::ui::showCannotCreate(this, name, result.message);
}

void SelectedColorsWindow::SpeedButton3Click()
{
    const QString name = platform::ui::getOpenFileName(this, QString(), QStringLiteral("colors.bmp"), kMapFilter);
    if (!name.isEmpty() && imageBrowser->openPictureFile(name)) {
        imageBrowser->convertToBitmap();
        Image1->setBitmap(imageBrowser->pictureBox->bitmap());
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    cocount();
    QGuiApplication::restoreOverrideCursor();
}

void SelectedColorsWindow::BitBtn2Click()
{
    Image1->clear();
    butpalmake->setEnabled(false);
    close();
}

void SelectedColorsWindow::showEvent(QShowEvent* event)
{
    if (mainWindow && mainWindow->butpfrm->isHidden())
        mainWindow->butpfrm->show();
    Image1->setFixedSize(kColorMapSide, kColorMapSide);
    QWidget::showEvent(event);
}

void SelectedColorsWindow::closeEvent(QCloseEvent* event)
{
    Image1->setFixedSize(kColorMapSide, kColorMapSide);
    normalCursor();
    QWidget::closeEvent(event);
}
