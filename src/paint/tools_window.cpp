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

#include "app/main_window.h"
#include "animation/frame_creator.h"
#include "app/buttonicons.h"
#include "app/windows.h"
#include "paint/gradient_stretch_window.h"
#include "paint/pagetools.h"
#include "paint/toolbuttongrid.h"
#include "paint/tools/colorbox.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

namespace {

using platform::ui::named;

QFrame* framePanel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    frame->setGeometry(geometry);
    return frame;
}

const QStringList kPatternHelp = {
    QStringLiteral("The solid white"), QStringLiteral("block is normal."), QStringLiteral(" "),
    QStringLiteral("Line patterns are"), QStringLiteral("transparent."), QStringLiteral(" "),
    QStringLiteral("Bitmap patterns"), QStringLiteral("are in the Bin"), QStringLiteral("subdirectory."),
    QStringLiteral("To create one:"), QStringLiteral("\"Paste to file\" a"), QStringLiteral("small true color"),
    QStringLiteral("bitmap,"), QStringLiteral("overwriting an"), QStringLiteral("existing one."),
};


} // namespace

ToolsWindow::ToolsWindow(QWidget* parent) : QWidget(parent)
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
    FormCreate();
}

void ToolsWindow::FormCreate()
{
    fancyspray = false;
    move(platform::screenSize().width() - frameGeometry().width(), 10);
    programfolder = platform::programFolder();
    hovercolor = platform::colors::white;
    hatchmode = true;
    patternmode = false;
    backcolor = platform::colors::white;
    forecolor = platform::colors::black;
    brushstyle = 0;
    toolcode = 0;
    penwidth = strokewidth = 1;
    Image1->resize(40, 40);
    Image1->setBitmap(platform::makeBitmap(40, 40));
    drawlinwid();
    showcfcb();
    const QString first = programfolder + QStringLiteral("bin/b1.bmp");
    if (QFileInfo::exists(first)) {
        const QImage pattern(first);
        Image2->setBitmap(pattern);
        patbox1->setBitmap(pattern);
    }
    pasting = false;
    // Beside the main window is where the palette stays, clear of the page;
    // on a screen too small for that, it overlaps the main window's right side.
    if (mainWindow) {
        const QRect main = mainWindow->frameGeometry();
        const QSize screen = platform::screenSize();
        const std::optional<QPoint> beside =
            platform::placeBeside(main, frameGeometry().size(), QRect(0, 0, screen.width(), screen.height()));
        move(beside.value_or(QPoint(main.left() + main.width() - 100, main.top())));
    }
}

