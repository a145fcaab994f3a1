#include "animation/frame_creator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "animation/framename.h"
#include "app/framebuilding.h"
#include "app/main_window.h"
#include "app/updown.h"
#include "app/windows.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "platform/clipplayer.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"

using platform::ui::named;

namespace {

const QStringList kDirections = {QStringLiteral("Right"),     QStringLiteral("Left"),
                                 QStringLiteral("Down Right"), QStringLiteral("Up Right"),
                                 QStringLiteral("Down Left"),  QStringLiteral("Up Left"),
                                 QStringLiteral("Up"),         QStringLiteral("Down")};

} // namespace

FrameCreator::FrameCreator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameCreator"));
    setWindowTitle(QStringLiteral("Use Cursor box or polygon to move parts of the image to make animation frames."));
    resize(900, 660);
    platform::setStayOnTop(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 4, 0);
    MainMenu1 = named(new QMenuBar(this), QStringLiteral("MainMenu1"));
    column->setMenuBar(MainMenu1);

    auto* top = new QHBoxLayout;
    column->addLayout(top);
    targetdir = named(new QLineEdit(this), QStringLiteral("targetdir"));
    targetdir->setToolTip(QStringLiteral("Directory Path"));
    targetdir->setMinimumWidth(200);
    // The box is often too narrow for a deep folder; its hint shows it whole.
    connect(targetdir, &QLineEdit::textChanged, targetdir, &QLineEdit::setToolTip);
    Edit3 = named(new QLineEdit(this), QStringLiteral("Edit3"));
    Edit3->setToolTip(QStringLiteral("Image Frame Name"));
    Edit4 = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Edit4"));
    Edit4->setMaximumWidth(60);
    UpDown1 = named(new UpDown(Edit4, 10000, this), QStringLiteral("UpDown1"));
    SpinEdit7 = named(new QSpinBox(this), QStringLiteral("SpinEdit7"));
    SpinEdit7->setRange(0, 10000);
    SpinEdit7->hide();
    SpeedButton3 = speedButton(this, "SpeedButton3", QStringLiteral("<<"), QStringLiteral("Previous numbered file"));
    SpeedButton2 = speedButton(this, "SpeedButton2", QStringLiteral(">>"), QStringLiteral("Next Numbered File"));
    savbut = speedButton(this, "savbut", QStringLiteral("Save Image Frame ..."), QStringLiteral("Save Image Frame ..."));
    SpeedButton4 = speedButton(this, "SpeedButton4", QStringLiteral("Open Image Frame"), QStringLiteral("Open Image Frame"));
    undopaste1 = speedButton(this, "undopaste1", QStringLiteral("Undo"), QStringLiteral("Undo"));
    SpeedButton1 = speedButton(this, "SpeedButton1", QStringLiteral("Redo"), QStringLiteral("Redo"));
    undopaste1->setEnabled(false);
    SpeedButton1->setEnabled(false);
    // The three boxes say what they hold; a box alone says nothing.
    const auto caption = [this](const char* name, const QString& text, QWidget* buddy) {
        auto* label = named(new QLabel(text, this), QLatin1String(name));
        label->setBuddy(buddy);
        return label;
    };
    top->addWidget(caption("targetdirLabel", tr("Folder:"), targetdir));
    top->addWidget(targetdir, 2);
    top->addWidget(caption("Edit3Label", tr("Series name:"), Edit3));
    top->addWidget(Edit3, 1);
    top->addWidget(caption("Edit4Label", tr("Frame number:"), Edit4));
    for (QWidget* w : std::initializer_list<QWidget*>{Edit4, UpDown1, SpeedButton3, SpeedButton2, savbut, SpeedButton4,
                                                      undopaste1, SpeedButton1})
        top->addWidget(w);

    auto* middle = new QHBoxLayout;
    column->addLayout(middle, 1);
    buildBrushPanel();
    middle->addWidget(sidepanel);
    ScrollBox1 = named(new QScrollArea(this), QStringLiteral("ScrollBox1"));
    ScrollBox1->setMinimumSize(300, 200);
    auto* content = new QWidget;
    ScrollBox1->setWidget(content);
    ScrollBox1->setWidgetResizable(false);
    Image1 = named(new platform::ImageControl(content), QStringLiteral("Image1"));
    Image1->move(24, 28);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    Shape1 = named(new QFrame(content), QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->resize(65, 65);
    Shape1->hide();
    Image3 = named(new platform::ImageControl(content), QStringLiteral("Image3"));
    Image3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image3->hide();
    middle->addWidget(ScrollBox1, 1);

    buildFilmStrip();
    column->addWidget(filmpanel);
    StatusBar1 = named(new QStatusBar(this), QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    column->addWidget(StatusBar1);

    Label6 = named(new QLabel(QStringLiteral("transfer name"), this), QStringLiteral("Label6"));
    Label6->hide();
    buildMenus();

    // Frames go where the user was last looking for pictures until a
    // hand-over or an Open names another folder.
    targetdir->setText(withSeparator(imageBrowser->folderList->directory()));
    setPicture(platform::makeBitmap(300, 200));
    moved = false;
    // The slide show's stop flag starts set, so the first tick stops the clock.
    Timer2->start();

    connect(Edit4, &QLineEdit::editingFinished, this, &FrameCreator::Edit4Exit);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { stepFrame(-1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { stepFrame(1); });
    connect(savbut, &QToolButton::clicked, this, &FrameCreator::savbutClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &FrameCreator::openFrame);
    connect(undopaste1, &QToolButton::clicked, this, &FrameCreator::undopaste1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &FrameCreator::SpeedButton1Click);
}

void FrameCreator::buildBrushPanel()
{
    // The panel scrolls, so the window keeps a modest height on small screens.
    sidepanel = named(new QFrame(this), QStringLiteral("sidepanel"));
    sidepanel->setFixedWidth(177);
    auto* outer = new QVBoxLayout(sidepanel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new QScrollArea(sidepanel);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroller);
    auto* inner = new QWidget;
    scroller->setWidget(inner);
    auto* side = new QVBoxLayout(inner);
    side->setContentsMargins(2, 2, 2, 2);

    auto* shapes = new QGroupBox(QStringLiteral("Tool Shape"), sidepanel);
    auto* shapeRow = new QGridLayout(shapes);
    BitBtn1 = speedButton(shapes, "BitBtn1", QStringLiteral("Box"),
                          QStringLiteral("Click drag on image to make rectangle brush shape"));
    BitBtn2 = speedButton(shapes, "BitBtn2", QStringLiteral("Poly"),
                          QStringLiteral("Lay out points to outline brush shape - right click done"));
    BitBtn5 = speedButton(shapes, "BitBtn5", QStringLiteral("Blur"),
                          QStringLiteral("Lay out points to outline blur brush shape - right click done"));
    Rb1 = named(new QRadioButton(QStringLiteral("Box"), shapes), QStringLiteral("Rb1"));
    Rb2 = named(new QRadioButton(QStringLiteral("Poly"), shapes), QStringLiteral("Rb2"));
    shapeRow->addWidget(BitBtn1, 0, 0);
    shapeRow->addWidget(BitBtn2, 0, 1);
    shapeRow->addWidget(BitBtn5, 0, 2);
    shapeRow->addWidget(Rb1, 1, 0);
    shapeRow->addWidget(Rb2, 1, 1);
    side->addWidget(shapes);

    // The arrows sit where they point: row by row, up left to down right.
    auto* arrows = new QGridLayout;
    const struct {
        const char* name;
        int direction, row, col;
        const char* text;
    } buttons[] = {{"ToolButton1", 0, 1, 2, ">"}, {"ToolButton2", 1, 1, 0, "<"},  {"ToolButton3", 2, 2, 2, "\\"},
                   {"ToolButton4", 3, 0, 2, "/"}, {"ToolButton5", 4, 2, 0, "/"},  {"ToolButton7", 5, 0, 0, "\\"},
                   {"ToolButton8", 6, 0, 1, "^"}, {"ToolButton6", 7, 2, 1, "v"}};
    for (const auto& b : buttons) {
        QToolButton* button = speedButton(sidepanel, b.name, QString::fromLatin1(b.text), kDirections[b.direction]);
        arrows->addWidget(button, b.row, b.col);
        connect(button, &QToolButton::clicked, this, [this, d = b.direction] {
            undoCopy();
            setDirection(d);
        });
        ToolButtons.append(button);
    }
    std::sort(ToolButtons.begin(), ToolButtons.end(),
              [](QToolButton* a, QToolButton* b) { return a->objectName() < b->objectName(); });
    side->addLayout(arrows);
    Rg1 = named(new platform::RadioGroup(QStringLiteral("Box direction"), kDirections, sidepanel), QStringLiteral("Rg1"));
    Rg2 = named(new platform::RadioGroup(QStringLiteral("Poly direction"), kDirections, sidepanel), QStringLiteral("Rg2"));
    Rg1->setItemIndex(0);
    Rg2->setItemIndex(0);
    Rg2->hide();
    side->addWidget(Rg1);
    side->addWidget(Rg2);
    RgCurPos = named(new platform::RadioGroup(QString(),
                                              {QStringLiteral("Top Left"), QStringLiteral("Bottom Left"),
                                               QStringLiteral("Top Right"), QStringLiteral("Bottom Right")},
                                              sidepanel),
                     QStringLiteral("RgCurPos"));
    RgCurPos->setToolTip(QStringLiteral("Arrow will be positioned in this corner"));
    RgCurPos->setItemIndex(0);
    side->addWidget(RgCurPos);
    ComboBox1 = named(new QComboBox(sidepanel), QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Normal Cursor"), QStringLiteral("Growing Cursor"),
                         QStringLiteral("Shrinking Cursor")});
    side->addWidget(ComboBox1);
    auto* size = new QGridLayout;
    SpinEdit1 = named(new QSpinBox(sidepanel), QStringLiteral("SpinEdit1"));
    SpinEdit2 = named(new QSpinBox(sidepanel), QStringLiteral("SpinEdit2"));
    for (QSpinBox* box : {SpinEdit1, SpinEdit2}) {
        box->setRange(2, 10000);
        box->setValue(65);
    }
    size->addWidget(new QLabel(QStringLiteral("Width"), sidepanel), 0, 0);
    size->addWidget(SpinEdit1, 0, 1);
    size->addWidget(new QLabel(QStringLiteral("Height"), sidepanel), 1, 0);
    size->addWidget(SpinEdit2, 1, 1);
    side->addLayout(size);
    Panel5 = named(new QFrame(sidepanel), QStringLiteral("Panel5"));
    auto* show = new QVBoxLayout(Panel5);
    show->setContentsMargins(0, 0, 0, 0);
    show->addWidget(new QLabel(QStringLiteral("Show"), Panel5));
    Animate1 = named(new platform::ClipPlayer(Panel5), QStringLiteral("Animate1"));
    Animate1->setMinimumHeight(60);
    show->addWidget(Animate1);
    SpeedButton5 = speedButton(Panel5, "SpeedButton5", QStringLiteral("View Show"));
    show->addWidget(SpeedButton5);
    side->addWidget(Panel5);
    side->addStretch(1);

    connect(BitBtn1, &QToolButton::clicked, this, &FrameCreator::BitBtn1Click);
    connect(Rb1, &QRadioButton::clicked, this, &FrameCreator::BitBtn1Click);
    connect(BitBtn2, &QToolButton::clicked, this, [this] { polygonClick(false); });
    connect(Rb2, &QRadioButton::clicked, this, [this] { polygonClick(false); });
    connect(BitBtn5, &QToolButton::clicked, this, [this] { polygonClick(true); });
    const auto resizeShape = [this] {
        brushWidth = SpinEdit1->value();
        brushHeight = SpinEdit2->value();
        Shape1->resize(brushWidth, brushHeight);
    };
    connect(SpinEdit1, &QSpinBox::valueChanged, this, resizeShape);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, resizeShape);
    connect(SpeedButton5, &QToolButton::clicked, this, &FrameCreator::SpeedButton5Click);
}

