/*
 * Builds a tool window around one picture, targetPicture, which is in turn the fade target, the
 * fade's result and the source for the clipboard, a file or the page. A fade lays the page's
 * picture over a fresh target: a plain bitmap of fadecolour_ while fadetocolor is set, otherwise
 * the picture on show. Loading a file or grabbing the page clears that flag; choosing a colour or
 * starting a new page sets it. The page's own pixels change only when putIntoPage runs, so fades
 * can be repeated or abandoned with Cancel until then.
 */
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
#include "app/main_frame.h"
#include "app/image_page.h"
#include "model/page.h"
#include "model/picturebuffer.h"
#include "paint/fader.h"
#include "paint/page_area.h"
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
#include "platform/localfiles.h"

using platform::ui::named;

namespace {

// The expanding width lets the buttons in the command column share one width. The constructor sets
// OK and Cancel back to Preferred, as they sit side by side in a row.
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
    // A child widget does not paint its own background by default. The automatic fill makes the
    // frame paint its palette's Window colour, which is how setFadeColour shows the chosen colour.
    auto* frame = named(new QFrame(parent), QLatin1String(name));
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    return frame;
}

QSlider* trackBar(QWidget* parent, const char* name, const QString& hint)
{
    // Both sliders run from 1 to 400 and start at 120, so a strength or area read from them is
    // never 0. The hint holds only until the number replaces it as the tooltip.
    auto* bar = named(new QSlider(Qt::Horizontal, parent), QLatin1String(name));
    bar->setRange(1, 400);
    bar->setValue(120);
    bar->setToolTip(hint);
    bar->setMinimumWidth(160);
    return bar;
}

// Looks only at what follows the last dot, in lower case: "Photo.JPG" and "a.b.jpeg" count as
// JPEG, while a name without a suffix does not.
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
        // The whole divisions count 20-pixel cells, so neighbouring cells differ in parity and
        // form a chequerboard: pixel (5, 5) gives 0 and green, (25, 5) gives 1 and orange, (25,
        // 25) gives 2 and green again.
        for (int x = 0; x < picture.width(); ++x)
            row[x] = ((x / 20 + y / 20) % 2) ? qRgb(220, 140, 40) : qRgb(40, 150, 70);
    }
    QImage target = platform::makeBitmap(160, 100, platform::makeTColor(60, 90, 200));
    // Only the area is set; the strength and the switches keep the defaults of FadeSettings. The
    // fade works on target in place, so target is both the blue ground and the finished sample.
    FadeSettings settings;
    settings.area = 40;
    fadeInto(target, picture, settings);
    return target;
}

} // namespace