void ToolsWindow::buildControls()
{
    ToolButton1 = named(makeToolButton(this, tr("Grad"), tr("Gradient Tools")), QStringLiteral("ToolButton1"));
    ToolButton3 = named(makeToolButton(this, tr("Pat"), tr("Patterns")), QStringLiteral("ToolButton3"));
    ToolButton2 = named(makeToolButton(this, tr("Anim"), tr("Animation Tools")), QStringLiteral("ToolButton2"));
    ToolButton1->setGeometry(0, 0, 42, 22);
    ToolButton3->setGeometry(42, 0, 42, 22);
    ToolButton2->setGeometry(84, 0, 43, 22);
    connect(ToolButton1, &QToolButton::clicked, this, [this] {
        Panel7->setVisible(Panel7->isHidden());
        if (Panel7->isVisible()) {
            Panel3->hide();
            pmoverpanel1->hide();
        }
    });
    connect(ToolButton3, &QToolButton::clicked, this, [this] {
        Panel3->setVisible(Panel3->isHidden());
        if (Panel3->isVisible()) {
            Panel7->hide();
            pmoverpanel1->hide();
            Panel3->raise();
            show_pats();
        }
    });
    connect(ToolButton2, &QToolButton::clicked, this, [this] {
        frameCreator->show();
        close();
    });

    buildToolGrid();

    const struct {
        QToolButton** button;
        const char* name;
        int width;
    } presets[] = {{&SpeedButton1, "SpeedButton1", 1},
                   {&SpeedButton32, "SpeedButton32", 5},
                   {&SpeedButton33, "SpeedButton33", 20},
                   {&SpeedButton34, "SpeedButton34", 30}};
    int px = 0;
    for (const auto& preset : presets) {
        *preset.button = named(makeToolButton(this, QString::number(preset.width), tr("Line thickness")),
                               QLatin1String(preset.name));
        (*preset.button)->setGeometry(px, 220, 31, 22);
        px += 32;
        const int width = preset.width;
        connect(*preset.button, &QToolButton::clicked, this, [this, width] { setPenWidthPreset(width); });
    }

    SpinEdit1 = named(new QSpinBox(this), QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 999); // typed values above 90 are set back to 90
    SpinEdit1->setValue(1);
    SpinEdit1->setGeometry(0, 246, 51, 23);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &ToolsWindow::SpinEdit1Change);
    paintbox1 = named(new platform::ImageControl(this), QStringLiteral("paintbox1"));
    paintbox1->setGeometry(52, 246, 34, 41);
    paintbox1->setBitmap(platform::makeBitmap(34, 41));
    paintbox1->installEventFilter(this);
    Image1 = named(new platform::ImageControl(this), QStringLiteral("Image1"));
    Image1->setGeometry(87, 246, 40, 40);
    Image1->setToolTip(tr("Click here for more colors"));
    Image1->installEventFilter(this);

    Panel4 = framePanel(this, QStringLiteral("Panel4"), QRect(0, 290, 127, 41));
    Panel4->setMouseTracking(true);
    Panel4->installEventFilter(this);
    Image3 = named(new platform::ImageControl(Panel4), QStringLiteral("Image3"));
    Image3->setGeometry(5, 2, 117, 37);
    Image3->setBitmap(colorbox::makeColorRibbon(117, 37));
    Image3->setCursor(Qt::CrossCursor);
    Image3->setMouseTracking(true);
    Image3->installEventFilter(this);

    Panel6 = framePanel(this, QStringLiteral("Panel6"), QRect(5, 336, 117, 22));
    Panel6->setToolTip(tr("Gradient Color Manager"));
    Panel6->installEventFilter(this);
    Image4 = named(new platform::ImageControl(Panel6), QStringLiteral("Image4"));
    Image4->setGeometry(0, 0, 117, 22);
    Image4->setToolTip(tr("Gradient Color Manager"));
    Image4->installEventFilter(this);
    ListBox1 = named(new platform::LineListBox(this), QStringLiteral("ListBox1"));
    ListBox1->hide();

    buildPatternPanel();
    buildSubPanels();

    ColorDialog1 = named(new QColorDialog(this), QStringLiteral("ColorDialog1"));
}

