// The rich-text pane under the page: its tool bar, ruler, editor and status
// bar, and how the tool bar follows the selection.
#include "app/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/flowlayout.h"
#include "platform/ui/named.h"
#include "text/rulergeometry.h"
#include "text/rulerwidgets.h"
#include "text/textfiledialog.h"

using platform::ui::named;

namespace {

// Builds the rich-text pane and keeps its controls in step with the text in both directions. User
// actions travel from the tool bar through a connection to Editor, and Editor's signals come back
// through SelectionChange and EditorChange, which refresh the buttons, ruler markers and status
// bar. The shared updating flag is up while SelectionChange sets the controls, so that their
// handlers do not write the shown values back into the text. buildRichTextPane must run before
// setupRichTextPane, which uses the widgets and dialogs it creates.
QToolButton* toolButton(QWidget* bar, const char* name, const char* caption, const char* hint,
                        bool checkable = false)
{
    QToolButton* button = speedButton(bar, name, QString::fromLatin1(caption), QString::fromLatin1(hint));
    button->setCheckable(checkable);
    bar->layout()->addWidget(button);
    return button;
}

void addSeparator(QWidget* bar)
{
    auto* line = new QFrame(bar);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(6, 20);
    bar->layout()->addWidget(line);
}

// Fixed widths keep the panels from shifting as their texts change. The vertical centring is added
// here, so callers pass only the horizontal part.
QLabel* statusPanel(QStatusBar* bar, const char* name, int width, Qt::Alignment alignment)
{
    auto* panel = named(new QLabel(bar), QLatin1String(name));
    panel->setFixedWidth(width);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(panel);
    return panel;
}

} // namespace

