#include "paint/image_fader.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "app/jpegsaving.h"
#include "app/jpeg_quality_dialog.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "paint/fader.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"
#include "platform/raster/stretchcopy.h"
#include "platform/screenplace.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "platform/ui/progressstepper.h"

using platform::ui::named;

namespace {

QToolButton* captionedButton(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* button = named(new QToolButton(parent), QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QFrame* swatch(QWidget* parent, const char* name)
{
    auto* frame = named(new QFrame(parent), QLatin1String(name));
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    return frame;
}

QSlider* trackBar(QWidget* parent, const char* name, const QString& hint)
{
    auto* bar = named(new QSlider(Qt::Horizontal, parent), QLatin1String(name));
    bar->setRange(1, 400);
    bar->setValue(120);
    bar->setToolTip(hint);
    bar->setMinimumWidth(160);
    return bar;
}

bool isJpegName(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

// A picture faded into a blue, to show what the fader makes.
QImage helpSample()
{
    QImage picture = platform::makeBitmap(160, 100);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = ((x / 20 + y / 20) % 2) ? qRgb(220, 140, 40) : qRgb(40, 150, 70);
    }
    QImage target = platform::makeBitmap(160, 100, platform::makeTColor(60, 90, 200));
    FadeSettings settings;
    settings.area = 40;
    fadeInto(target, picture, settings);
    return target;
}

} // namespace

ImageFader::ImageFader(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imageFader"));
    setWindowTitle(tr("Image Fader and Transitioner"));

    Label1 = named(new QLabel(tr("Load an image and fade the image from Paint into it, or fade to a color."), this),
                   QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Shape1 = swatch(this, "Shape1");
    Shape1->setToolTip(tr("Click Here to clear picture"));
    Shape1->setFixedWidth(24);
    Shape1->installEventFilter(this);
    Shape4 = swatch(this, "Shape4");
    Image1 = named(new platform::ImageControl(Shape4), QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setToolTip(tr("Click Here to load image"));
    Image1->setMinimumSize(280, 210);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    auto* frameLayout = new QVBoxLayout(Shape4);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    frameLayout->addWidget(Image1);

    SpeedButton1 = captionedButton(this, "SpeedButton1", tr("Choose fade color"));
    SpeedButton5 = captionedButton(this, "SpeedButton5", tr("Load image"));
    SpeedButton6 = captionedButton(this, "SpeedButton6", tr("New page"));
    BitBtn2 = captionedButton(this, "BitBtn2", tr("=>>"), tr("Grab Image from Paint"));
    SpeedButton4 = captionedButton(this, "SpeedButton4", tr("Fade image "));
    SpeedButton3 = captionedButton(this, "SpeedButton3", tr("Alternate fade"));
    SpeedButton7 = captionedButton(this, "SpeedButton7", tr("capture to clipboard"));
    SpeedButton8 = captionedButton(this, "SpeedButton8", tr("Save to disk"));
    SpeedButton2 = captionedButton(this, "SpeedButton2", tr("Help"));
    auto* commands = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton5, SpeedButton6, BitBtn2, SpeedButton4,
                                                      SpeedButton3, SpeedButton7, SpeedButton8, SpeedButton2})
        commands->addWidget(w);
    commands->addStretch();

    TrackBar1 = trackBar(this, "TrackBar1", tr("Adust area affected"));
    TrackBar2 = trackBar(this, "TrackBar2", tr("Adust Darkness"));
    chktransparent = named(new QCheckBox(tr("White is transparent"), this), QStringLiteral("chktransparent"));
    chktransparent->setChecked(true);
    chkstretch = named(new QCheckBox(tr("Stretch Fit to Page"), this), QStringLiteral("chkstretch"));
    chkstretch->setChecked(true);
    bg1 = named(new QProgressBar(this), QStringLiteral("bg1"));
    bg1->setRange(0, 100);
    bg1->hide();
    BitBtn3 = captionedButton(this, "BitBtn3", tr("OK"), tr("Load into Paint Book"));
    BitBtn4 = captionedButton(this, "BitBtn4", tr("Cancel"));
    for (QToolButton* button : {BitBtn3, BitBtn4})
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* controls = new QGridLayout;
    controls->addWidget(new QLabel(tr("Smaller Area =>"), this), 0, 0);
    controls->addWidget(TrackBar1, 0, 1);
    controls->addWidget(chktransparent, 0, 2);
    controls->addWidget(new QLabel(tr("Darker Area ===>"), this), 1, 0);
    controls->addWidget(TrackBar2, 1, 1);
    controls->addWidget(chkstretch, 1, 2);
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(bg1, 1);
    okRow->addStretch();
    okRow->addWidget(BitBtn3);
    okRow->addWidget(BitBtn4);

    auto* middle = new QHBoxLayout;
    middle->addWidget(Shape1);
    middle->addWidget(Shape4, 1);
    middle->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(middle, 1);
    layout->addLayout(controls);
    layout->addLayout(okRow);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    ColorDialog1 = named(new QColorDialog(this), QStringLiteral("ColorDialog1"));
    buildHelpPanel();
    setFadeColour(platform::colors::white);
    Image1->setBitmap(platform::makeBitmap(280, 210));

    connect(SpeedButton1, &QToolButton::clicked, this, &ImageFader::SpeedButton1Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &ImageFader::opit);
    connect(SpeedButton6, &QToolButton::clicked, this, &ImageFader::newPage);
    connect(BitBtn2, &QToolButton::clicked, this, &ImageFader::BitBtn2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { dosoften(TrackBar2->value(), false); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { dosoften(TrackBar2->value(), true); });
    connect(SpeedButton7, &QToolButton::clicked, this, &ImageFader::SpeedButton7Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &ImageFader::SpeedButton8Click);
    connect(BitBtn3, &QToolButton::clicked, this, &ImageFader::BitBtn3Click);
    connect(BitBtn4, &QToolButton::clicked, this, &QWidget::close);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        Panel3->move(0, 0);
        Panel3->show();
        Panel3->raise();
    });
    connect(BitBtn1, &QToolButton::clicked, Panel3, &QWidget::hide);
    for (QSlider* bar : {TrackBar1, TrackBar2})
        connect(bar, &QSlider::valueChanged, bar, [bar](int v) { bar->setToolTip(QString::number(v)); });

    applyIcons(this);
    // Every command of the window looks alike: its picture beside its caption.
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

void ImageFader::buildHelpPanel()
{
    Panel3 = named(new QFrame(this), QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setAutoFillBackground(true);
    Memo1 = named(new QTextEdit(Panel3), QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(
        tr("The fader lays the picture in Paint over a target: a colour or a second picture.\n\n"
           "Choose a fade colour, or click the large picture to load a picture to fade into "
           "(\"=>>\" takes the picture in Paint itself). \"Fade image \" keeps Paint's picture "
           "strongest at the bottom-right corner, \"Alternate fade\" at the top-left; further away "
           "the target takes over. The sliders set how far Paint's picture reaches and how strong "
           "it is at its corner.\n\n"
           "For a gradient, save a picture that holds only a gradient and load it as the target.\n\n"
           "OK puts the result into Paint; Undo takes it back."));
    Image4 = named(new platform::ImageControl(Panel3), QStringLiteral("Image4"));
    Image4->setBitmap(helpSample());
    Image4->setFixedSize(160, 100);
    BitBtn1 = captionedButton(Panel3, "BitBtn1", tr("OK"));
    auto* layout = new QVBoxLayout(Panel3);
    layout->addWidget(Memo1, 1);
    layout->addWidget(new QLabel(tr("Samples"), Panel3));
    layout->addWidget(Image4);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    Panel3->resize(330, 380);
    Panel3->hide();
}

void ImageFader::showEvent(QShowEvent* event)
{
    TrackBar1->setToolTip(QString::number(TrackBar1->value()));
    QWidget::showEvent(event);
}

void ImageFader::setFadeColour(platform::TColor colour)
{
    fadecolour_ = colour & 0xFFFFFF;
    const QColor shown = QColor::fromRgb(platform::toQRgb(fadecolour_));
    for (QFrame* frame : {Shape1, Shape4}) {
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, shown);
        frame->setPalette(palette);
    }
}

bool ImageFader::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image1) {
            opit();
            return true;
        }
        if (watched == Shape1) {
            newPage();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ImageFader::dosoften(int Strength, bool Alternate)
{
    const QImage& page = mainWindow->ptbox1->bitmap();
    QImage target = platform::makeBitmap(page.width(), page.height(), fadecolour_);
    if (!fadetocolor) {
        const QImage& picture = Image1->bitmap();
        if (chkstretch->isChecked())
            platform::stretchCopy(target, target.rect(), picture, picture.rect(), platform::RasterOp::Copy,
                                  platform::StretchMode::ColorOnColor);
        else
            target = platform::copiedBitmap(picture);
    }
    FadeSettings settings;
    settings.strength = Strength;
    settings.area = TrackBar1->value();
    settings.alternate = Alternate;
    settings.whiteTransparent = chktransparent->isChecked();
    {
        platform::ui::ProgressStepper progress(bg1, page.height());
        fadeInto(target, page, settings, [&progress](int y) { progress.row(y); });
    }
    Image1->setBitmap(target);
}

void ImageFader::opit()
{
    const QString name = platform::ui::getOpenFileName(
        this, tr("Open"), QString(),
        QStringLiteral("(*.bmp;*.jpg,*.ico;*.emf;*.wmf)|*.bmp;*.jpg;*.jpeg;*.ico;*.emf;*.wmf|"
                       "Bitmaps (*.bmp)|*.bmp|JPEG Image File (*.jpg)|*.jpg;*.jpeg|Icons (*.ico)|*.ico|"
                       "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf"));
    if (name.isEmpty())
        return;
    // The picture service tells the user why a file cannot be read; the
    // fader's picture then stays as it was. The fader wants the picture at its
    // own size, whatever reduction the image browser is set to for its JPEGs.
    const int browserScale = imageBrowser->scaleBox->currentIndex();
    imageBrowser->scaleBox->setCurrentIndex(0);
    const bool opened = imageBrowser->openPictureFile(name);
    imageBrowser->scaleBox->setCurrentIndex(browserScale);
    if (!opened)
        return;
    imageBrowser->convertToBitmap();
    fadetocolor = false;
    Image1->setBitmap(platform::toPageBitmap(imageBrowser->pictureBox->bitmap()));
}

void ImageFader::SpeedButton1Click()
{
    fadetocolor = true;
    ColorDialog1->setCurrentColor(QColor::fromRgb(platform::toQRgb(fadecolour_)));
    if (ColorDialog1->exec() == QDialog::Accepted)
        setFadeColour(platform::fromQRgb(ColorDialog1->currentColor().rgb()));
}

void ImageFader::newPage()
{
    fadetocolor = true;
    QImage& picture = Image1->bitmap();
    platform::Canvas pen(picture);
    pen.setPenColor(platform::colors::black);
    pen.setPenWidth(1);
    pen.setBrushStyle(platform::BrushStyle::Solid);
    pen.setBrushColor(fadecolour_);
    pen.rectangle(0, 0, picture.width(), picture.height());
    Image1->update();
}

void ImageFader::BitBtn2Click()
{
    Image1->setBitmap(mainWindow->ptbox1->bitmap().copy());
    fadetocolor = false;
}

void ImageFader::SpeedButton7Click()
{
    platform::writeClipboardBitmap(Image1->bitmap());
}

void ImageFader::SpeedButton8Click()
{
    const QString name = platform::ui::getSaveFileName(this, tr("Save As"), mainWindow->windowTitle(),
                                                       QStringLiteral("Windows Bitmap (*.BMP)|*.BMP|JPEG (*.JPG)|*.JPG"));
    if (name.isEmpty())
        return;
    if (QFileInfo::exists(name)
        && platform::ui::confirm(this, tr("OK to overwrite %1").arg(name)) != platform::ui::Answer::Yes)
        return;
    const QImage picture = Image1->bitmap().copy();
    if (isJpegName(name)) {
        if (!writeProgressiveJpeg(this, picture, name, jpegQualityDialog->TrackBar1->value()))
            return;
    } else {
        platform::CodecResult result;
        if (!platform::writeBmp(picture, name, &result)) {
            platform::ui::messageBox(this, result.message, tr("Error"), platform::ui::Buttons::Ok,
                                     platform::ui::Icon::Error);
            return;
        }
    }
    mainWindow->setWindowTitle(name);
}

void ImageFader::BitBtn3Click()
{
    MainWindow* main = mainWindow;
    main->putClipDown();
    main->Image2->setBitmap(main->ptbox1->bitmap());
    main->ptbox1->setBitmap(Image1->bitmap().copy());
    main->ptbox1->resize(main->ptbox1->bitmap().size());
    main->pagemodified = true;
    close();
}