void ToolsWindow::buildPatternPanel()
{
    Panel3 = framePanel(this, QStringLiteral("Panel3"), kToolArea);
    const char* styles[] = {"Normal Solid Fill", "Empty FIll",          "Horizontal Fill",  "Vertical Fill",
                            "Left Diagonal Fill", "Diagonal Hatch Fill", "Cross Hatch Fill", "Right Diagonal Fill"};
    for (int i = 0; i < 8; ++i) {
        auto* button = makeToolButton(Panel3, QString::number(i), tr(styles[i]));
        button->setGeometry(2 + (i % 4) * 30, 2 + (i / 4) * 22, 30, 22);
        connect(button, &QToolButton::clicked, this, [this, i] { setBrushStyleButton(i); });
    }
    Shape1 = named(new QFrame(Panel3), QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(0, 48, 28, 28);
    for (int n = 0; n < 16; ++n) {
        Bp[n] = named(new platform::ImageControl(Panel3), QStringLiteral("Bp%1").arg(n + 1));
        Bp[n]->setGeometry(2 + (n % 4) * 30, 50 + (n / 4) * 28, 24, 24);
        Bp[n]->installEventFilter(this);
    }
    Shape1->lower();
    BitBtn33 = named(makeToolButton(Panel3, tr("Normal"), tr("Replace Pattern")), QStringLiteral("BitBtn33"));
    BitBtn33->setGeometry(2, 164, 44, 22);
    connect(BitBtn33, &QToolButton::clicked, this, [this] { setBrushStyleButton(0); });
    backpatbut1 = named(makeToolButton(Panel3, tr("Back"), QString()), QStringLiteral("backpatbut1"));
    backpatbut1->setGeometry(46, 164, 36, 22);
    connect(backpatbut1, &QToolButton::clicked, Panel3, &QWidget::hide);
    SpeedButton3 = named(makeToolButton(Panel3, tr("?"), tr("How to use patterns")), QStringLiteral("SpeedButton3"));
    SpeedButton3->setGeometry(82, 164, 18, 22);
    connect(SpeedButton3, &QToolButton::clicked, this, &ToolsWindow::showInstructions);
    patbox1 = named(new platform::ImageControl(Panel3), QStringLiteral("patbox1"));
    patbox1->setToolTip(tr("Current Pattern"));
    patbox1->setGeometry(102, 164, 9, 9);
    patbox1->hide();
    Image2 = named(new platform::ImageControl(Panel3), QStringLiteral("Image2"));
    Image2->setGeometry(104, 168, 9, 9);
    Panel3->hide();
}

void ToolsWindow::buildSubPanels()
{
    auto back = [this](QFrame* panel, const char* name) {
        auto* button = named(makeToolButton(panel, tr("Back"), QString()), QLatin1String(name));
        button->setGeometry(2, 166, 50, 22);
        connect(button, &QToolButton::clicked, panel, &QWidget::hide);
        return button;
    };

    Panel7 = framePanel(this, QStringLiteral("Panel7"), kToolArea);
    layToolButtons(Panel7,
                   toolButtonSpecs({QStringLiteral("Horizontal Gradient Fill"), QStringLiteral("Vertical Gradient Fill"),
                                    QStringLiteral("Horizontal Gradient Rectangle"),
                                    QStringLiteral("Vertical Gradient Rectangle"), QStringLiteral("Gradient Frame"),
                                    QStringLiteral("Gradient Globe"), QStringLiteral("Darken Image"),
                                    QStringLiteral("Lighten Image"), QStringLiteral("Heavy Soft Focus Filter"),
                                    QStringLiteral("Soften Light")}),
                   4, QSize(30, 24), QPoint(2, 2));
    BitBtn22 = back(Panel7, "BitBtn22");
    Panel7->hide();

    pmoverpanel1 = framePanel(this, QStringLiteral("pmoverpanel1"), kToolArea);
    const char* movers[] = {"Move Pixels Right",     "Move Pixels Left",       "Move Pixels Up",
                            "Move Pixels Down",      "Move Pixels Down Left",  "Move Pixels Down RIght",
                            "Move Pixels Up Left",   "Move Pixels Up Right"};
    const char* arrows[] = {"→", "←", "↑", "↓", "↙", "↘", "↖", "↗"};
    for (int m = 0; m < 8; ++m) {
        pm[m] = named(makeToolButton(pmoverpanel1, QString::fromUtf8(arrows[m]), tr(movers[m])),
                      QStringLiteral("pm%1").arg(m + 1));
        pm[m]->setGeometry(2 + (m % 4) * 30, 2 + (m / 4) * 24, 30, 24);
        connect(pm[m], &QToolButton::clicked, this, [this, m] { selectTool(101 + m); });
    }
    BitBtn44 = back(pmoverpanel1, "BitBtn44");
    pmoverpanel1->hide();

    Panel8 = framePanel(this, QStringLiteral("Panel8"), kToolArea);
    mixbut1 = named(makeToolButton(Panel8, tr("Mixing "), tr("Special Spray Paint")), QStringLiteral("mixbut1"));
    mixbut1->setGeometry(2, 2, 60, 24);
    connect(mixbut1, &QToolButton::clicked, this, [this] { selectSpray(true); });
    plainbut1 = named(makeToolButton(Panel8, tr("Plain"), tr("Solid Color Spray")), QStringLiteral("plainbut1"));
    plainbut1->setGeometry(2, 28, 60, 24);
    connect(plainbut1, &QToolButton::clicked, this, [this] { selectSpray(false); });
    Bitbtn27 = back(Panel8, "Bitbtn27");
    Panel8->hide();

    // Hidden until it is wanted.
    Panel9 = framePanel(this, QStringLiteral("Panel9"), QRect(0, 24, 127, 194));
    Panel9->hide();
    Memo1 = named(new QPlainTextEdit(Panel9), QStringLiteral("Memo1"));
    Memo1->setGeometry(2, 2, 123, 164);
    Memo1->setPlainText(kPatternHelp.join(QLatin1Char('\n')));
    BitBtn24 = named(makeToolButton(Panel9, tr("OK"), QString()), QStringLiteral("BitBtn24"));
    BitBtn24->setGeometry(2, 168, 50, 22);
    connect(BitBtn24, &QToolButton::clicked, this, &ToolsWindow::BitBtn24Click);
}

void ToolsWindow::showInstructions()
{
    Panel9->show();
    Panel9->raise();
}

void ToolsWindow::hideInstructions()
{
    Panel9->hide();
}

void ToolsWindow::startTemplateCapture()
{
    mainWindow->pastecap();
    Memo1->setPlainText(QStringList{QStringLiteral("Paste a template"), QStringLiteral("such as clipart"),
                                    QStringLiteral("or lines of TEXT"), QStringLiteral("onto the page."),
                                    QStringLiteral(" "), QStringLiteral("Then select OK"),
                                    QStringLiteral("to capture the"), QStringLiteral("area within the"),
                                    QStringLiteral("template")}
                            .join(QLatin1Char('\n')));
    showInstructions();
}

void ToolsWindow::BitBtn24Click()
{
    if (mainWindow->cappingpaste) {
        mainWindow->endcappingpaste();
        Memo1->setPlainText(kPatternHelp.join(QLatin1Char('\n')));
    }
    hideInstructions();
}

void ToolsWindow::showcfcb()
{
    colorbox::drawColorBox(Image1->bitmap(), forecolor, backcolor, brushstyle);
    Image1->update();
    if (mainWindow && mainWindow->Image12) {
        colorbox::drawColorBox(mainWindow->Image12->bitmap(), forecolor, backcolor, brushstyle);
        mainWindow->Image12->update();
    }
}

void ToolsWindow::drawlinwid()
{
    colorbox::drawPenWidthSample(paintbox1->bitmap(), penwidth);
    paintbox1->update();
    SpinEdit1->setValue(penwidth);
}

void ToolsWindow::do_colbox()
{
    showcfcb();
    drawlinwid();
}

void ToolsWindow::SpinEdit1Change(int value)
{
    if (value > 90) {
        SpinEdit1->setValue(90);
        return;
    }
    if (mainWindow && mainWindow->spinpen)
        mainWindow->spinpen->setValue(value);
    penwidth = strokewidth = value;
    if (mainWindow && mainWindow->pagetools)
        mainWindow->pagetools->canvas.setPenWidth(value);
    if (value > 0)
        drawlinwid();
}

void ToolsWindow::setPenWidthPreset(int width)
{
    penwidth = width;
    drawlinwid();
}

void ToolsWindow::show_pats()
{
    for (int n = 0; n < 16; ++n) {
        const QString file = programfolder + QStringLiteral("bin/b%1.bmp").arg(n + 1);
        if (QFileInfo::exists(file))
            Bp[n]->setBitmap(platform::readBmp(file));
    }
    update();
}

void ToolsWindow::draw_patternbox()
{
    QImage preview = platform::makeBitmap(9, 9);
    const QImage& pattern = patbox1->bitmap();
    if (!pattern.isNull())
        preview = platform::toPageBitmap(pattern.copy(8, 8, 9, 9));
    Image2->setBitmap(preview);
    patternmode = true;
    hatchmode = false;
}

void ToolsWindow::choosePattern(int number)
{
    const QWidget* thumb = Bp[number - 1];
    Shape1->move(thumb->x() - 2, thumb->y() - 2);
    const QString file = programfolder + QStringLiteral("bin/b%1.bmp").arg(number);
    if (QFileInfo::exists(file)) {
        const QImage pattern(file);
        if (!pattern.isNull())
            patbox1->setBitmap(pattern);
    }
    draw_patternbox();
}

void ToolsWindow::setBrushStyleButton(int style)
{
    brushstyle = style;
    showcfcb();
    hatchmode = true;
    patternmode = false;
    Panel3->hide();
}

void ToolsWindow::showgrad()
{
    const QSize size = Panel6->size();
    Image4->setBitmap(platform::makeBitmap(size.width(), size.height()));
    const QList<platform::TColor> colours = gradientColours();
    colorbox::drawGradientStrip(Image4->bitmap(), colours);
    Image4->update();
    if (mainWindow && mainWindow->imgrad) {
        if (mainWindow->imgrad->bitmap().size() != size)
            mainWindow->imgrad->setBitmap(platform::makeBitmap(size.width(), size.height()));
        colorbox::drawGradientStrip(mainWindow->imgrad->bitmap(), colours);
        mainWindow->imgrad->update();
    }
}

QList<platform::TColor> ToolsWindow::gradientColours() const
{
    QList<platform::TColor> colours;
    for (const QString& line : ListBox1->lines())
        colours.append(static_cast<platform::TColor>(line.trimmed().toLongLong()));
    return colours;
}

void ToolsWindow::colourBoxClicked(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    const bool inner = x > 15 && x < 30 && y > 10 && y < 20;
    if (!inner && !(x > 0 && x < 40 && y > 0 && y < 40))
        return;
    platform::TColor& target = inner ? forecolor : backcolor;
    ColorDialog1->setCurrentColor(platform::toQColor(target));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    target = platform::fromQColor(ColorDialog1->selectedColor());
    showcfcb();
}

void ToolsWindow::pickFromRibbon(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        backcolor = hovercolor;
    else if (button == Qt::LeftButton)
        forecolor = hovercolor;
    showcfcb();
    gradientStretch->setcolorstretch();
    showgrad();
    update();
}

bool ToolsWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint p = mouse->position().toPoint();
    if (type == QEvent::MouseMove) {
        if (watched == Image3)
            hovercolor = platform::fromQRgb(Image3->bitmap().pixel(
                std::clamp(p.x(), 0, Image3->bitmap().width() - 1),
                std::clamp(p.y(), 0, Image3->bitmap().height() - 1)));
        // A move over the ribbon that the ribbon leaves unused reaches its
        // frame panel as well: only the frame's own border is button face.
        else if (watched == Panel4 && !Image3->geometry().contains(p))
            hovercolor = platform::systemColor(platform::SystemColor::ButtonFace);
        return QWidget::eventFilter(watched, event);
    }
    if (watched == paintbox1) {
        const QImage& sample = paintbox1->bitmap();
        if (sample.rect().contains(p)) {
            const platform::TColor colour = platform::fromQRgb(sample.pixel(p));
            if (mouse->button() == Qt::LeftButton)
                forecolor = colour;
            else if (mouse->button() == Qt::RightButton)
                backcolor = colour;
            showcfcb();
        }
    } else if (watched == Image1) {
        colourBoxClicked(mouse->button(), p.x(), p.y());
    } else if (watched == Image3) {
        pickFromRibbon(mouse->button());
    } else if (watched == Panel6 || watched == Image4) {
        if (mainWindow)
            mainWindow->gradientColorManager();
    } else {
        for (int n = 0; n < 16; ++n)
            if (watched == Bp[n])
                choosePattern(n + 1);
    }
    return QWidget::eventFilter(watched, event);
}

void ToolsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    do_colbox();
}

void ToolsWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (drawingBox_)
        return;
    drawingBox_ = true;
    do_colbox();
    drawingBox_ = false;
}
