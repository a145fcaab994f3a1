/*
 * Builds the window for making animation frames and wires its controls to their handlers. The
 * constructor lays out the top row and the picture area itself and leaves the brush panel, the
 * film strip and the menus to three build methods. Their order counts, because each build method
 * creates members that the constructor then puts into a layout or starts. Buttons and menu entries
 * for the same task lead to the same methods, so undo, redo, load and save behave alike from both
 * places.
 */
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
#include "app/main_frame.h"
#include "app/updown.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "platform/clipplayer.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"
#include "platform/ui/escapekey.h"

using platform::ui::named;

namespace {

// The position in this list is the direction number used throughout: setDirection() receives it,
// both radio groups show the names in this order, and the arrow table looks up its hints by it. A
// change of order here must be carried into that table.
const QStringList kDirections = {QStringLiteral("Right"),     QStringLiteral("Left"),
                                 QStringLiteral("Down Right"), QStringLiteral("Up Right"),
                                 QStringLiteral("Down Left"),  QStringLiteral("Up Left"),
                                 QStringLiteral("Up"),         QStringLiteral("Down")};

} // namespace

// The four other windows come in as references to the caller's pointers, and the constructor's own
// code follows none of them. The menu handler for the image browser uses its pointer only when it
// is clicked.
FrameCreator::FrameCreator(MainFrame& frame, const QString& startFolder, InformationDialog* const& information,
                           ImageBrowser* const& browser, AnimationManager* const& manager,
                           JpegQualityDialog* const& jpegQuality, QWidget* parent)
    : QWidget(parent)
    , mainFrame_(frame)
    , informationDialog_(information)
    , imageBrowser_(browser)
    , animationManager_(manager)
    , jpegQualityDialog_(jpegQuality)
{
    setObjectName(QStringLiteral("frameCreator"));
    setWindowTitle(QStringLiteral("Use Cursor box or polygon to move parts of the image to make animation frames."));
    resize(900, 660);
    platform::setStayOnTop(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 4, 0);
    // Made empty here so that it can take its place in the layout; buildMenus() fills it near the
    // end.
    mainMenu = named(new QMenuBar(this), QStringLiteral("mainMenu"));
    column->setMenuBar(mainMenu);

    auto* top = new QHBoxLayout;
    column->addLayout(top);
    folderEdit = named(new QLineEdit(this), QStringLiteral("folderEdit"));
    folderEdit->setToolTip(QStringLiteral("Directory Path"));
    folderEdit->setMinimumWidth(160);
    // The box is often too narrow for a deep folder; its hint shows it whole.
    connect(folderEdit, &QLineEdit::textChanged, folderEdit, &QLineEdit::setToolTip);
    seriesNameEdit = named(new QLineEdit(this), QStringLiteral("seriesNameEdit"));
    seriesNameEdit->setToolTip(QStringLiteral("Image Frame Name"));
    // The row is crowded; the series name keeps room to be read.
    seriesNameEdit->setMinimumWidth(seriesNameEdit->fontMetrics().horizontalAdvance(QStringLiteral("MyAnimation00")));
    frameNumberEdit = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("frameNumberEdit"));
    frameNumberEdit->setMaximumWidth(60);
    frameNumberUpDown = named(new UpDown(frameNumberEdit, 10000, this), QStringLiteral("frameNumberUpDown"));
    frameNumberBox = named(new QSpinBox(this), QStringLiteral("frameNumberBox"));
    // The same upper bound as the arrows above are given, so the two need to be changed together.
    frameNumberBox->setRange(0, 10000);
    frameNumberBox->hide();
    previousFrameButton =
        speedButton(this, "previousFrameButton", QStringLiteral("<<"), QStringLiteral("Previous numbered file"));
    nextFrameButton = speedButton(this, "nextFrameButton", QStringLiteral(">>"), QStringLiteral("Next Numbered File"));
    saveFrameButton = speedButton(this, "saveFrameButton", QStringLiteral("Save Image Frame ..."), QStringLiteral("Save Image Frame ..."));
    openFrameButton = speedButton(this, "openFrameButton", QStringLiteral("Open Image Frame"), QStringLiteral("Open Image Frame"));
    undoButton = speedButton(this, "undoButton", QStringLiteral("Undo"), QStringLiteral("Undo"));
    redoButton = speedButton(this, "redoButton", QStringLiteral("Redo"), QStringLiteral("Redo"));
    // The window starts with nothing to undo. The two menu actions start disabled as well, in
    // buildMenus(), and a button has to be switched together with its action.
    undoButton->setEnabled(false);
    redoButton->setEnabled(false);
    // The three boxes say what they hold; a box alone says nothing.
    const auto caption = [this](const char* name, const QString& text, QWidget* buddy) {
        auto* label = named(new QLabel(text, this), QLatin1String(name));
        // The buddy link lets assistive tools announce the caption as the name of the box.
        label->setBuddy(buddy);
        return label;
    };
    top->addWidget(caption("folderEditLabel", tr("Folder:"), folderEdit));
    // Spare width is shared two to one between the folder and the series name; the other widgets
    // in the row have no stretch.
    top->addWidget(folderEdit, 2);
    top->addWidget(caption("seriesNameEditLabel", tr("Series name:"), seriesNameEdit));
    top->addWidget(seriesNameEdit, 1);
    top->addWidget(caption("frameNumberEditLabel", tr("Frame number:"), frameNumberEdit));
    for (QWidget* w : std::initializer_list<QWidget*>{frameNumberEdit, frameNumberUpDown, previousFrameButton,
                                                      nextFrameButton, saveFrameButton, openFrameButton, undoButton,
                                                      redoButton})
        top->addWidget(w);

    auto* middle = new QHBoxLayout;
    column->addLayout(middle, 1);
    // Creates cursorPanel, so it has to run before the next line puts that panel into the row.
    buildBrushPanel();
    middle->addWidget(cursorPanel);
    pictureScroller = named(new QScrollArea(this), QStringLiteral("pictureScroller"));
    pictureScroller->setMinimumSize(300, 200);
    // Needs no parent: the scroll area takes ownership in setWidget().
    auto* content = new QWidget;
    pictureScroller->setWidget(content);
    // The content keeps its own size instead of being fitted to the view, which is what lets a
    // large picture scroll.
    pictureScroller->setWidgetResizable(false);
    workingImage = named(new platform::ImageControl(content), QStringLiteral("workingImage"));
    // The outline and the piece share this parent, so their positions include this offset: point
    // (10, 10) of the image control lies at (34, 38) in the content.
    workingImage->move(24, 28);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    workingImage->setMouseTracking(true);
    workingImage->installEventFilter(this);
    // Created after the picture, so it is stacked above it, and the piece image lies above both.
    rectangleOutline = named(new QFrame(content), QStringLiteral("rectangleOutline"));
    rectangleOutline->setFrameShape(QFrame::Box);
    // Lets the mouse through to the picture below, whose events the filter watches; the piece
    // image needs the same.
    rectangleOutline->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Matches the starting value of the width and height boxes, whose signals were connected too
    // late to size the outline.
    rectangleOutline->resize(65, 65);
    rectangleOutline->hide();
    pieceImage = named(new platform::ImageControl(content), QStringLiteral("pieceImage"));
    pieceImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    pieceImage->hide();
    middle->addWidget(pictureScroller, 1);

    // Creates both filmStrip and slideTimer, which are used further down.
    buildFilmStrip();
    column->addWidget(filmStrip);
    statusBar = named(new QStatusBar(this), QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(false);
    column->addWidget(statusBar);

    handedPathLabel = named(new QLabel(QStringLiteral("transfer name"), this), QStringLiteral("handedPathLabel"));
    handedPathLabel->hide();
    buildMenus();

    // The textChanged connection already exists, so the hint takes over this path as well.
    folderEdit->setText(withSeparator(startFolder));
    // A blank picture of 300 by 200, so that there is one to work on before a file is opened.
    setPicture(platform::makeBitmap(300, 200));
    // Cleared after setPicture(), so the window starts with it false whatever that call did.
    moved = false;
    // The slide show's stop flag starts set, so the first tick stops the clock.
    slideTimer->start();

    // Fires on Enter or when the box loses the focus, not at each key, so a half-typed number is
    // not taken.
    connect(frameNumberEdit, &QLineEdit::editingFinished, this, &FrameCreator::takeFrameNumber);
    connect(previousFrameButton, &QToolButton::clicked, this, [this] { stepFrame(-1); });
    connect(nextFrameButton, &QToolButton::clicked, this, [this] { stepFrame(1); });
    connect(saveFrameButton, &QToolButton::clicked, this, &FrameCreator::saveFrame);
    connect(openFrameButton, &QToolButton::clicked, this, &FrameCreator::openFrame);
    connect(undoButton, &QToolButton::clicked, this, &FrameCreator::undo);
    connect(redoButton, &QToolButton::clicked, this, &FrameCreator::redo);
}

