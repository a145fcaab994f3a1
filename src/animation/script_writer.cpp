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

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* e = named(new QLineEdit(text, parent), QLatin1String(name));
    e->setToolTip(hint);
    e->setMinimumWidth(56);
    return e;
}

QLabel* pathLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(200);
    return label;
}

} // namespace

ScriptWriter::ScriptWriter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scriptWriter"));
    setWindowTitle(QStringLiteral("Script Writer - Position Foreground Images on a background set"));
    buildControls();
    buildHelpPanel();
    applyIcons(this);
    writeExample();
    rmemo1->document()->clearUndoRedoStacks();
    rmemo1->document()->setModified(false);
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
        list->setMinimumSize(220, 110);
        load = button(g, loadName, tr("Load List of files"));
        label = pathLabel(g, labelName, labelText);
        box = tickBox(g, boxName, tr("Write it into the frame"), true);
        inside->addWidget(list, 1);
        inside->addWidget(load);
        inside->addWidget(label);
        inside->addWidget(box);
        column->addWidget(g, 1);
    };
    group(tr("Backgrounds"), ListBox1, "ListBox1", BitBtn1, "BitBtn1", Label1, "Label1",
          tr("Select a Background file name by clicking in the box above"), CheckBox1, "CheckBox1");
    CheckBox7 = tickBox(side, "CheckBox7", tr("Increment Background"), false);
    column->addWidget(CheckBox7);
    group(tr("Foregrounds"), ListBox2, "ListBox2", BitBtn2, "BitBtn2", Label3, "Label3",
          tr("Select a Foreground file name by clicking in the box above"), CheckBox2, "CheckBox2");
    CheckBox6 = tickBox(side, "CheckBox6", tr("Increment Foreground"), false);
    column->addWidget(CheckBox6);

    connect(BitBtn1, &QPushButton::clicked, this, &ScriptWriter::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ScriptWriter::BitBtn2Click);
    connect(ListBox1, &QListWidget::itemClicked, this, &ScriptWriter::ListBox1Click);
    connect(ListBox2, &QListWidget::itemClicked, this, &ScriptWriter::ListBox2Click);
    return side;
}

QWidget* ScriptWriter::buildFrameSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto* place = new QGroupBox(tr("Foreground"), side);
    auto* grid = new QGridLayout(place);
    Edit5 = edit(place, "Edit5", QStringLiteral("0"), tr("Left Position"));
    Edit6 = edit(place, "Edit6", QStringLiteral("0"), tr("Top Position"));
    Edit3 = edit(place, "Edit3", QStringLiteral("100"), tr("Camera zoom in percent"));
    Edit4 = edit(place, "Edit4", QStringLiteral("100"),
                 tr("Reduce in 5% increments - change this value by 5's less than 100 not more than 100"));
    grid->addWidget(new QLabel(tr("Left Position"), place), 0, 0);
    grid->addWidget(Edit5, 0, 1);
    grid->addWidget(new QLabel(tr("Top Position"), place), 1, 0);
    grid->addWidget(Edit6, 1, 1);
    grid->addWidget(new QLabel(tr("Zoom %"), place), 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(new QLabel(tr("Density %"), place), 3, 0);
    grid->addWidget(Edit4, 3, 1);
    CheckBox8 = tickBox(place, "CheckBox8", tr("Write position, zoom and density"), true);
    grid->addWidget(CheckBox8, 4, 0, 1, 2);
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
    movementRow(0, ComboBox1, "ComboBox1",
                {tr("Center Stage"), tr("Move to Right"), tr("Move to Left"), tr("Move Up"), tr("Move Down"),
                 tr("Move UpLeft"), tr("Move DownLeft"), tr("Move UpRight"), tr("Move DownRight")},
                Edit1, "Edit1", UpDown1, "UpDown1", CheckBox3, "CheckBox3");
    movementRow(1, ComboBox2, "ComboBox2", {tr("Normal zoom"), tr("Zoom In"), tr("Zoom Out")}, Edit2, "Edit2",
                UpDown2, "UpDown2", CheckBox4, "CheckBox4");
    movementRow(2, ComboBox3, "ComboBox3", {tr("Normal Density"), tr("Fade IN"), tr("Fade Out")}, Edit7, "Edit7",
                UpDown3, "UpDown3", CheckBox5, "CheckBox5");
    column->addWidget(moves);

    BitBtn3 = button(side, "BitBtn3", tr("Add Above Frame to Script"));
    BitBtn11 = button(side, "BitBtn11", tr("Test Frame Positioning"));
    Button2 = button(side, "Button2", tr("C"), tr("Center Foreground on Background"));
    auto* test = new QHBoxLayout;
    test->addWidget(BitBtn11, 1);
    test->addWidget(Button2);
    column->addWidget(BitBtn3);
    column->addLayout(test);
    column->addStretch(1);

    connect(BitBtn3, &QPushButton::clicked, this, &ScriptWriter::BitBtn3Click);
    connect(BitBtn11, &QPushButton::clicked, this, &ScriptWriter::BitBtn11Click);
    connect(Button2, &QPushButton::clicked, this, &ScriptWriter::Button2Click);
    return side;
}