// jpegQualityDialogSlot is kept as a reference to the pointer, not as a copy of it, so the slot
// must outlive this window, and saveToDisk uses whatever dialog the slot holds at that moment. The
// steps depend on their order: both swatches must exist before setFadeColour, and the help panel
// before the helpOkButton connection.
ImageFader::ImageFader(ImagePage& page, JpegQualityDialog* const& jpegQualityDialogSlot, QWidget* parent)
    : QWidget(parent), page_(page), jpegQualityDialog_(jpegQualityDialogSlot)
{
    setObjectName(QStringLiteral("imageFader"));
    setWindowTitle(tr("Image Fader and Transitioner"));

    introLabel = named(new QLabel(tr("Load an image and fade the image from Paint into it, or fade to a color."), this),
                       QStringLiteral("introLabel"));
    introLabel->setWordWrap(true);
    fadeColourSwatch = swatch(this, "fadeColourSwatch");
    fadeColourSwatch->setToolTip(tr("Click Here to clear picture"));
    fadeColourSwatch->setFixedWidth(24);
    // A QFrame has no clicked signal, so mouse releases on the swatch, and on the picture below,
    // are caught in eventFilter.
    fadeColourSwatch->installEventFilter(this);
    fadeColourFrame = swatch(this, "fadeColourFrame");
    targetPicture = named(new platform::ImageControl(fadeColourFrame), QStringLiteral("targetPicture"));
    targetPicture->setStretch(true);
    targetPicture->setToolTip(tr("Click Here to load image"));
    targetPicture->setMinimumSize(280, 210);
    targetPicture->setCursor(Qt::PointingHandCursor);
    targetPicture->installEventFilter(this);
    auto* frameLayout = new QVBoxLayout(fadeColourFrame);
    // The margin keeps a band of the frame uncovered around the picture, and the fade colour shows
    // there.
    frameLayout->setContentsMargins(4, 4, 4, 4);
    frameLayout->addWidget(targetPicture);

    chooseFadeColourButton = captionedButton(this, "chooseFadeColourButton", tr("Choose fade color"));
    loadImageButton = captionedButton(this, "loadImageButton", tr("Load image"));
    newPageButton = captionedButton(this, "newPageButton", tr("New page"));
    grabPageButton = captionedButton(this, "grabPageButton", tr("=>>"), tr("Grab Image from Paint"));
    fadeButton = captionedButton(this, "fadeButton", tr("Fade image "));
    alternateFadeButton = captionedButton(this, "alternateFadeButton", tr("Alternate fade"));
    copyToClipboardButton = captionedButton(this, "copyToClipboardButton", tr("capture to clipboard"));
    saveToDiskButton = captionedButton(this, "saveToDiskButton", tr("Save to disk"));
    helpButton = captionedButton(this, "helpButton", tr("Help"));
    auto* commands = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chooseFadeColourButton, loadImageButton, newPageButton,
                                                      grabPageButton, fadeButton, alternateFadeButton,
                                                      copyToClipboardButton, saveToDiskButton, helpButton})
        commands->addWidget(w);
    commands->addStretch();

    areaSlider = trackBar(this, "areaSlider", tr("Adust area affected"));
    strengthSlider = trackBar(this, "strengthSlider", tr("Adust Darkness"));
    whiteTransparentCheck =
        named(new QCheckBox(tr("White is transparent"), this), QStringLiteral("whiteTransparentCheck"));
    whiteTransparentCheck->setChecked(true);
    stretchToPageCheck = named(new QCheckBox(tr("Stretch Fit to Page"), this), QStringLiteral("stretchToPageCheck"));
    stretchToPageCheck->setChecked(true);
    fadeProgress = named(new QProgressBar(this), QStringLiteral("fadeProgress"));
    fadeProgress->setRange(0, 100);
    fadeProgress->hide();
    okButton = captionedButton(this, "okButton", tr("OK"), tr("Load into Paint Book"));
    cancelButton = captionedButton(this, "cancelButton", tr("Cancel"));
    for (QToolButton* button : {okButton, cancelButton})
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* controls = new QGridLayout;
    controls->addWidget(new QLabel(tr("Smaller Area =>"), this), 0, 0);
    controls->addWidget(areaSlider, 0, 1);
    controls->addWidget(whiteTransparentCheck, 0, 2);
    controls->addWidget(new QLabel(tr("Darker Area ===>"), this), 1, 0);
    controls->addWidget(strengthSlider, 1, 1);
    controls->addWidget(stretchToPageCheck, 1, 2);
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(fadeProgress, 1);
    okRow->addStretch();
    okRow->addWidget(okButton);
    okRow->addWidget(cancelButton);

    auto* middle = new QHBoxLayout;
    middle->addWidget(fadeColourSwatch);
    middle->addWidget(fadeColourFrame, 1);
    middle->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introLabel);
    layout->addLayout(middle, 1);
    layout->addLayout(controls);
    layout->addLayout(okRow);
    // Ties the window's minimum size to that of its layout, so it cannot be shrunk until controls
    // overlap.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    colourDialog = named(new QColorDialog(this), QStringLiteral("colourDialog"));
    buildHelpPanel();
    setFadeColour(platform::colors::white);
    // This first picture also fixes the size that newPage paints, 280 by 210, until another
    // picture is put in.
    targetPicture->setBitmap(platform::makeBitmap(280, 210));

    connect(chooseFadeColourButton, &QToolButton::clicked, this, &ImageFader::chooseFadeColour);
    connect(loadImageButton, &QToolButton::clicked, this, &ImageFader::loadTargetPicture);
    connect(newPageButton, &QToolButton::clicked, this, &ImageFader::newPage);
    connect(grabPageButton, &QToolButton::clicked, this, &ImageFader::grabPage);
    // The strength is read when the button is clicked, not when the connection is made, so each
    // fade uses the slider's current place.
    connect(fadeButton, &QToolButton::clicked, this, [this] { fadePage(strengthSlider->value(), false); });
    connect(alternateFadeButton, &QToolButton::clicked, this, [this] { fadePage(strengthSlider->value(), true); });
    connect(copyToClipboardButton, &QToolButton::clicked, this, &ImageFader::copyToClipboard);
    connect(saveToDiskButton, &QToolButton::clicked, this, &ImageFader::saveToDisk);
    connect(okButton, &QToolButton::clicked, this, &ImageFader::putIntoPage);
    connect(cancelButton, &QToolButton::clicked, this, &QWidget::close);
    // The help panel belongs to no layout, so it is placed by hand in the window's corner and
    // raised above the sibling widgets it covers.
    connect(helpButton, &QToolButton::clicked, this, [this] {
        helpPanel->move(0, 0);
        helpPanel->show();
        helpPanel->raise();
    });
    connect(helpOkButton, &QToolButton::clicked, helpPanel, &QWidget::hide);
    // Once a slider moves, its tooltip shows the number instead of the hint. Each lambda holds its
    // own copy of the pointer, and with the slider as context the connection ends together with
    // it.
    for (QSlider* bar : {areaSlider, strengthSlider})
        connect(bar, &QSlider::valueChanged, bar, [bar](int v) { bar->setToolTip(QString::number(v)); });

    // The loop below searches the whole widget tree, the help panel's OK button included, so it
    // has to come after buildHelpPanel; a button made later would keep its own style.
    applyIcons(this);
    // Every command of the window looks alike: its picture beside its caption.
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