// Makes cursorPanel with all its controls and leaves it to the constructor to place it. It runs
// before rectangleOutline exists, so nothing in here may set off resizeShape while building.
void FrameCreator::buildBrushPanel()
{
    // The panel scrolls, so the window keeps a modest height on small screens.
    cursorPanel = named(new QFrame(this), QStringLiteral("cursorPanel"));
    // toggleCursorPanel() restores this same width, so the two numbers belong together.
    cursorPanel->setFixedWidth(177);
    auto* outer = new QVBoxLayout(cursorPanel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new QScrollArea(cursorPanel);
    // The inner widget is fitted to the width of the view, so only vertical scrolling is offered.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroller);
    auto* inner = new QWidget;
    scroller->setWidget(inner);
    auto* side = new QVBoxLayout(inner);
    side->setContentsMargins(2, 2, 2, 2);

    // cursorPanel is just the first parent: once added to the side layout, the group and the
    // controls below become children of the inner widget.
    auto* shapes = new QGroupBox(QStringLiteral("Tool Shape"), cursorPanel);
    auto* shapeRow = new QGridLayout(shapes);
    boxBrushButton = speedButton(shapes, "boxBrushButton", QStringLiteral("Box"),
                                 QStringLiteral("Click drag on image to make rectangle brush shape"));
    polyBrushButton = speedButton(shapes, "polyBrushButton", QStringLiteral("Poly"),
                                  QStringLiteral("Lay out points to outline brush shape - right click done"));
    blurBrushButton = speedButton(shapes, "blurBrushButton", QStringLiteral("Blur"),
                                  QStringLiteral("Lay out points to outline blur brush shape - right click done"));
    // Two radio buttons under one parent exclude each other without a button group.
    boxRadioButton = named(new QRadioButton(QStringLiteral("Box"), shapes), QStringLiteral("boxRadioButton"));
    polyRadioButton = named(new QRadioButton(QStringLiteral("Poly"), shapes), QStringLiteral("polyRadioButton"));
    shapeRow->addWidget(boxBrushButton, 0, 0);
    shapeRow->addWidget(polyBrushButton, 0, 1);
    shapeRow->addWidget(blurBrushButton, 0, 2);
    shapeRow->addWidget(boxRadioButton, 1, 0);
    shapeRow->addWidget(polyRadioButton, 1, 1);
    side->addWidget(shapes);

    // The arrows sit where they point: row by row, up left to down right.
    auto* arrows = new QGridLayout;
    // The second value is an index into kDirections, then come row and column in a 3 by 3 grid
    // whose middle stays empty. ToolButton4, for example, has direction 3, "Up Right", and sits in
    // row 0, column 2. From the sixth button on, name and direction do not run in step:
    // ToolButton6 stands for 7, ToolButton7 for 5 and ToolButton8 for 6.
    const struct {
        const char* name;
        int direction, row, col;
        const char* text;
    } buttons[] = {{"ToolButton1", 0, 1, 2, ">"}, {"ToolButton2", 1, 1, 0, "<"},  {"ToolButton3", 2, 2, 2, "\\"},
                   {"ToolButton4", 3, 0, 2, "/"}, {"ToolButton5", 4, 2, 0, "/"},  {"ToolButton7", 5, 0, 0, "\\"},
                   {"ToolButton8", 6, 0, 1, "^"}, {"ToolButton6", 7, 2, 1, "v"}};
    for (const auto& b : buttons) {
        QToolButton* button = speedButton(cursorPanel, b.name, QString::fromLatin1(b.text), kDirections[b.direction]);
        arrows->addWidget(button, b.row, b.col);
        // The direction is copied into the lambda, because b ends with the loop and the click
        // comes later.
        connect(button, &QToolButton::clicked, this, [this, d = b.direction] {
            undoCopy();
            setDirection(d);
        });
        directionButtons.append(button);
    }
    // Puts the list in the order of the names rather than of the table. An index into it is
    // therefore not a direction number: index 5 is ToolButton6, which means direction 7. Comparing
    // names as text works as long as the numbers have one digit.
    std::sort(directionButtons.begin(), directionButtons.end(),
              [](QToolButton* a, QToolButton* b) { return a->objectName() < b->objectName(); });
    side->addLayout(arrows);
    // Both groups are filled from kDirections, so an item index in either can be used directly as
    // a direction number.
    boxDirection = named(new platform::RadioGroup(QStringLiteral("Box direction"), kDirections, cursorPanel),
                         QStringLiteral("boxDirection"));
    polyDirection = named(new platform::RadioGroup(QStringLiteral("Poly direction"), kDirections, cursorPanel),
                          QStringLiteral("polyDirection"));
    boxDirection->setItemIndex(0);
    polyDirection->setItemIndex(0);
    // The two groups take turns in the same place in the panel; the one for the box is visible
    // first.
    polyDirection->hide();
    side->addWidget(boxDirection);
    side->addWidget(polyDirection);
    // The items run down the left side and then down the right: 0 is top left, 1 bottom left, 2
    // top right and 3 bottom right.
    pieceCorner = named(new platform::RadioGroup(QString(),
                                                 {QStringLiteral("Top Left"), QStringLiteral("Bottom Left"),
                                                  QStringLiteral("Top Right"), QStringLiteral("Bottom Right")},
                                                 cursorPanel),
                        QStringLiteral("pieceCorner"));
    pieceCorner->setToolTip(QStringLiteral("Arrow will be positioned in this corner"));
    pieceCorner->setItemIndex(0);
    side->addWidget(pieceCorner);
    cursorGrowthBox = named(new QComboBox(cursorPanel), QStringLiteral("cursorGrowthBox"));
    cursorGrowthBox->addItems({QStringLiteral("Normal Cursor"), QStringLiteral("Growing Cursor"),
                         QStringLiteral("Shrinking Cursor")});
    side->addWidget(cursorGrowthBox);
    auto* size = new QGridLayout;
    brushWidthBox = named(new QSpinBox(cursorPanel), QStringLiteral("brushWidthBox"));
    brushHeightBox = named(new QSpinBox(cursorPanel), QStringLiteral("brushHeightBox"));
    for (QSpinBox* box : {brushWidthBox, brushHeightBox}) {
        // The lower bound passes through resizeShape into brushWidth, brushHeight and the outline,
        // so a change made in these boxes cannot bring them below 2.
        box->setRange(2, 10000);
        // Has to stay ahead of the connections below: a change signalled now would resize an
        // outline that has not been made yet.
        box->setValue(65);
    }
    size->addWidget(new QLabel(QStringLiteral("Width"), cursorPanel), 0, 0);
    size->addWidget(brushWidthBox, 0, 1);
    size->addWidget(new QLabel(QStringLiteral("Height"), cursorPanel), 1, 0);
    size->addWidget(brushHeightBox, 1, 1);
    side->addLayout(size);
    showPanel = named(new QFrame(cursorPanel), QStringLiteral("showPanel"));
    auto* show = new QVBoxLayout(showPanel);
    show->setContentsMargins(0, 0, 0, 0);
    show->addWidget(new QLabel(QStringLiteral("Show"), showPanel));
    showPlayer = named(new platform::ClipPlayer(showPanel), QStringLiteral("showPlayer"));
    showPlayer->setMinimumHeight(60);
    show->addWidget(showPlayer);
    viewShowButton = speedButton(showPanel, "viewShowButton", QStringLiteral("View Show"));
    show->addWidget(viewShowButton);
    side->addWidget(showPanel);
    // Takes up the spare height, so the controls stay together at the top.
    side->addStretch(1);

    connect(boxBrushButton, &QToolButton::clicked, this, &FrameCreator::chooseBoxBrush);
    // The clicked signal comes from the user alone; setChecked() in code does not start a new
    // brush.
    connect(boxRadioButton, &QRadioButton::clicked, this, &FrameCreator::chooseBoxBrush);
    connect(polyBrushButton, &QToolButton::clicked, this, [this] { choosePolygonBrush(false); });
    connect(polyRadioButton, &QRadioButton::clicked, this, [this] { choosePolygonBrush(false); });
    connect(blurBrushButton, &QToolButton::clicked, this, [this] { choosePolygonBrush(true); });
    // Serves both boxes and reads both, so it does not matter which one changed.
    const auto resizeShape = [this] {
        brushWidth = brushWidthBox->value();
        brushHeight = brushHeightBox->value();
        rectangleOutline->resize(brushWidth, brushHeight);
    };
    connect(brushWidthBox, &QSpinBox::valueChanged, this, resizeShape);
    connect(brushHeightBox, &QSpinBox::valueChanged, this, resizeShape);
    connect(viewShowButton, &QToolButton::clicked, this, &FrameCreator::viewShow);
}

// Makes the five slots and the slide show controls. The three lists filled here run in parallel:
// index k in each of them is the same slot. Object names count from 1, so slot 0 has im1, lbl1 and
// chkpng1.
void FrameCreator::buildFilmStrip()
{
    filmStrip = named(new QFrame(this), QStringLiteral("filmStrip"));
    // toggleFilmStrip() restores this same height, so a change has to be made in both places.
    filmStrip->setFixedHeight(136);
    auto* row = new QHBoxLayout(filmStrip);
    row->setContentsMargins(2, 2, 2, 2);
    static const char* const plays[] = {"Play Frame one", "Play Frame two", "Play Frame three", "Play Frame four",
                                        "Play Frame five"};
    // The count goes with the number of captions in plays; a sixth slot would need a sixth
    // caption.
    for (int k = 0; k < 5; ++k) {
        auto* cell = new QVBoxLayout;
        auto* im = named(new platform::ImageControl(filmStrip), QStringLiteral("im%1").arg(k + 1));
        im->setFixedSize(100, 100);
        im->setBitmap(platform::makeBitmap(100, 100));
        // The same filter also watches the working picture, so eventFilter() has to go by the
        // watched object.
        im->installEventFilter(this);
        auto* lbl = named(new QLabel(filmStrip), QStringLiteral("lbl%1").arg(k + 1));
        // Hidden and left out of the cell's layout, so it takes no room in the strip.
        lbl->hide();
        auto* chk = named(new QCheckBox(QString::fromLatin1(plays[k]), filmStrip), QStringLiteral("chkpng%1").arg(k + 1));
        // Each slot starts marked for playing, until the user clears its box.
        chk->setChecked(true);
        cell->addWidget(im);
        cell->addWidget(chk);
        row->addLayout(cell);
        slotImages.append(im);
        slotFileLabels.append(lbl);
        slotPlayBoxes.append(chk);
    }
    auto* controls = new QGridLayout;
    loadFramesButton = speedButton(filmStrip, "loadFramesButton", QStringLiteral("Load Numbered Sequential Frames"));
    pingPongButton = speedButton(filmStrip, "pingPongButton", QStringLiteral("Ping Pong Frames"));
    stopButton = speedButton(filmStrip, "stopButton", QStringLiteral("Stop"), QStringLiteral("Stop the thumbnail or Slideshow process."));
    slideDelayBox = named(new QSpinBox(filmStrip), QStringLiteral("slideDelayBox"));
    slideDelayBox->setRange(0, 10000);
    slideDelayBox->setSingleStep(10);
    // The starting delay of 400 stands in three places, here, in the edit box and in the timer's
    // interval, and they have to agree.
    slideDelayBox->setValue(400);
    slideDelayBox->setToolTip(QStringLiteral("1000 one second 2000 two seconds"));
    slideDelayEdit = named(new QLineEdit(QStringLiteral("400"), filmStrip), QStringLiteral("slideDelayEdit"));
    slideDelayEdit->setMaximumWidth(60);
    slideDelayEdit->setToolTip(QStringLiteral("Slide delay in milliseconds (1000 is one second)"));
    slideDelayUpDown = named(new UpDown(slideDelayEdit, 10000, filmStrip), QStringLiteral("slideDelayUpDown"));
    controls->addWidget(loadFramesButton, 0, 0, 1, 3);
    controls->addWidget(pingPongButton, 1, 0);
    controls->addWidget(stopButton, 1, 1);
    controls->addWidget(slideDelayBox, 2, 0);
    controls->addWidget(slideDelayEdit, 2, 1);
    controls->addWidget(slideDelayUpDown, 2, 2);
    row->addLayout(controls);
    row->addStretch(1);

    // Belongs to the window and not to the strip, and is left stopped here; the constructor starts
    // it once everything else is built.
    slideTimer = named(new QTimer(this), QStringLiteral("slideTimer"));
    slideTimer->setInterval(400);
    connect(slideTimer, &QTimer::timeout, this, &FrameCreator::showNextSlide);
    connect(loadFramesButton, &QToolButton::clicked, this, &FrameCreator::loadFilmStrip);
    connect(pingPongButton, &QToolButton::clicked, this, &FrameCreator::startPingPong);
    connect(stopButton, &QToolButton::clicked, this, &FrameCreator::stopSlideShow);
    connect(slideDelayEdit, &QLineEdit::editingFinished, this, &FrameCreator::takeSlideDelay);
    // Box values from 0 to 9 become 10, while 400 stays 400. Only slideDelay changes here; the
    // timer's interval is left alone. The connection follows setValue(400), so that first value
    // does not pass through this handler.
    connect(slideDelayBox, &QSpinBox::valueChanged, this, [this](int value) { slideDelay = std::max(value, 10); });
}

// Fills the menu bar made by the constructor. The item helper creates, names and connects an
// action in one go, and returns it so that the few actions needed later can be kept. Its handler
// parameter is generic because each lambda has a type of its own.
void FrameCreator::buildMenus()
{
    const auto item = [this](QMenu* menu, const char* name, const char* text, auto handler) {
        QAction* action = menu->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        // With the window as context object, the connection ends when the window is destroyed.
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = mainMenu->addMenu(QStringLiteral("&File"));
    item(file, "LoadFile1", "&Load File", [this] { openFrame(); });
    item(file, "SaveFIle1", "&Save FIle", [this] { saveFrame(); });
    // Escape is tied to this action, so the key and the menu entry close the window in the same
    // way.
    platform::ui::triggerOnEscape(this, item(file, "Done1", "&Done", [this] { close(); }));
    QMenu* edit = mainMenu->addMenu(QStringLiteral("&Edit"));
    undoAction = item(edit, "undoAction", "&Undo", [this] { undo(); });
    redoAction = item(edit, "redoAction", "&Redo", [this] { redo(); });
    // Matches the two buttons in the top row, which the constructor also starts disabled.
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    item(edit, "Copy1", "&Copy", [this] { copyPicture(); });
    item(edit, "Paste1", "&Paste", [this] { pastePicture(); });
    // An action placed directly on the bar, without a menu under it, so one click toggles the
    // strip.
    QAction* film = mainMenu->addAction(QStringLiteral("&Film Strip"));
    film->setObjectName(QStringLiteral("FilmStrip1"));
    film->setStatusTip(QStringLiteral("Toggle Show or Hide the Film Strip"));
    connect(film, &QAction::triggered, this, &FrameCreator::toggleFilmStrip);
    QAction* cursor = mainMenu->addAction(QStringLiteral("Cursor Panel"));
    cursor->setObjectName(QStringLiteral("CursorPanel1"));
    cursor->setStatusTip(QStringLiteral("Show or Hide the Cursor Panel"));
    connect(cursor, &QAction::triggered, this, &FrameCreator::toggleCursorPanel);
    QMenu* other = mainMenu->addMenu(QStringLiteral("Other Areas"));
    item(other, "ImageBrowser1", "&Image Browser", [this] {
        // The other window is shown before this one closes: by default Qt quits the application
        // when its last visible window is closed. The entry for painting keeps the same order.
        imageBrowser_->show();
        close();
    });
    item(other, "Paint1", "&Paint", [this] {
        mainFrame_.frameWindow()->show();
        close();
    });
    // Unlike the two entries above, this one does not close the window itself and leaves the rest
    // to the method.
    item(other, "AnimatedGifMaker1", "&Animated Gif Maker", [this] { animatedGifMaker(); });
}

// Puts the name together anew at each call, so a changed series name counts at once. The result
// has no folder in front, and with an empty series name it is just what frameFileName() returns.
QString FrameCreator::frameName(int N) const
{
    return seriesNameEdit->text() + frameFileName(N);
}

// The height itself is the state, so no flag is needed: 136 becomes 1, and 1 becomes 136. The
// strip is squeezed to one pixel rather than hidden, so for Qt it still counts as visible.
void FrameCreator::toggleFilmStrip()
{
    filmStrip->setFixedHeight(filmStrip->height() > 1 ? 1 : 136);
}

// Works like the film strip's toggle, but on the width: 177 becomes 1, and 1 becomes 177 again.
// The layout gives the freed width to the picture area, which has the stretch in that row.
void FrameCreator::toggleCursorPanel()
{
    cursorPanel->setFixedWidth(cursorPanel->width() > 1 ? 1 : 177);
}
