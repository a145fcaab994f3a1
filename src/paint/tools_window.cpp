// The Tools window's creation, layout and the pictures of its state.
#include "paint/tools_window.h"

#include <QColorDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

#include "app/main_frame.h"
#include "animation/frame_creator.h"
#include "app/buttonicons.h"
#include "model/painttools.h"
#include "paint/gradient_stretch_window.h"
#include "paint/page_area.h"
#include "paint/pagetools.h"
#include "paint/toolbuttongrid.h"
#include "paint/tools/colorbox.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"
#include "platform/localfiles.h"

namespace {

using platform::ui::named;

// The filled background hides whatever lies beneath, which the panels sharing kToolArea rely on.
// The frame is a child of `parent`, so Qt deletes it with its parent.
QFrame* framePanel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    frame->setGeometry(geometry);
    return frame;
}

// Set as the help text at the start and again by closeInstructions, after startTemplateCapture has
// replaced it with its own.
const QStringList kPatternHelp = {
    QStringLiteral("The solid white"), QStringLiteral("block is normal."), QStringLiteral(" "),
    QStringLiteral("Line patterns are"), QStringLiteral("transparent."), QStringLiteral(" "),
    QStringLiteral("Bitmap patterns"), QStringLiteral("are in the Bin"), QStringLiteral("subdirectory."),
    QStringLiteral("To create one:"), QStringLiteral("\"Paste to file\" a"), QStringLiteral("small true color"),
    QStringLiteral("bitmap,"), QStringLiteral("overwriting an"), QStringLiteral("existing one."),
};


} // namespace