// Makes the panel as a hidden child of the window with a size of its own, since no layout of the
// window manages it. The sample is faded once, here, by the same fadeInto that serves the page.
void ImageFader::buildHelpPanel()
{
    helpPanel = named(new QFrame(this), QStringLiteral("helpPanel"));
    helpPanel->setFrameShape(QFrame::Panel);
    helpPanel->setAutoFillBackground(true);
    helpText = named(new QTextEdit(helpPanel), QStringLiteral("helpText"));
    helpText->setReadOnly(true);
    helpText->setPlainText(
        tr("The fader lays the picture in Paint over a target: a colour or a second picture.\n\n"
           "Choose a fade colour, or click the large picture to load a picture to fade into "
           "(\"=>>\" takes the picture in Paint itself). \"Fade image \" keeps Paint's picture "
           "strongest at the bottom-right corner, \"Alternate fade\" at the top-left; further away "
           "the target takes over. The sliders set how far Paint's picture reaches and how strong "
           "it is at its corner.\n\n"
           "For a gradient, save a picture that holds only a gradient and load it as the target.\n\n"
           "OK puts the result into Paint; Undo takes it back."));
    samplePicture = named(new platform::ImageControl(helpPanel), QStringLiteral("samplePicture"));
    samplePicture->setBitmap(helpSample());
    samplePicture->setFixedSize(160, 100);
    helpOkButton = captionedButton(helpPanel, "helpOkButton", tr("OK"));
    auto* layout = new QVBoxLayout(helpPanel);
    layout->addWidget(helpText, 1);
    layout->addWidget(new QLabel(tr("Samples"), helpPanel));
    layout->addWidget(samplePicture);
    layout->addWidget(helpOkButton, 0, Qt::AlignRight);
    helpPanel->resize(330, 380);
    helpPanel->hide();
}

// Puts the number in place of the area slider's hint at each show, because valueChanged has not
// fired for a slider that nobody has moved.
void ImageFader::showEvent(QShowEvent* event)
{
    areaSlider->setToolTip(QString::number(areaSlider->value()));
    QWidget::showEvent(event);
}

// Keeps the three colour bytes and drops the top one, so 0xFF0000FF becomes 0x0000FF, then
// recolours both frames. It touches neither fadetocolor nor the picture: a loaded picture stays
// the target.
void ImageFader::setFadeColour(platform::TColor colour)
{
    fadecolour_ = colour & 0xFFFFFF;
    const QColor shown = QColor::fromRgb(platform::toQRgb(fadecolour_));
    for (QFrame* frame : {fadeColourSwatch, fadeColourFrame}) {
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, shown);
        frame->setPalette(palette);
    }
}

