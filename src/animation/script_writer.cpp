/*
 * Builds the window in which frame scripts are written and stepped through, and connects its
 * controls to the methods that do the work. Three builders each make one column and fill the
 * member pointers, a help panel is laid over them, and only then is the example script written,
 * because it needs the editor. The widgets themselves hold the current frame: frameFromControls
 * reads it from their texts, ticks and colours, and showFrame writes it back. The starting texts,
 * ticks and item orders set here are therefore the first frame's data as well as its looks.
 */
#include "animation/script_writer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "app/updown.h"
#include "platform/richtext/richedit.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* b = named(new QPushButton(text, parent), QLatin1String(name));
    b->setToolTip(hint);
    return b;
}

QCheckBox* tickBox(QWidget* parent, const char* name, const QString& text, bool ticked)
{
    auto* box = named(new QCheckBox(text, parent), QLatin1String(name));
    box->setChecked(ticked);
    return box;
}

// No validator is attached: the box accepts any text and frameFromControls passes it on as a
// string, so whoever turns it into a number must cope with empty or odd input.
QLineEdit* edit(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* e = named(new QLineEdit(text, parent), QLatin1String(name));
    e->setToolTip(hint);
    e->setMinimumWidth(56);
    return e;
}

// Shows a path and also stores it, since frameFromControls reads the text back as the file to use.
// The text must therefore not be shortened, quoted or otherwise dressed up for display.
QLabel* pathLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(200);
    return label;
}

} // namespace

// The preview, browser and manager come as references to the caller's pointers, not as copies. The
// caller may create or replace those windows later and the new value is seen here at once. In
// return the pointer variables must outlive this window, and a temporary must not be passed for
// them.
ScriptWriter::ScriptWriter(MainFrame& frame, PreviewWindow* const& preview, ImageBrowser* const& browser,
                           AnimationManager* const& manager, QWidget* parent)
    : QWidget(parent)
    , mainFrame_(frame)
    , previewWindow_(preview)
    , imageBrowser_(browser)
    , animationManager_(manager)
{
    setObjectName(QStringLiteral("scriptWriter"));
    setWindowTitle(QStringLiteral("Script Writer - Position Foreground Images on a background set"));
    buildControls();
    buildHelpPanel();
    applyIcons(this);
    writeExample();
    // Writing the example counts as an edit. Dropping the undo history keeps undo from taking the
    // example away again, and clearing the modified flag keeps an untouched example from passing
    // for a changed script.
    scriptEdit->document()->clearUndoRedoStacks();
    scriptEdit->document()->setModified(false);
    resize(1060, 680);
    platform::centreOnScreen(this);
}

void ScriptWriter::buildControls()
{
    auto* row = new QHBoxLayout(this);
    row->addWidget(buildFilesSide());
    row->addWidget(buildFrameSide());
    row->addWidget(buildScriptSide(), 1);
}

// Both file groups come from one lambda that takes the member pointers by reference and fills
// them. The connections at the end must stay below the two calls, because until then the pointers
// are null.
QWidget* ScriptWriter::buildFilesSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    const auto group = [&](const QString& title, QListWidget*& list, const char* listName, QPushButton*& load,
                           const char* loadName, QLabel*& label, const char* labelName, const QString& labelText,
                           QCheckBox*& box, const char* boxName) {
        auto* g = new QGroupBox(title, side);
        auto* inside = new QVBoxLayout(g);
        list = named(new QListWidget(g), QLatin1String(listName));
        // The lists take the height the wrapped paths leave them, so the
        // window fits below the main window's tool bar.
        list->setMinimumSize(220, 80);
        // Ignored makes the layout disregard the list's own preferred height, so the minimum of 80
        // pixels and the stretch factor given below decide how tall it is.
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        load = button(g, loadName, tr("Load List of files"));
        label = pathLabel(g, labelName, labelText);
        box = tickBox(g, boxName, tr("Write it into the frame"), true);
        inside->addWidget(list, 1);
        inside->addWidget(load);
        inside->addWidget(label);
        inside->addWidget(box);
        column->addWidget(g, 1);
    };
    // Until a file is picked the label holds this prompt, and frameFromControls takes it for the
    // background path. The isFile tests before drawing pass over it because it names no file.
    group(tr("Backgrounds"), backgroundList, "backgroundList", loadBackgroundsButton, "loadBackgroundsButton",
          backgroundPathLabel, "backgroundPathLabel", tr("Select a Background file name by clicking in the box above"),
          writeBackgroundCheck, "writeBackgroundCheck");
    incrementBackgroundCheck = tickBox(side, "incrementBackgroundCheck", tr("Increment Background"), false);
    column->addWidget(incrementBackgroundCheck);
    group(tr("Foregrounds"), foregroundList, "foregroundList", loadForegroundsButton, "loadForegroundsButton",
          foregroundPathLabel, "foregroundPathLabel", tr("Select a Foreground file name by clicking in the box above"),
          writeForegroundCheck, "writeForegroundCheck");
    incrementForegroundCheck = tickBox(side, "incrementForegroundCheck", tr("Increment Foreground"), false);
    column->addWidget(incrementForegroundCheck);

    connect(loadBackgroundsButton, &QPushButton::clicked, this, &ScriptWriter::loadBackgrounds);
    connect(loadForegroundsButton, &QPushButton::clicked, this, &ScriptWriter::loadForegrounds);
    // itemClicked answers to the mouse; moving through the list with the arrow keys or setting the
    // row from code does not fire it. The slot takes no item, so it has to find out from the list
    // which one is meant.
    connect(backgroundList, &QListWidget::itemClicked, this, &ScriptWriter::chooseBackground);
    connect(foregroundList, &QListWidget::itemClicked, this, &ScriptWriter::chooseForeground);
    return side;
}