// Builds the controls first, since the later steps write to them. setInitialState draws the tools'
// present state directly, and followTools connects last, so changes made during set-up do not come
// back to this window as signals from the tools.
ToolsWindow::ToolsWindow(PaintTools& tools, MainFrame& frame, PageArea& page, FrameCreator* const& frameCreatorSlot,
                         GradientStretchWindow* const& gradientStretchSlot, CaptureBox* const& captureBoxSlot,
                         QWidget* parent)
    : QWidget(parent),
      tools_(tools),
      frame_(frame),
      pageArea_(page),
      frameCreator_(frameCreatorSlot),
      gradientStretch_(gradientStretchSlot),
      captureBox_(captureBoxSlot)
{
    setObjectName(QStringLiteral("toolsWindow"));
    setWindowTitle(QStringLiteral("Tools"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    platform::setStayOnTop(this);
    setFixedSize(127, 388);
    buildControls();
    applyIcons(this);
    // A palette stays on top without the focus; its hints must show then too.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setInitialState();
    followTools();
}

void ToolsWindow::followTools()
{
    connect(&tools_, &PaintTools::coloursChanged, this, &ToolsWindow::showColourBox);
    // A positive width redraws the sample and the number; zero or less changes only the number and
    // leaves the sample as it was. The spin box starts at 0, so a negative width shows as 0.
    connect(&tools_, &PaintTools::penWidthChanged, this, [this](int width) {
        if (width > 0)
            showPenWidth();
        else
            penWidthSpin->setValue(width);
    });
    connect(&tools_, &PaintTools::gradientChanged, this, &ToolsWindow::showGradient);
}

void ToolsWindow::setInitialState()
{
    move(platform::screenSize().width() - frameGeometry().width(), 10);
    colourBox->resize(40, 40);
    // showColourBox draws into the control's own bitmap, so one of the right size has to be there
    // first.
    colourBox->setBitmap(platform::makeBitmap(40, 40));
    showPenWidth();
    showColourBox();
    const QString first = platform::programFolder() + QStringLiteral("bin/b1.bmp");
    if (platform::localPathExists(first)) {
        const QImage pattern = platform::readBmp(first);
        patternPreview->setBitmap(pattern);
        tools_.setFillPattern(pattern);
    }
    // Beside the main window is where the palette stays, clear of the page;
    // on a screen too small for that, it overlaps the main window's right side.
    const QRect main = frame_.frameWindow()->frameGeometry();
    const QSize screen = platform::screenSize();
    const std::optional<QPoint> beside =
        platform::placeBeside(main, frameGeometry().size(), QRect(0, 0, screen.width(), screen.height()));
    // An empty result means there was no room. For a main window at x = 0 and 800 wide the
    // fallback is x = 700, level with its top edge.
    move(beside.value_or(QPoint(main.left() + main.width() - 100, main.top())));
}

void ToolsWindow::buildControls()
{
    gradientToolsButton =
        named(makeToolButton(this, tr("Grad"), tr("Gradient Tools")), QStringLiteral("gradientToolsButton"));
    patternsButton = named(makeToolButton(this, tr("Pat"), tr("Patterns")), QStringLiteral("patternsButton"));
    animationToolsButton =
        named(makeToolButton(this, tr("Anim"), tr("Animation Tools")), QStringLiteral("animationToolsButton"));
    gradientToolsButton->setGeometry(0, 0, 42, 22);
    patternsButton->setGeometry(42, 0, 42, 22);
    animationToolsButton->setGeometry(84, 0, 43, 22);
    // Works as a toggle: a hidden panel opens and an open one closes. The other two panels are
    // hidden only on opening, so closing this one leaves them as they are.
    connect(gradientToolsButton, &QToolButton::clicked, this, [this] {
        gradientPanel->setVisible(gradientPanel->isHidden());
        if (gradientPanel->isVisible()) {
            patternPanel->hide();
            pixelMoverPanel->hide();
        }
    });
    connect(patternsButton, &QToolButton::clicked, this, [this] {
        patternPanel->setVisible(patternPanel->isHidden());
        if (patternPanel->isVisible()) {
            gradientPanel->hide();
            pixelMoverPanel->hide();
            // The panels share one area and later-made siblings lie on top, so this early one has
            // to be raised to be seen over one still open.
            patternPanel->raise();
            // Read again at each opening, so a bitmap overwritten in the meantime shows up.
            loadPatternThumbs();
        }
    });
    // Hands over to the frame creator: its window is shown before this one closes. frameCreator_
    // must point to a window by the time of the click.
    connect(animationToolsButton, &QToolButton::clicked, this, [this] {
        frameCreator_->show();
        close();
    });

    buildToolGrid();

    const struct {
        QToolButton** button;
        const char* name;
        int width;
    } presets[] = {{&penWidth1Button, "penWidth1Button", 1},
                   {&penWidth5Button, "penWidth5Button", 5},
                   {&penWidth20Button, "penWidth20Button", 20},
                   {&penWidth30Button, "penWidth30Button", 30}};
    int px = 0;
    for (const auto& preset : presets) {
        *preset.button = named(makeToolButton(this, QString::number(preset.width), tr("Line thickness")),
                               QLatin1String(preset.name));
        (*preset.button)->setGeometry(px, 220, 31, 22);
        // A 31-pixel button every 32 pixels puts the four at 0, 32, 64 and 96, and the last ends
        // at the window's width of 127.
        px += 32;
        // The lambda needs its own copy, because the presets array is gone once this method
        // returns.
        const int width = preset.width;
        connect(*preset.button, &QToolButton::clicked, this, [this, width] { setPenWidthPreset(width); });
    }

    penWidthSpin = named(new QSpinBox(this), QStringLiteral("penWidthSpin"));
    penWidthSpin->setRange(0, 999); // typed values above 90 are set back to 90
    // Set before the connection below, so this starting value does not reach the tools.
    penWidthSpin->setValue(1);
    penWidthSpin->setGeometry(0, 246, 51, 23);
    connect(penWidthSpin, &QSpinBox::valueChanged, this, &ToolsWindow::applyPenWidth);
    penWidthSample = named(new platform::ImageControl(this), QStringLiteral("penWidthSample"));
    penWidthSample->setGeometry(52, 246, 34, 41);
    penWidthSample->setBitmap(platform::makeBitmap(34, 41));
    // Clicks on the image controls are handled in eventFilter, which tells the controls apart by
    // pointer.
    penWidthSample->installEventFilter(this);
    colourBox = named(new platform::ImageControl(this), QStringLiteral("colourBox"));
    colourBox->setGeometry(87, 246, 40, 40);
    colourBox->setToolTip(tr("Click here for more colors"));
    colourBox->installEventFilter(this);

    colourRibbonPanel = framePanel(this, QStringLiteral("colourRibbonPanel"), QRect(0, 290, 127, 41));
    // Without tracking, Qt sends moves only while a button is held, and the hover colour would not
    // follow the mouse. Panel and ribbon both need it, as each sets a colour of its own.
    colourRibbonPanel->setMouseTracking(true);
    colourRibbonPanel->installEventFilter(this);
    colourRibbon = named(new platform::ImageControl(colourRibbonPanel), QStringLiteral("colourRibbon"));
    colourRibbon->setGeometry(5, 2, 117, 37);
    colourRibbon->setBitmap(colorbox::makeColorRibbon(117, 37));
    colourRibbon->setCursor(Qt::CrossCursor);
    colourRibbon->setMouseTracking(true);
    colourRibbon->installEventFilter(this);

    gradientStripPanel = framePanel(this, QStringLiteral("gradientStripPanel"), QRect(5, 336, 117, 22));
    gradientStripPanel->setToolTip(tr("Gradient Color Manager"));
    // The strip covers the panel, and both carry the filter and the hint, so a click on either
    // opens the manager.
    gradientStripPanel->installEventFilter(this);
    gradientStrip = named(new platform::ImageControl(gradientStripPanel), QStringLiteral("gradientStrip"));
    gradientStrip->setGeometry(0, 0, 117, 22);
    gradientStrip->setToolTip(tr("Gradient Color Manager"));
    gradientStrip->installEventFilter(this);

    buildPatternPanel();
    buildSubPanels();

    colourDialog = named(new QColorDialog(this), QStringLiteral("colourDialog"));
}

void ToolsWindow::buildPatternPanel()
{
    patternPanel = framePanel(this, QStringLiteral("patternPanel"), kToolArea);
    // The position in this list is the number handed to setBrushStyleButton, so the order must
    // match the tools' brush styles.
    const char* styles[] = {"Normal Solid Fill", "Empty FIll",          "Horizontal Fill",  "Vertical Fill",
                            "Left Diagonal Fill", "Diagonal Hatch Fill", "Cross Hatch Fill", "Right Diagonal Fill"};
    for (int i = 0; i < 8; ++i) {
        auto* button = makeToolButton(patternPanel, QString::number(i), tr(styles[i]));
        // Four to a row: button 5 is in column 1 of row 1, at x = 32 and y = 24.
        button->setGeometry(2 + (i % 4) * 30, 2 + (i / 4) * 22, 30, 22);
        connect(button, &QToolButton::clicked, this, [this, i] { setBrushStyleButton(i); });
    }
    chosenPatternFrame = named(new QFrame(patternPanel), QStringLiteral("chosenPatternFrame"));
    chosenPatternFrame->setFrameShape(QFrame::Box);
    // Two pixels larger than a thumbnail on each side, starting round the first one, which lies at
    // (2, 50).
    chosenPatternFrame->setGeometry(0, 48, 28, 28);
    for (int n = 0; n < 16; ++n) {
        patternThumb[n] = named(new platform::ImageControl(patternPanel), QStringLiteral("patternThumb%1").arg(n + 1));
        patternThumb[n]->setGeometry(2 + (n % 4) * 30, 50 + (n / 4) * 28, 24, 24);
        patternThumb[n]->installEventFilter(this);
    }
    // Below the thumbnails, so that it shows as a border and does not take their clicks.
    chosenPatternFrame->lower();
    normalFillButton =
        named(makeToolButton(patternPanel, tr("Normal"), tr("Replace Pattern")), QStringLiteral("normalFillButton"));
    normalFillButton->setGeometry(2, 164, 44, 22);
    connect(normalFillButton, &QToolButton::clicked, this, [this] { setBrushStyleButton(0); });
    patternBackButton = named(makeToolButton(patternPanel, tr("Back"), QString()), QStringLiteral("patternBackButton"));
    patternBackButton->setGeometry(46, 164, 36, 22);
    connect(patternBackButton, &QToolButton::clicked, patternPanel, &QWidget::hide);
    patternHelpButton =
        named(makeToolButton(patternPanel, tr("?"), tr("How to use patterns")), QStringLiteral("patternHelpButton"));
    patternHelpButton->setGeometry(82, 164, 18, 22);
    connect(patternHelpButton, &QToolButton::clicked, this, &ToolsWindow::showInstructions);
    patternPreview = named(new platform::ImageControl(patternPanel), QStringLiteral("patternPreview"));
    patternPreview->setGeometry(104, 168, 9, 9);
    // Qt shows children together with their parent, so the panel has to be hidden explicitly to
    // start closed.
    patternPanel->hide();
}

void ToolsWindow::buildSubPanels()
{
    // Gives a panel its Back button, wired straight to hide, so going back leaves the chosen tool
    // unchanged.
    auto back = [this](QFrame* panel, const char* name) {
        auto* button = named(makeToolButton(panel, tr("Back"), QString()), QLatin1String(name));
        button->setGeometry(2, 166, 50, 22);
        connect(button, &QToolButton::clicked, panel, &QWidget::hide);
        return button;
    };

    gradientPanel = framePanel(this, QStringLiteral("gradientPanel"), kToolArea);
    layToolButtons(gradientPanel,
                   toolButtonSpecs({QStringLiteral("Horizontal Gradient Fill"), QStringLiteral("Vertical Gradient Fill"),
                                    QStringLiteral("Horizontal Gradient Rectangle"),
                                    QStringLiteral("Vertical Gradient Rectangle"), QStringLiteral("Gradient Frame"),
                                    QStringLiteral("Gradient Globe"), QStringLiteral("Darken Image"),
                                    QStringLiteral("Lighten Image"), QStringLiteral("Heavy Soft Focus Filter"),
                                    QStringLiteral("Soften Light")},
                                   [this]() -> ToolsWindow& { return *this; }),
                   4, QSize(30, 24), QPoint(2, 2));
    gradientBackButton = back(gradientPanel, "gradientBackButton");
    gradientPanel->hide();

    pixelMoverPanel = framePanel(this, QStringLiteral("pixelMoverPanel"), kToolArea);
    const char* movers[] = {"Move Pixels Right",     "Move Pixels Left",       "Move Pixels Up",
                            "Move Pixels Down",      "Move Pixels Down Left",  "Move Pixels Down RIght",
                            "Move Pixels Up Left",   "Move Pixels Up Right"};
    const char* arrows[] = {"→", "←", "↑", "↓", "↙", "↘", "↖", "↗"};
    // The index gives the tool code 101 + m, so captions and arrows must stay in the order of the
    // mover codes: m = 4 selects 105, down and left.
    for (int m = 0; m < 8; ++m) {
        pixelMoverButton[m] = named(makeToolButton(pixelMoverPanel, QString::fromUtf8(arrows[m]), tr(movers[m])),
                                    QStringLiteral("pixelMoverButton%1").arg(m + 1));
        pixelMoverButton[m]->setGeometry(2 + (m % 4) * 30, 2 + (m / 4) * 24, 30, 24);
        connect(pixelMoverButton[m], &QToolButton::clicked, this, [this, m] { selectTool(101 + m); });
    }
    pixelMoverBackButton = back(pixelMoverPanel, "pixelMoverBackButton");
    pixelMoverPanel->hide();

    sprayPanel = framePanel(this, QStringLiteral("sprayPanel"), kToolArea);
    mixingSprayButton = named(makeToolButton(sprayPanel, tr("Mixing "), tr("Special Spray Paint")),
                              QStringLiteral("mixingSprayButton"));
    mixingSprayButton->setGeometry(2, 2, 60, 24);
    connect(mixingSprayButton, &QToolButton::clicked, this, [this] { selectSpray(true); });
    plainSprayButton =
        named(makeToolButton(sprayPanel, tr("Plain"), tr("Solid Color Spray")), QStringLiteral("plainSprayButton"));
    plainSprayButton->setGeometry(2, 28, 60, 24);
    connect(plainSprayButton, &QToolButton::clicked, this, [this] { selectSpray(false); });
    sprayBackButton = back(sprayPanel, "sprayBackButton");
    sprayPanel->hide();

    // Hidden until it is wanted.
    instructionsPanel = framePanel(this, QStringLiteral("instructionsPanel"), QRect(0, 24, 127, 194));
    instructionsPanel->hide();
    instructionsText = named(new QPlainTextEdit(instructionsPanel), QStringLiteral("instructionsText"));
    instructionsText->setGeometry(2, 2, 123, 164);
    instructionsText->setPlainText(kPatternHelp.join(QLatin1Char('\n')));
    instructionsOkButton =
        named(makeToolButton(instructionsPanel, tr("OK"), QString()), QStringLiteral("instructionsOkButton"));
    instructionsOkButton->setGeometry(2, 168, 50, 22);
    connect(instructionsOkButton, &QToolButton::clicked, this, &ToolsWindow::closeInstructions);
}

void ToolsWindow::showInstructions()
{
    instructionsPanel->show();
    // Opening the pattern panel raises it, so the help called from its ? button would otherwise
    // lie hidden behind it.
    instructionsPanel->raise();
}

void ToolsWindow::hideInstructions()
{
    instructionsPanel->hide();
}

// Only starts the capture: the template is pasted and the instructions tell the user what to do.
// The capture itself runs in closeInstructions when OK is clicked.
void ToolsWindow::startTemplateCapture()
{
    pageArea_.pasteTemplate();
    instructionsText->setPlainText(QStringList{QStringLiteral("Paste a template"), QStringLiteral("such as clipart"),
                                    QStringLiteral("or lines of TEXT"), QStringLiteral("onto the page."),
                                    QStringLiteral(" "), QStringLiteral("Then select OK"),
                                    QStringLiteral("to capture the"), QStringLiteral("area within the"),
                                    QStringLiteral("template")}
                            .join(QLatin1Char('\n')));
    showInstructions();
}

void ToolsWindow::closeInstructions()
{
    // With a template on the page, OK captures inside it and puts the pattern help back for the
    // next use; otherwise it just closes the panel.
    if (pageArea_.templatePasted) {
        pageArea_.captureInsideTemplate();
        instructionsText->setPlainText(kPatternHelp.join(QLatin1Char('\n')));
    }
    hideInstructions();
}

// Draws straight into the control's bitmap, so the control must be asked to repaint afterwards.
void ToolsWindow::showColourBox()
{
    colorbox::drawColorBox(colourBox->bitmap(), tools_);
    colourBox->update();
}

void ToolsWindow::showPenWidth()
{
    colorbox::drawPenWidthSample(penWidthSample->bitmap(), tools_.penWidth());
    penWidthSample->update();
    // A different number here fires valueChanged, and applyPenWidth hands the tools the width they
    // already have.
    penWidthSpin->setValue(tools_.penWidth());
}

void ToolsWindow::showColourBoxAndPenWidth()
{
    showColourBox();
    showPenWidth();
}

// A width typed above the limit goes back to the width the tools took.
void ToolsWindow::applyPenWidth(int value)
{
    tools_.setPenWidth(value);
    // Setting the spin box calls this method again through valueChanged; the second time the two
    // widths agree, so the recursion ends.
    if (penWidthSpin->value() != tools_.penWidth())
        penWidthSpin->setValue(tools_.penWidth());
}

void ToolsWindow::setPenWidthPreset(int width)
{
    // The spin box and sample are not touched here; they follow through penWidthChanged.
    tools_.setPenWidth(width);
}

void ToolsWindow::loadPatternThumbs()
{
    for (int n = 0; n < 16; ++n) {
        const QString file = platform::programFolder() + QStringLiteral("bin/b%1.bmp").arg(n + 1);
        // A missing file leaves the thumbnail with the picture it had.
        if (platform::localPathExists(file))
            patternThumb[n]->setBitmap(platform::readBmp(file));
    }
    update();
}

// Shows a sample of the current pattern and then tells the tools to fill with it; with no pattern
// the sample is just a new bitmap.
void ToolsWindow::switchToPatternFill()
{
    QImage preview = platform::makeBitmap(9, 9);
    const QImage& pattern = tools_.fillPattern();
    // The sample is columns and rows 8 to 16 of the pattern. Where a pattern is smaller than that,
    // QImage::copy fills the rest with zero pixels.
    if (!pattern.isNull())
        preview = platform::toPageBitmap(pattern.copy(8, 8, 9, 9));
    patternPreview->setBitmap(preview);
    tools_.choosePatternFill();
}

// `number` must run from 1 to 16, one above the index of the thumbnail; other values would read
// outside the array.
void ToolsWindow::choosePattern(int number)
{
    const QWidget* thumb = patternThumb[number - 1];
    chosenPatternFrame->move(thumb->x() - 2, thumb->y() - 2);
    const QString file = platform::programFolder() + QStringLiteral("bin/b%1.bmp").arg(number);
    if (platform::localPathExists(file)) {
        const QImage pattern(file);
        // An unreadable file keeps the earlier pattern; the fill still switches to patterns
        // afterwards.
        if (!pattern.isNull())
            tools_.setFillPattern(pattern);
    }
    switchToPatternFill();
}

// Choosing a style closes the pattern panel, whereas choosing a thumbnail leaves it open.
void ToolsWindow::setBrushStyleButton(int style)
{
    tools_.setBrushStyle(style);
    patternPanel->hide();
}

void ToolsWindow::showGradient()
{
    const QSize size = gradientStripPanel->size();
    // A new bitmap of the panel's size for each change, so nothing of the former strip remains.
    gradientStrip->setBitmap(platform::makeBitmap(size.width(), size.height()));
    colorbox::drawGradientStrip(gradientStrip->bitmap(), tools_.gradientColours());
    gradientStrip->update();
}

void ToolsWindow::showGradientColorManager()
{
    gradientStretch_->show();
    // repaint paints at once, where update would only queue it, so the window is drawn before its
    // list is renewed.
    gradientStretch_->repaint();
    gradientStretch_->updateGradientList();
    gradientPanel->show();
    gradientPanel->raise();
}

void ToolsWindow::colourBoxClicked(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    // Both tests leave out their borders: x 16 to 29 with y 11 to 19 is the foreground patch, and
    // the rest of 1 to 39 is the background. A click at (20, 15) changes the foreground, one at
    // (10, 15) the background.
    const bool inner = x > 15 && x < 30 && y > 10 && y < 20;
    if (!inner && !(x > 0 && x < 40 && y > 0 && y < 40))
        return;
    colourDialog->setCurrentColor(platform::toQColor(inner ? tools_.foreColour() : tools_.backColour()));
    // exec waits until the dialog is closed; cancelling changes no colour.
    if (colourDialog->exec() != QDialog::Accepted)
        return;
    const platform::TColor chosen = platform::fromQColor(colourDialog->selectedColor());
    if (inner)
        tools_.setForeColour(chosen);
    else
        tools_.setBackColour(chosen);
}

// Uses the hover colour rather than the click's position, so it depends on eventFilter having seen
// the mouse move over the ribbon. The right button sets the background, the left the foreground.
void ToolsWindow::pickFromRibbon(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        tools_.setBackColour(tools_.hoverColour());
    else if (button == Qt::LeftButton)
        tools_.setForeColour(tools_.hoverColour());
    gradientStretch_->updateGradientList();
    update();
}

bool ToolsWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // Other events leave here, because the cast below holds only for mouse events.
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint p = mouse->position().toPoint();
    if (type == QEvent::MouseMove) {
        // While a button is held Qt keeps sending moves from outside the control, so the position
        // is clamped: on a ribbon 117 wide, x = 130 reads column 116.
        if (watched == colourRibbon)
            tools_.setHoverColour(platform::fromQRgb(colourRibbon->bitmap().pixel(
                std::clamp(p.x(), 0, colourRibbon->bitmap().width() - 1),
                std::clamp(p.y(), 0, colourRibbon->bitmap().height() - 1))));
        // A move over the ribbon that the ribbon leaves unused reaches its
        // frame panel as well: only the frame's own border is button face.
        else if (watched == colourRibbonPanel && !colourRibbon->geometry().contains(p))
            tools_.setHoverColour(platform::systemColor(platform::SystemColor::ButtonFace));
        // The base filter returns false, so the control itself still receives the event.
        return QWidget::eventFilter(watched, event);
    }
    if (watched == penWidthSample) {
        const QImage& sample = penWidthSample->bitmap();
        // A button pressed on the sample can be released outside it, where there is no pixel to
        // read.
        if (sample.rect().contains(p)) {
            const platform::TColor colour = platform::fromQRgb(sample.pixel(p));
            if (mouse->button() == Qt::LeftButton)
                tools_.setForeColour(colour);
            else if (mouse->button() == Qt::RightButton)
                tools_.setBackColour(colour);
        }
    } else if (watched == colourBox) {
        colourBoxClicked(mouse->button(), p.x(), p.y());
    } else if (watched == colourRibbon) {
        pickFromRibbon(mouse->button());
    } else if (watched == gradientStripPanel || watched == gradientStrip) {
        showGradientColorManager();
    } else {
        // What remains is a pattern thumbnail, and a release of any button chooses it;
        // choosePattern counts from 1.
        for (int n = 0; n < 16; ++n)
            if (watched == patternThumb[n])
                choosePattern(n + 1);
    }
    return QWidget::eventFilter(watched, event);
}

void ToolsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showColourBoxAndPenWidth();
}

void ToolsWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // If redrawing the children leads to another paint of this window, the flag makes the nested
    // call return at once instead of starting again.
    if (drawingBox_)
        return;
    drawingBox_ = true;
    showColourBoxAndPenWidth();
    drawingBox_ = false;
}