// Creates the widgets from top to bottom and connects them at the end, when both ends of each
// connection exist. Nothing is filled in here; setupRichTextPane does that.
void MainWindow::buildRichTextPane()
{
    auto* column = new QVBoxLayout(Panel22);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A tool bar that wraps onto a second row where the pane is narrow, so
    // none of its controls is hidden away.
    StandardToolBar = named(new QWidget(Panel22), "StandardToolBar");
    // Must come before the first button, because toolButton and addSeparator add their widgets
    // through the bar's layout.
    new platform::ui::FlowLayout(StandardToolBar, 1);
    QWidget* bar = StandardToolBar;
    ToolButton21 = toolButton(bar, "ToolButton21", "New", "Create a new file");
    OpenButton = toolButton(bar, "OpenButton", "Open", "Open an existing file");
    SaveButton = toolButton(bar, "SaveButton", "Save", "Save current file");
    PrintButton = toolButton(bar, "PrintButton", "Print", "Print current file");
    addSeparator(bar);
    CutButton = toolButton(bar, "CutButton", "Cut", "Cut");
    CopyButton = toolButton(bar, "CopyButton", "Copy", "Copy");
    PasteButton = toolButton(bar, "PasteButton", "Paste", "Paste");
    UndoButton = toolButton(bar, "UndoButton", "Undo", "Undo the last action");
    addSeparator(bar);
    FontName = named(new QComboBox(bar), "FontName");
    // Editable, so that SelectionChange can show a font name that is not in the list, such as one
    // from a document made on another computer.
    FontName->setEditable(true);
    // A typed name is applied to the text but does not become a list entry.
    FontName->setInsertPolicy(QComboBox::NoInsert);
    FontName->setMinimumContentsLength(14);
    // The width follows the 14 characters set above and not the longest font name, which could
    // push the other controls onto another row.
    FontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FontName->setToolTip(tr("Font Name"));
    bar->layout()->addWidget(FontName);
    FontSize = named(new QSpinBox(bar), "FontSize");
    // The box clamps to this range, so a size below 1 coming from the selection is shown as 1.
    FontSize->setRange(1, 1638);
    FontSize->setToolTip(tr("Font Size"));
    bar->layout()->addWidget(FontSize);
    addSeparator(bar);
    BoldButton = toolButton(bar, "BoldButton", "B", "Bold", true);
    ItalicButton = toolButton(bar, "ItalicButton", "I", "Italic", true);
    UnderlineButton = toolButton(bar, "UnderlineButton", "U", "Underline", true);
    addSeparator(bar);
    LeftAlign = toolButton(bar, "LeftAlign", "Left", "Align Left", true);
    CenterAlign = toolButton(bar, "CenterAlign", "Center", "Center", true);
    RightAlign = toolButton(bar, "RightAlign", "Right", "Align Right", true);
    // The group is exclusive by default, so pressing one alignment button releases the other two.
    auto* alignments = new QButtonGroup(bar);
    alignments->setObjectName(QStringLiteral("Alignments"));
    // The ids are indexes into kByTag below and differ from the order on the bar: Right is 1 and
    // Center is 2. Changing one side means changing the other.
    alignments->addButton(LeftAlign, 0);
    alignments->addButton(RightAlign, 1);
    alignments->addButton(CenterAlign, 2);
    addSeparator(bar);
    BulletsButton = toolButton(bar, "BulletsButton", "Bullets", "Bullets", true);
    column->addWidget(StandardToolBar);

    Ruler = named(new RulerPanel(Panel22), "Ruler");
    Ruler->setFixedHeight(20);
    RulerLine = named(new QFrame(Ruler), "RulerLine");
    RulerLine->setFrameShape(QFrame::HLine);
    RulerLine->setFrameShadow(QFrame::Sunken);
    RulerLine->setGeometry(4, 9, 100, 2);
    FirstInd = named(new RulerMarker(RulerMarker::Points::Down, Ruler), "FirstInd");
    FirstInd->move(0, 0);
    LeftInd = named(new RulerMarker(RulerMarker::Points::Up, Ruler), "LeftInd");
    LeftInd->move(0, 12);
    RightInd = named(new RulerMarker(RulerMarker::Points::Up, Ruler), "RightInd");
    RightInd->move(0, 12);
    column->addWidget(Ruler);

    // Created after the ruler but before the connections, which also need its document.
    Editor = named(new platform::RichEdit(Panel22), "Editor");
    // "Aa Up Down" folds the pane to a few lines: the editor gives way first.
    Editor->setMinimumHeight(16);
    // The stretch of 1 gives the editor all the height that the bars leave over.
    column->addWidget(Editor, 1);

    StatusBar = named(new QStatusBar(Panel22), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    StatusPanel0 = statusPanel(StatusBar, "StatusPanel0", 120, Qt::AlignLeft);
    StatusPanel1 = statusPanel(StatusBar, "StatusPanel1", 60, Qt::AlignHCenter);
    StatusPanel2 = statusPanel(StatusBar, "StatusPanel2", 50, Qt::AlignLeft);
    PaneName = named(new QLabel(StatusBar), "PaneName");
    // The stretch lets the file name take the width that the three fixed panels leave.
    StatusBar->addWidget(PaneName, 1);
    column->addWidget(StatusBar);

    // Both dialogs are created once and reused for each open or save, so setupRichTextPane needs
    // to set their start folder only once.
    OpenDialog = new TextFileDialog(TextFileDialog::Kind::Open, this);
    SaveDialog = new TextFileDialog(TextFileDialog::Kind::Save, this);

    connect(ToolButton21, &QToolButton::clicked, this, &MainWindow::ToolButton21Click);
    connect(OpenButton, &QToolButton::clicked, this, &MainWindow::OpenButtonClick);
    connect(SaveButton, &QToolButton::clicked, this, &MainWindow::FileSaveAs);
    connect(PrintButton, &QToolButton::clicked, this, &MainWindow::PrintButtonClick);
    connect(CutButton, &QToolButton::clicked, Editor, &QTextEdit::cut);
    connect(CopyButton, &QToolButton::clicked, Editor, &QTextEdit::copy);
    connect(PasteButton, &QToolButton::clicked, Editor, &QTextEdit::paste);
    connect(UndoButton, &QToolButton::clicked, Editor, &QTextEdit::undo);
    // Emitted when the user picks or enters a name, not when SelectionChange sets the edit text.
    connect(FontName, &QComboBox::textActivated, this, [this](const QString& name) {
        if (!updating)
            CurrText().setName(name);
    });
    // This signal also fires when the program sets the value, so the flag matters most here. A
    // selection of 10.5 points is shown as 11, and without the check merely moving the cursor
    // there would set the text to 11.
    connect(FontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (!updating)
            CurrText().setSize(size);
    });
    // The clicked signal comes from the user and not from setChecked, and it carries the state the
    // button has after the click.
    connect(BoldButton, &QToolButton::clicked, this, [this](bool down) {
        if (!updating)
            CurrText().setBold(down);
    });
    connect(ItalicButton, &QToolButton::clicked, this, [this](bool down) {
        if (!updating)
            CurrText().setItalic(down);
    });
    connect(UnderlineButton, &QToolButton::clicked, this, [this](bool down) {
        if (!updating)
            CurrText().setUnderline(down);
    });
    // The id picks the alignment: a click on Center sends 2, and kByTag[2] is Qt::AlignHCenter.
    connect(alignments, &QButtonGroup::idClicked, this, [this](int tag) {
        static constexpr Qt::Alignment kByTag[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        if (!updating)
            Editor->setAlignment(kByTag[tag]);
    });
    connect(BulletsButton, &QToolButton::clicked, this, [this](bool down) {
        if (!updating)
            Editor->setBullets(down);
    });
    // Both signals are needed: the selection can change while the cursor stays, and the cursor can
    // move with nothing selected. When both fire, the refresh simply runs twice.
    connect(Editor, &QTextEdit::cursorPositionChanged, this, &MainWindow::SelectionChange);
    connect(Editor, &QTextEdit::selectionChanged, this, &MainWindow::SelectionChange);
    connect(Editor->document(), &QTextDocument::contentsChanged, this, &MainWindow::EditorChange);
    // Covers changes of the flag that come from the document itself, such as undoing back to the
    // saved state.
    connect(Editor->document(), &QTextDocument::modificationChanged, this, &MainWindow::SetModified);
    // The cut and copy buttons follow whether anything is selected.
    connect(Editor, &QTextEdit::copyAvailable, CutButton, &QToolButton::setEnabled);
    connect(Editor, &QTextEdit::copyAvailable, CopyButton, &QToolButton::setEnabled);
    // The signal only reports changes, so the state for an empty selection has to be set by hand
    // at the start.
    CutButton->setEnabled(false);
    CopyButton->setEnabled(false);
    // The lambdas capture the marker by value, so the same three ruler methods serve all the
    // markers and are told which one is being dragged.
    for (RulerMarker* marker : {FirstInd, LeftInd, RightInd}) {
        connect(marker, &RulerMarker::pressed, this, [this, marker](int x) { RulerItemMouseDown(marker, x); });
        connect(marker, &RulerMarker::moved, this, [this, marker](int x) { RulerItemMouseMove(marker, x); });
        connect(marker, &RulerMarker::released, this, [this, marker] { RulerItemMouseUp(marker); });
    }
    connect(Ruler, &RulerPanel::resized, this, [this] {
        // Leaves the same margin on the right as on the left: with the line at x 4, a ruler 600
        // wide gets a line of 592.
        RulerLine->resize(Ruler->width() - 2 * RulerLine->x(), RulerLine->height());
        // The right marker's place is worked out from the ruler's width, so it has to be set again
        // after a resize.
        placeRulerMarkers();
    });
}

// Fills the finished pane with its starting state. EditorChange comes last, so the status text and
// the Undo and Paste buttons match the document after the font has been set.
void MainWindow::setupRichTextPane()
{
    OpenDialog->InitialDir = platform::programFolder();
    SaveDialog->InitialDir = platform::programFolder();
    SetFileName(tr("Untitled"));
    GetFontNames();
    SetupRuler();
    SelectionChange();
    const QFont system = QApplication::font();
    Editor->setEditorFont(system);
    CurrText().setName(system.family());
    // QFontInfo gives the size actually in use; QFont itself returns -1 when its size was set in
    // pixels.
    CurrText().setSize(QFontInfo(system).pointSizeF());
    EditorChange();
}

// Asks the editor afresh on each call, so a handler works with the selection as it is at that
// moment and not with a stored one.
platform::TextAttributes MainWindow::CurrText()
{
    return Editor->currentAttributes();
}

// Changes only the label. The flag that CheckFileSave relies on belongs to the document, which is
// why the file methods reset both.
void MainWindow::SetModified(bool modified)
{
    StatusPanel1->setText(modified ? tr("Modified") : QString());
}

void MainWindow::EditorChange()
{
    SetModified(Editor->document()->isModified());
    UndoButton->setEnabled(Editor->canUndo());
    PasteButton->setEnabled(Editor->canPaste());
}

void MainWindow::UpdateCursorPos()
{
    const int start = Editor->selStart();
    const int line = Editor->lineFromChar(start);
    const int column = start - Editor->lineIndex(line);
    StatusPanel0->setText(QString::asprintf(qPrintable(tr("Line: %3d   Col: %3d")), line + 1, column + 1));
}

void MainWindow::GetFontNames()
{
    QStringList names = QFontDatabase::families();
    names.sort(Qt::CaseInsensitive);
    // Emptied first, so a second call would not list the fonts twice.
    FontName->clear();
    // Filling an empty combo box selects its first entry, so the name shown is not that of the
    // text until SelectionChange has run.
    FontName->addItems(names);
}

void MainWindow::SetupRuler()
{
    Ruler->setCaption(QStringLiteral("\t") + QString(100, u'|'));
}

// Copies the state at the cursor or selection into the controls. It also runs after a marker is
// released, which puts the markers back on the indents the paragraph really has.
void MainWindow::SelectionChange()
{
    // Raised before the first control is touched and lowered after the last. An early return in
    // between would leave the tool bar's handlers switched off.
    updating = true;
    placeRulerMarkers();
    platform::TextAttributes selection = Editor->currentAttributes();
    BoldButton->setChecked(selection.bold());
    ItalicButton->setChecked(selection.italic());
    UnderlineButton->setChecked(selection.underline());
    BulletsButton->setChecked(Editor->bullets());
    // The box holds whole numbers only, so a fractional size is shown rounded while the text keeps
    // its own.
    FontSize->setValue(qRound(selection.size()));
    FontName->setEditText(selection.name());
    const Qt::Alignment align = Editor->paragraphAlignment();
    // Left is the fallback when no centre, right or justify flag is set. A null pointer stands for
    // justified text.
    QToolButton* pressed = align & Qt::AlignHCenter ? CenterAlign
                           : align & Qt::AlignRight ? RightAlign
                           : align & Qt::AlignJustify ? nullptr
                                                      : LeftAlign;
    if (pressed) {
        pressed->setChecked(true);
    } else {
        // A justified paragraph has none of the three.
        QButtonGroup* group = LeftAlign->group();
        // An exclusive group does not let its checked button be released, so the rule is lifted
        // while all three are cleared.
        group->setExclusive(false);
        for (QToolButton* b : {LeftAlign, CenterAlign, RightAlign})
            b->setChecked(false);
        group->setExclusive(true);
    }
    UpdateCursorPos();
    updating = false;
}