void FrameCreator::buildFilmStrip()
{
    filmpanel = named(new QFrame(this), QStringLiteral("filmpanel"));
    filmpanel->setFixedHeight(136);
    auto* row = new QHBoxLayout(filmpanel);
    row->setContentsMargins(2, 2, 2, 2);
    static const char* const plays[] = {"Play Frame one", "Play Frame two", "Play Frame three", "Play Frame four",
                                        "Play Frame five"};
    for (int k = 0; k < 5; ++k) {
        auto* cell = new QVBoxLayout;
        auto* im = named(new platform::ImageControl(filmpanel), QStringLiteral("im%1").arg(k + 1));
        im->setFixedSize(100, 100);
        im->setBitmap(platform::makeBitmap(100, 100));
        im->installEventFilter(this);
        auto* lbl = named(new QLabel(filmpanel), QStringLiteral("lbl%1").arg(k + 1));
        lbl->hide();
        auto* chk = named(new QCheckBox(QString::fromLatin1(plays[k]), filmpanel), QStringLiteral("chkpng%1").arg(k + 1));
        chk->setChecked(true);
        cell->addWidget(im);
        cell->addWidget(chk);
        row->addLayout(cell);
        ims.append(im);
        lbls.append(lbl);
        chkpngs.append(chk);
    }
    auto* controls = new QGridLayout;
    BitBtn6 = speedButton(filmpanel, "BitBtn6", QStringLiteral("Load Numbered Sequential Frames"));
    Button1 = speedButton(filmpanel, "Button1", QStringLiteral("Ping Pong Frames"));
    butstop = speedButton(filmpanel, "butstop", QStringLiteral("Stop"), QStringLiteral("Stop the thumbnail or Slideshow process."));
    SpinEdit3 = named(new QSpinBox(filmpanel), QStringLiteral("SpinEdit3"));
    SpinEdit3->setRange(0, 10000);
    SpinEdit3->setSingleStep(10);
    SpinEdit3->setValue(400);
    SpinEdit3->setToolTip(QStringLiteral("1000 one second 2000 two seconds"));
    Edit2 = named(new QLineEdit(QStringLiteral("400"), filmpanel), QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(60);
    UpDown2 = named(new UpDown(Edit2, 10000, filmpanel), QStringLiteral("UpDown2"));
    controls->addWidget(BitBtn6, 0, 0, 1, 3);
    controls->addWidget(Button1, 1, 0);
    controls->addWidget(butstop, 1, 1);
    controls->addWidget(SpinEdit3, 2, 0);
    controls->addWidget(Edit2, 2, 1);
    controls->addWidget(UpDown2, 2, 2);
    row->addLayout(controls);
    row->addStretch(1);

    Timer2 = named(new QTimer(this), QStringLiteral("Timer2"));
    Timer2->setInterval(400);
    connect(Timer2, &QTimer::timeout, this, &FrameCreator::Timer2Timer);
    connect(BitBtn6, &QToolButton::clicked, this, &FrameCreator::do_film);
    connect(Button1, &QToolButton::clicked, this, &FrameCreator::Button1Click);
    connect(butstop, &QToolButton::clicked, this, &FrameCreator::butstopClick);
    connect(Edit2, &QLineEdit::editingFinished, this, &FrameCreator::Edit2Exit);
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int value) { slidedelay = std::max(value, 10); });
}