// Acts on the release rather than the press. Returning true ends the event here, so the clicked
// widget does not handle it as well; anything else goes on to QWidget.
bool ImageFader::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == targetPicture) {
            loadTargetPicture();
            return true;
        }
        if (watched == fadeColourSwatch) {
            newPage();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The result replaces the picture on show, so the next fade depends on fadetocolor: when it is
// clear, the page is laid over the previous result and the effect builds up; when it is set, the
// fade starts again from the plain colour.
void ImageFader::fadePage(int Strength, bool Alternate)
{
    const QImage page = page_.picture();
    // This bitmap is the whole target when fading to a colour. For a picture that is stretched it
    // supplies the page's size: a 280 by 210 picture for an 800 by 600 page is scaled up to 800 by
    // 600.
    QImage target = platform::makeBitmap(page.width(), page.height(), fadecolour_);
    if (!fadetocolor) {
        const QImage& picture = targetPicture->bitmap();
        // Without stretching, the target is a copy at the picture's own size, not the page's.
        // Either way the fade works on a separate bitmap, and the control keeps its old picture
        // until the end.
        if (stretchToPageCheck->isChecked())
            platform::stretchCopy(target, target.rect(), picture, picture.rect(), platform::RasterOp::Copy,
                                  platform::StretchMode::ColorOnColor);
        else
            target = platform::copiedBitmap(picture);
    }
    FadeSettings settings;
    settings.strength = Strength;
    settings.area = areaSlider->value();
    settings.alternate = Alternate;
    settings.whiteTransparent = whiteTransparentCheck->isChecked();
    {
        // The callback holds a reference to the stepper, so the stepper has to live until fadeInto
        // returns. Progress is measured against the page's rows.
        platform::ui::ProgressStepper progress(fadeProgress, page.height());
        fadeInto(target, page, settings, [&progress](int y) { progress.row(y); });
    }
    targetPicture->setBitmap(target);
}

// The flag is cleared only after a successful read, so a cancelled dialog, which gives an empty
// name, or an unreadable file also leaves the choice between colour and picture as it was.
void ImageFader::loadTargetPicture()
{
    const QString name = platform::ui::getOpenFileName(
        this, tr("Open"), QString(),
        QStringLiteral("(*.bmp;*.jpg,*.ico;*.emf;*.wmf)|*.bmp;*.jpg;*.jpeg;*.ico;*.emf;*.wmf|"
                       "Bitmaps (*.bmp)|*.bmp|JPEG Image File (*.jpg)|*.jpg;*.jpeg|Icons (*.ico)|*.ico|"
                       "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf"));
    if (name.isEmpty())
        return;
    // The fader wants the picture at its own size, whatever reduction the
    // image browser is set to for its JPEGs. A file that does not give a
    // picture leaves the fader's picture as it was.
    const PictureBuffer::Picture picture = PictureBuffer::read(name, PictureBuffer::kFullScale);
    if (!picture.ok()) {
        // Some failures are not meant for a message; those return without one.
        if (picture.failureToTell())
            platform::ui::showCannotOpen(this, name, picture.result.message);
        return;
    }
    fadetocolor = false;
    targetPicture->setBitmap(picture.bitmap);
}

// From here on a fade goes into the colour instead of the picture on show. That picture is not
// repainted with the colour; newPage does that.
void ImageFader::chooseFadeColour()
{
    fadetocolor = true;
    colourDialog->setCurrentColor(QColor::fromRgb(platform::toQRgb(fadecolour_)));
    if (colourDialog->exec() == QDialog::Accepted)
        setFadeColour(platform::fromQRgb(colourDialog->currentColor().rgb()));
}

void ImageFader::newPage()
{
    fadetocolor = true;
    // This is a reference to the control's own picture, so the drawing happens in place at the
    // picture's present size, and the control needs the update call at the end to show it.
    QImage& picture = targetPicture->bitmap();
    platform::Canvas pen(picture);
    pen.setPenColor(platform::colors::black);
    pen.setPenWidth(1);
    pen.setBrushStyle(platform::BrushStyle::Solid);
    pen.setBrushColor(fadecolour_);
    // The black outline is only for show: a fade to a colour makes its own plain target in
    // fadePage, so the line does not get into the result.
    pen.rectangle(0, 0, picture.width(), picture.height());
    targetPicture->update();
}

void ImageFader::grabPage()
{
    // The deep copy gives the control pixels of its own, apart from the page's, because newPage
    // draws straight into the control's picture.
    targetPicture->setBitmap(page_.picture().copy());
    fadetocolor = false;
}

// Hands over whatever is on show, be it an untouched target or the result of a fade.
void ImageFader::copyToClipboard()
{
    platform::writeClipboardBitmap(targetPicture->bitmap());
}

// The page takes the new name as the last step, so a cancelled dialog, a refused overwrite or a
// failed write leaves its old name in place.
void ImageFader::saveToDisk()
{
    const QString name = platform::ui::getSaveFileName(this, tr("Save As"), page_.pageName(),
                                                       QStringLiteral("Windows Bitmap (*.BMP)|*.BMP|JPEG (*.JPG)|*.JPG"));
    if (name.isEmpty())
        return;
    // The question comes only when the file exists, and any answer but Yes drops the save.
    if (platform::localPathExists(name)
        && platform::ui::confirm(this, tr("OK to overwrite %1").arg(name)) != platform::ui::Answer::Yes)
        return;
    const QImage picture = targetPicture->bitmap().copy();
    // The name's suffix decides the format, not the filter picked in the dialog: a .jpg or .jpeg
    // name is written as JPEG at the quality dialog's setting, anything else as BMP.
    if (isJpegName(name)) {
        if (!writeProgressiveJpeg(this, picture, name, jpegQualityDialog_->quality()))
            return;
    } else {
        platform::CodecResult result;
        if (!platform::writeBmp(picture, name, &result)) {
            platform::ui::messageBox(this, result.message, tr("Error"), platform::ui::Buttons::Ok,
                                     platform::ui::Icon::Error);
            return;
        }
    }
    page_.setPageName(name);
}

void ImageFader::putIntoPage()
{
    const QImage faded = targetPicture->bitmap().copy();
    // The whole image is replaced, so the page also takes on the size of the faded picture. The
    // lambda refers to the local faded, so change has to run it before returning.
    page_.page().change(Page::Undo::Before, [&faded](QImage& page) { page = faded; });
    close();
}