QWidget* ScriptWriter::buildScriptSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto* files = new QHBoxLayout;
    BitBtn6 = button(side, "BitBtn6", tr("New"));
    BitBtn5 = button(side, "BitBtn5", tr("Open Script"));
    BitBtn4 = button(side, "BitBtn4", tr("Save Script"));
    BitBtn7 = button(side, "BitBtn7", tr("Colorize"), tr("Colour the commands and comments"));
    Label9 = named(new QLabel(tr("eg:"), side), QStringLiteral("Label9"));
    Label9->setToolTip(tr("Show an example script"));
    Label9->setCursor(Qt::PointingHandCursor);
    Label9->installEventFilter(this);
    SpeedButton1 = named(new QToolButton(side), QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(tr("?"));
    SpeedButton1->setToolTip(tr("Help"));
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn6, BitBtn5, BitBtn4, BitBtn7, Label9})
        files->addWidget(w);
    files->addStretch(1);
    column->addLayout(files);

    rmemo1 = named(new platform::RichEdit(side), QStringLiteral("rmemo1"));
    QFont courier(QStringLiteral("Courier New"), 10);
    courier.setStyleHint(QFont::TypeWriter);
    rmemo1->setEditorFont(courier);
    rmemo1->setLineWrapMode(QTextEdit::NoWrap);
    rmemo1->setMinimumSize(320, 240);
    column->addWidget(rmemo1, 1);

    auto* steps = new QHBoxLayout;
    BitBtn13 = button(side, "BitBtn13", tr("Home"), tr("Interpret the first line"));
    BitBtn10 = button(side, "BitBtn10", tr("<<"), tr("Back to the frame's start"));
    BitBtn12 = button(side, "BitBtn12", tr(">>"), tr("Interpret the next line"));
    BitBtn10->setEnabled(false);
    BitBtn12->setEnabled(false);
    Label12 = named(new QLabel(tr("LINE:1"), side), QStringLiteral("Label12"));
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn13, BitBtn10, BitBtn12, Label12})
        steps->addWidget(w);
    steps->addStretch(1);
    column->addLayout(steps);
    Label14 = named(new QLabel(side), QStringLiteral("Label14"));
    Label14->setTextFormat(Qt::PlainText);
    Label14->setMinimumWidth(200);
    column->addWidget(Label14);

    // Help sits apart from "eg:", which would otherwise read as its caption.
    auto* close = new QHBoxLayout;
    BitBtn8 = button(side, "BitBtn8", tr("Done"));
    BitBtn9 = button(side, "BitBtn9", tr("Cancel"), tr("Clear the script and close"));
    close->addWidget(SpeedButton1);
    close->addStretch(1);
    close->addWidget(BitBtn8);
    close->addWidget(BitBtn9);
    column->addLayout(close);

    connect(BitBtn6, &QPushButton::clicked, this, &ScriptWriter::BitBtn6Click);
    connect(BitBtn5, &QPushButton::clicked, this, &ScriptWriter::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ScriptWriter::BitBtn4Click);
    connect(BitBtn7, &QPushButton::clicked, this, &ScriptWriter::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &ScriptWriter::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &ScriptWriter::BitBtn9Click);
    connect(BitBtn13, &QPushButton::clicked, this, &ScriptWriter::BitBtn13Click);
    connect(BitBtn10, &QPushButton::clicked, this, &ScriptWriter::BitBtn10Click);
    connect(BitBtn12, &QPushButton::clicked, this, &ScriptWriter::BitBtn12Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &ScriptWriter::SpeedButton1Click);
    connect(rmemo1, &QTextEdit::cursorPositionChanged, this, &ScriptWriter::UpdateCursorPos);
    return side;
}

void ScriptWriter::buildHelpPanel()
{
    Panel1 = named(new QFrame(this), QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setAutoFillBackground(true);
    auto* text = new QTextEdit(Panel1);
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
    Panel1Done = named(new QPushButton(tr("Done"), Panel1), QStringLiteral("Panel1Done"));
    auto* layout = new QVBoxLayout(Panel1);
    layout->addWidget(text, 1);
    layout->addWidget(Panel1Done, 0, Qt::AlignRight);
    Panel1->resize(420, 420);
    Panel1->move(8, 8);
    Panel1->hide();
    connect(Panel1Done, &QPushButton::clicked, Panel1, &QWidget::hide);
}

void ScriptWriter::SpeedButton1Click()
{
    Panel1->move(8, Panel1->y());
    Panel1->show();
    Panel1->raise();
}

bool ScriptWriter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label9
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label9Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