// The fields, lists and ticks made here have partners in ScriptFrame. A control added to this
// column needs the same addition in frameFromControls and showFrame, or its value neither reaches
// the frame nor comes back from it.
QWidget* ScriptWriter::buildFrameSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto* place = new QGroupBox(tr("Foreground"), side);
    auto* grid = new QGridLayout(place);
    leftEdit = edit(place, "leftEdit", QStringLiteral("0"), tr("Left Position"));
    topEdit = edit(place, "topEdit", QStringLiteral("0"), tr("Top Position"));
    zoomEdit = edit(place, "zoomEdit", QStringLiteral("100"), tr("Camera zoom in percent"));
    densityEdit = edit(place, "densityEdit", QStringLiteral("100"),
                 tr("Reduce in 5% increments - change this value by 5's less than 100 not more than 100"));
    grid->addWidget(new QLabel(tr("Left Position"), place), 0, 0);
    grid->addWidget(leftEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Top Position"), place), 1, 0);
    grid->addWidget(topEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Zoom %"), place), 2, 0);
    grid->addWidget(zoomEdit, 2, 1);
    grid->addWidget(new QLabel(tr("Density %"), place), 3, 0);
    grid->addWidget(densityEdit, 3, 1);
    writePositionCheck = tickBox(place, "writePositionCheck", tr("Write position, zoom and density"), true);
    grid->addWidget(writePositionCheck, 4, 0, 1, 2);
    column->addWidget(place);

    auto* moves = new QGroupBox(tr("Movements and steps"), side);
    auto* moveGrid = new QGridLayout(moves);
    const auto movementRow = [&](int r, QComboBox*& combo, const char* comboName, const QStringList& items,
                                 QLineEdit*& step, const char* stepName, UpDown*& arrows, const char* arrowsName,
                                 QCheckBox*& box, const char* boxName) {
        combo = named(new QComboBox(moves), QLatin1String(comboName));
        combo->addItems(items);
        step = edit(moves, stepName, QStringLiteral("0"), tr("Step"));
        arrows = named(new UpDown(step, 10000, moves), QLatin1String(arrowsName));
        box = tickBox(moves, boxName, QString(), true);
        box->setToolTip(tr("Write this movement into the frame"));
        moveGrid->addWidget(combo, r, 0);
        moveGrid->addWidget(step, r, 1);
        moveGrid->addWidget(arrows, r, 2);
        moveGrid->addWidget(box, r, 3);
    };
    // The order of the items is part of the data: frameFromControls casts the row number to
    // Movement and showFrame turns the value back into a row. Row 2, "Move to Left", is thus kept
    // as Movement(2), and a new entry must take the same place in the list and in the enumeration.
    // The zoom and density lists below follow the same rule.
    movementRow(0, movementCombo, "movementCombo",
                {tr("Center Stage"), tr("Move to Right"), tr("Move to Left"), tr("Move Up"), tr("Move Down"),
                 tr("Move UpLeft"), tr("Move DownLeft"), tr("Move UpRight"), tr("Move DownRight")},
                movementStepEdit, "movementStepEdit", movementStepArrows, "movementStepArrows", writeMovementCheck,
                "writeMovementCheck");
    movementRow(1, zoomMovementCombo, "zoomMovementCombo", {tr("Normal zoom"), tr("Zoom In"), tr("Zoom Out")},
                zoomStepEdit, "zoomStepEdit", zoomStepArrows, "zoomStepArrows", writeZoomMovementCheck,
                "writeZoomMovementCheck");
    movementRow(2, densityMovementCombo, "densityMovementCombo",
                {tr("Normal Density"), tr("Fade IN"), tr("Fade Out")}, densityStepEdit, "densityStepEdit",
                densityStepArrows, "densityStepArrows", writeDensityMovementCheck, "writeDensityMovementCheck");
    column->addWidget(moves);

    addFrameButton = button(side, "addFrameButton", tr("Add Above Frame to Script"));
    testFrameButton = button(side, "testFrameButton", tr("Test Frame Positioning"));
    centreButton = button(side, "centreButton", tr("C"), tr("Center Foreground on Background"));
    auto* test = new QHBoxLayout;
    test->addWidget(testFrameButton, 1);
    test->addWidget(centreButton);
    column->addWidget(addFrameButton);
    column->addLayout(test);
    column->addStretch(1);

    connect(addFrameButton, &QPushButton::clicked, this, &ScriptWriter::addFrameToScript);
    connect(testFrameButton, &QPushButton::clicked, this, &ScriptWriter::testFramePositioning);
    connect(centreButton, &QPushButton::clicked, this, &ScriptWriter::centreForeground);
    return side;
}

QWidget* ScriptWriter::buildScriptSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto* files = new QHBoxLayout;
    newButton = button(side, "newButton", tr("New"));
    openScriptButton = button(side, "openScriptButton", tr("Open Script"));
    saveScriptButton = button(side, "saveScriptButton", tr("Save Script"));
    colorizeButton = button(side, "colorizeButton", tr("Colorize"), tr("Colour the commands and comments"));
    exampleLabel = named(new QLabel(tr("eg:"), side), QStringLiteral("exampleLabel"));
    exampleLabel->setToolTip(tr("Show an example script"));
    exampleLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the window watches the label's events and eventFilter
    // turns a left press into showExample.
    exampleLabel->installEventFilter(this);
    helpButton = named(new QToolButton(side), QStringLiteral("helpButton"));
    helpButton->setText(tr("?"));
    helpButton->setToolTip(tr("Help"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{newButton, openScriptButton, saveScriptButton, colorizeButton, exampleLabel})
        files->addWidget(w);
    files->addStretch(1);
    column->addLayout(files);

    scriptEdit = named(new platform::RichEdit(side), QStringLiteral("scriptEdit"));
    QFont courier(QStringLiteral("Courier New"), 10);
    courier.setStyleHint(QFont::TypeWriter);
    scriptEdit->setEditorFont(courier);
    // Without wrapping, a script line takes one row on screen, which matches the stepping: it
    // counts lines of the text, not rows made by the window's width.
    scriptEdit->setLineWrapMode(QTextEdit::NoWrap);
    scriptEdit->setMinimumSize(320, 240);
    column->addWidget(scriptEdit, 1);

    auto* steps = new QHBoxLayout;
    homeButton = button(side, "homeButton", tr("Home"), tr("Interpret the first line"));
    frameStartButton = button(side, "frameStartButton", tr("<<"), tr("Back to the frame's start"));
    nextLineButton = button(side, "nextLineButton", tr(">>"), tr("Interpret the next line"));
    // Both stay off until goHome has put the stepping on the first line, the known place from
    // which they count.
    frameStartButton->setEnabled(false);
    nextLineButton->setEnabled(false);
    caretLineLabel = named(new QLabel(tr("LINE:1"), side), QStringLiteral("caretLineLabel"));
    for (QWidget* w : std::initializer_list<QWidget*>{homeButton, frameStartButton, nextLineButton, caretLineLabel})
        steps->addWidget(w);
    steps->addStretch(1);
    column->addLayout(steps);
    // More than a display: interpret takes the script line from this label's text. Whoever steps
    // must set it before interpreting, and nothing may shorten or decorate it.
    currentLineLabel = named(new QLabel(side), QStringLiteral("currentLineLabel"));
    currentLineLabel->setTextFormat(Qt::PlainText);
    currentLineLabel->setMinimumWidth(200);
    column->addWidget(currentLineLabel);

    // Help sits apart from "eg:", which would otherwise read as its caption.
    auto* close = new QHBoxLayout;
    doneButton = button(side, "doneButton", tr("Done"));
    cancelButton = button(side, "cancelButton", tr("Cancel"), tr("Clear the script and close"));
    close->addWidget(helpButton);
    close->addStretch(1);
    close->addWidget(doneButton);
    close->addWidget(cancelButton);
    column->addLayout(close);

    connect(newButton, &QPushButton::clicked, this, &ScriptWriter::newScript);
    connect(openScriptButton, &QPushButton::clicked, this, &ScriptWriter::openScript);
    connect(saveScriptButton, &QPushButton::clicked, this, &ScriptWriter::save);
    connect(colorizeButton, &QPushButton::clicked, this, &ScriptWriter::colorize);
    connect(doneButton, &QPushButton::clicked, this, &ScriptWriter::done);
    connect(cancelButton, &QPushButton::clicked, this, &ScriptWriter::cancel);
    connect(homeButton, &QPushButton::clicked, this, &ScriptWriter::goHome);
    connect(frameStartButton, &QPushButton::clicked, this, &ScriptWriter::backToFrameStart);
    connect(nextLineButton, &QPushButton::clicked, this, &ScriptWriter::interpretNextLine);
    connect(helpButton, &QToolButton::clicked, this, &ScriptWriter::showHelp);
    // Connected when caretLineLabel already exists, because showCaretLine writes to it without
    // testing the pointer.
    connect(scriptEdit, &QTextEdit::cursorPositionChanged, this, &ScriptWriter::showCaretLine);
    return side;
}

// The panel is a child of the window but in none of its layouts, so it floats over the columns
// with the size and place given here and does not push them aside.
void ScriptWriter::buildHelpPanel()
{
    helpPanel = named(new QFrame(this), QStringLiteral("helpPanel"));
    helpPanel->setFrameShape(QFrame::Panel);
    // A child widget paints no background of its own by default, and the controls underneath would
    // show through.
    helpPanel->setAutoFillBackground(true);
    auto* text = new QTextEdit(helpPanel);
    text->setReadOnly(true);
    text->setPlainText(tr(
        "Foreground images are transparent. Pure White is the transparent color.\n\n"
        "A script is a list of frames. Each frame starts with a line \"-FRAME START\" and ends with "
        "\"-FRAME END\". Lines that start with \"-\" are commands, written as the key, a colon and the "
        "value, such as \"-Background:\" and a bitmap file. Any other line is a comment; write notes "
        "in braces, \"{like this}\".\n\n"
        "To write a frame: load lists of background and foreground bitmaps (play lists made in the "
        "Animation Manager), click a file in each list, set the foreground's position, the camera zoom "
        "and the density, choose the movements and their steps and click \"Add Above Frame to Script\". "
        "Tick \"Increment Background\" or \"Increment Foreground\" to move on to the next file after "
        "each frame.\n\n"
        "Zoom is in percent (100 is the picture's own size) and keeps the foreground's centre. A density "
        "below 100 fades the foreground into the background; change it in steps of 5. Center Stage "
        "centres the foreground on the background.\n\n"
        "\"Home\" interprets the first line, \">>\" the next one, and \"<<\" goes back to the start of "
        "the frame. \"Test Frame Positioning\" draws the frame as the controls stand; \"C\" centres the "
        "foreground at full size and density. Frames are drawn in the Preview window."));
    helpDoneButton = named(new QPushButton(tr("Done"), helpPanel), QStringLiteral("helpDoneButton"));
    auto* layout = new QVBoxLayout(helpPanel);
    layout->addWidget(text, 1);
    layout->addWidget(helpDoneButton, 0, Qt::AlignRight);
    helpPanel->resize(420, 420);
    helpPanel->move(8, 8);
    // Hidden explicitly, as a child would otherwise appear together with the window when that is
    // shown.
    helpPanel->hide();
    connect(helpDoneButton, &QPushButton::clicked, helpPanel, &QWidget::hide);
}

void ScriptWriter::showHelp()
{
    helpPanel->move(8, helpPanel->y());
    helpPanel->show();
    helpPanel->raise();
}

// A quick second click arrives as a double-click event in place of a second press, so both types
// are tested and neither click is lost. The type test must stay in front of the cast, because only
// mouse events may be treated as QMouseEvent.
bool ScriptWriter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == exampleLabel
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showExample();
        // True ends the event here, so the label does not handle it as well; whatever is not a
        // left click on the label goes on to the base class.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