void FrameCreator::buildMenus()
{
    const auto item = [this](QMenu* menu, const char* name, const char* text, auto handler) {
        QAction* action = menu->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
    item(file, "LoadFile1", "&Load File", [this] { openFrame(); });
    item(file, "SaveFIle1", "&Save FIle", [this] { savbutClick(); });
    item(file, "Done1", "&Done", [this] { close(); });
    QMenu* edit = MainMenu1->addMenu(QStringLiteral("&Edit"));
    Undo1 = item(edit, "Undo1", "&Undo", [this] { undopaste1Click(); });
    Redo1 = item(edit, "Redo1", "&Redo", [this] { SpeedButton1Click(); });
    Undo1->setEnabled(false);
    Redo1->setEnabled(false);
    item(edit, "Copy1", "&Copy", [this] { copyPicture(); });
    item(edit, "Paste1", "&Paste", [this] { pastePicture(); });
    QAction* film = MainMenu1->addAction(QStringLiteral("&Film Strip"));
    film->setObjectName(QStringLiteral("FilmStrip1"));
    film->setStatusTip(QStringLiteral("Toggle Show or Hide the Film Strip"));
    connect(film, &QAction::triggered, this, &FrameCreator::toggleFilmStrip);
    QAction* cursor = MainMenu1->addAction(QStringLiteral("Cursor Panel"));
    cursor->setObjectName(QStringLiteral("CursorPanel1"));
    cursor->setStatusTip(QStringLiteral("Show or Hide the Cursor Panel"));
    connect(cursor, &QAction::triggered, this, &FrameCreator::toggleCursorPanel);
    QMenu* other = MainMenu1->addMenu(QStringLiteral("Other Areas"));
    item(other, "ImageBrowser1", "&Image Browser", [this] {
        imageBrowser->show();
        close();
    });
    item(other, "Paint1", "&Paint", [this] {
        mainWindow->show();
        close();
    });
    item(other, "AnimatedGifMaker1", "&Animated Gif Maker", [this] { animatedGifMaker(); });
}

QString FrameCreator::getzmname(int N) const
{
    return Edit3->text() + frameFileName(N);
}

void FrameCreator::toggleFilmStrip()
{
    filmpanel->setFixedHeight(filmpanel->height() > 1 ? 1 : 136);
}

void FrameCreator::toggleCursorPanel()
{
    sidepanel->setFixedWidth(sidepanel->width() > 1 ? 1 : 177);
}
