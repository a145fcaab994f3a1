// The rich-text pane's tool bar, editor and status line, and how the tool bar
// follows the selection.
#include "text/rich_text_pane.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/flowlayout.h"
#include "platform/ui/named.h"
#include "text/rulerwidgets.h"

using platform::ui::named;

namespace {

// Adds the button to the bar's layout, so the bar must have its layout before the first call.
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

// The fixed width keeps the neighbouring panels in place as the text in this one changes.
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

// The order matters. The tool bar, ruler, editor and status line are made first, because
// connectToolBar connects to the editor and followSelection reads the editor, moves the ruler's
// markers and writes the caret label.
RichTextPane::RichTextPane(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("richTextPane"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    buildToolBar();
    column->addWidget(textToolBar);
    buildRuler();
    column->addWidget(textRuler);
    richTextEditor = named(new platform::RichEdit(this), "richTextEditor");
    // "Aa Up Down" folds the pane to a few lines: the editor gives way first.
    richTextEditor->setMinimumHeight(16);
    // The editor alone has a stretch factor, so it takes the height that the bars leave over.
    column->addWidget(richTextEditor, 1);
    buildStatusLine();
    column->addWidget(textStatusBar);

    openDialog = new TextFileDialog(TextFileDialog::Kind::Open, this);
    saveDialog = new TextFileDialog(TextFileDialog::Kind::Save, this);
    connectToolBar();

    openDialog->InitialDir = platform::programFolder();
    saveDialog->InitialDir = platform::programFolder();
    // Writes to documentNameLabel, so it has to come after buildStatusLine.
    setFileName(tr("Untitled"));
    // Filling the empty box puts the first family in its edit field; followSelection then replaces
    // it with the font in use.
    fillFontNames();
    followSelection();
    const QFont system = QApplication::font();
    richTextEditor->setEditorFont(system);
    richTextEditor->currentAttributes().setName(system.family());
    // QFontInfo gives the point size of the font really used. QFont's own pointSizeF() is -1 when
    // the size was set in pixels.
    richTextEditor->currentAttributes().setSize(QFontInfo(system).pointSizeF());
    // The signals report later changes only, so the undo and paste buttons and the modified panel
    // get their first state here.
    followTextChange();
    followPasteState();
}

void RichTextPane::buildToolBar()
{
    // A tool bar that wraps onto a second row where the pane is narrow, so
    // none of its controls is hidden away.
    textToolBar = named(new QWidget(this), "textToolBar");
    // Has to come first: toolButton and addSeparator both add to bar->layout().
    new platform::ui::FlowLayout(textToolBar, 1);
    QWidget* bar = textToolBar;
    newTextButton = toolButton(bar, "newTextButton", "New", "Create a new file");
    openTextButton = toolButton(bar, "openTextButton", "Open", "Open an existing file");
    saveTextButton = toolButton(bar, "saveTextButton", "Save", "Save current file");
    printTextButton = toolButton(bar, "printTextButton", "Print", "Print current file");
    addSeparator(bar);
    cutTextButton = toolButton(bar, "cutTextButton", "Cut", "Cut");
    copyTextButton = toolButton(bar, "copyTextButton", "Copy", "Copy");
    pasteTextButton = toolButton(bar, "pasteTextButton", "Paste", "Paste");
    undoTextButton = toolButton(bar, "undoTextButton", "Undo", "Undo the last action");
    addSeparator(bar);
    fontNameBox = named(new QComboBox(bar), "fontNameBox");
    fontNameBox->setEditable(true);
    // A name typed in the box does not become a new entry in the list.
    fontNameBox->setInsertPolicy(QComboBox::NoInsert);
    fontNameBox->setMinimumContentsLength(14);
    // Sizing by the minimum length keeps a long family name from widening the tool bar.
    fontNameBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fontNameBox->setToolTip(tr("Font Name"));
    bar->layout()->addWidget(fontNameBox);
    fontSizeBox = named(new QSpinBox(bar), "fontSizeBox");
    // The box clamps to this range, so a size that rounds to 0 is shown as 1. The guard in
    // connectToolBar keeps that 1 from reaching the text.
    fontSizeBox->setRange(1, 1638);
    fontSizeBox->setToolTip(tr("Font Size"));
    bar->layout()->addWidget(fontSizeBox);
    addSeparator(bar);
    boldButton = toolButton(bar, "boldButton", "B", "Bold", true);
    italicButton = toolButton(bar, "italicButton", "I", "Italic", true);
    underlineButton = toolButton(bar, "underlineButton", "U", "Underline", true);
    addSeparator(bar);
    alignLeftButton = toolButton(bar, "alignLeftButton", "Left", "Align Left", true);
    alignCenterButton = toolButton(bar, "alignCenterButton", "Center", "Center", true);
    alignRightButton = toolButton(bar, "alignRightButton", "Right", "Align Right", true);
    // The group is exclusive by default, so checking one button releases the others. The ids are
    // not in screen order: 0 is left, 1 right and 2 centre, and they index kByTag in
    // connectToolBar.
    auto* alignments = new QButtonGroup(bar);
    alignments->setObjectName(QStringLiteral("alignments"));
    alignments->addButton(alignLeftButton, 0);
    alignments->addButton(alignRightButton, 1);
    alignments->addButton(alignCenterButton, 2);
    addSeparator(bar);
    bulletsButton = toolButton(bar, "bulletsButton", "Bullets", "Bullets", true);
}

void RichTextPane::buildStatusLine()
{
    textStatusBar = named(new QStatusBar(this), "textStatusBar");
    textStatusBar->setSizeGripEnabled(false);
    caretPositionLabel = statusPanel(textStatusBar, "caretPositionLabel", 120, Qt::AlignLeft);
    modifiedLabel = statusPanel(textStatusBar, "modifiedLabel", 60, Qt::AlignHCenter);
    spareStatusLabel = statusPanel(textStatusBar, "spareStatusLabel", 50, Qt::AlignLeft);
    documentNameLabel = named(new QLabel(textStatusBar), "documentNameLabel");
    // The stretch gives the document's name the width that the three fixed panels leave.
    textStatusBar->addWidget(documentNameLabel, 1);
}

// Joins both directions: the controls change the text at the selection, and the editor's signals
// bring the controls up to date. followingSelection_ keeps the second from setting off the first.
// Call it once, after all the widgets exist.
void RichTextPane::connectToolBar()
{
    connect(newTextButton, &QToolButton::clicked, this, &RichTextPane::newDocument);
    connect(openTextButton, &QToolButton::clicked, this, &RichTextPane::openDocument);
    // The Save button asks for a name each time, even when the document has one.
    connect(saveTextButton, &QToolButton::clicked, this, &RichTextPane::saveAs);
    connect(printTextButton, &QToolButton::clicked, this, &RichTextPane::printDocument);
    connect(cutTextButton, &QToolButton::clicked, richTextEditor, &QTextEdit::cut);
    connect(copyTextButton, &QToolButton::clicked, richTextEditor, &QTextEdit::copy);
    connect(pasteTextButton, &QToolButton::clicked, richTextEditor, &QTextEdit::paste);
    connect(undoTextButton, &QToolButton::clicked, richTextEditor, &QTextEdit::undo);
    // textActivated comes from a choice by the user, not from the setEditText call in
    // followSelection.
    connect(fontNameBox, &QComboBox::textActivated, this, [this](const QString& name) {
        if (!followingSelection_)
            richTextEditor->currentAttributes().setName(name);
    });
    // valueChanged also fires when followSelection sets the value, so this guard is essential.
    // Text of 10.5 points is shown as 11; without the guard, merely moving the caret into it would
    // resize it to 11.
    connect(fontSizeBox, &QSpinBox::valueChanged, this, [this](int size) {
        if (!followingSelection_)
            richTextEditor->currentAttributes().setSize(size);
    });
    connect(boldButton, &QToolButton::clicked, this, [this](bool down) {
        if (!followingSelection_)
            richTextEditor->currentAttributes().setBold(down);
    });
    connect(italicButton, &QToolButton::clicked, this, [this](bool down) {
        if (!followingSelection_)
            richTextEditor->currentAttributes().setItalic(down);
    });
    connect(underlineButton, &QToolButton::clicked, this, [this](bool down) {
        if (!followingSelection_)
            richTextEditor->currentAttributes().setUnderline(down);
    });
    // The id given in buildToolBar is the index here: the right button has id 1, and kByTag[1] is
    // Qt::AlignRight. Change the two together.
    connect(alignLeftButton->group(), &QButtonGroup::idClicked, this, [this](int tag) {
        static constexpr Qt::Alignment kByTag[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        if (!followingSelection_)
            richTextEditor->setAlignment(kByTag[tag]);
    });
    connect(bulletsButton, &QToolButton::clicked, this, [this](bool down) {
        if (!followingSelection_)
            richTextEditor->setBullets(down);
    });
    connect(richTextEditor, &QTextEdit::cursorPositionChanged, this, &RichTextPane::followSelection);
    connect(richTextEditor, &QTextEdit::selectionChanged, this, &RichTextPane::followSelection);
    // These two connections belong to the present document object. Giving the editor another
    // document would cut them, so it must keep this one.
    connect(richTextEditor->document(), &QTextDocument::contentsChanged, this, &RichTextPane::followTextChange);
    connect(richTextEditor->document(), &QTextDocument::modificationChanged, this, &RichTextPane::showModified);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &RichTextPane::followPasteState);
    // The cut and copy buttons follow whether anything is selected.
    connect(richTextEditor, &QTextEdit::copyAvailable, cutTextButton, &QToolButton::setEnabled);
    connect(richTextEditor, &QTextEdit::copyAvailable, copyTextButton, &QToolButton::setEnabled);
    // copyAvailable fires only when the state changes, and nothing is selected yet, so both
    // buttons start disabled.
    cutTextButton->setEnabled(false);
    copyTextButton->setEnabled(false);
}

TextFileDialog* RichTextPane::fileDialog(TextFileDialog::Kind kind) const
{
    return kind == TextFileDialog::Kind::Open ? openDialog : saveDialog;
}

void RichTextPane::moveFocusOffEditor()
{
    fontSizeBox->setFocus();
}

void RichTextPane::showModified(bool modified)
{
    modifiedLabel->setText(modified ? tr("Modified") : QString());
}

// Undo has to be checked after each change of the text, as an edit can make it available and an
// undo can use up the last step.
void RichTextPane::followTextChange()
{
    showModified(richTextEditor->document()->isModified());
    undoTextButton->setEnabled(richTextEditor->canUndo());
}

// Asking whether the clipboard holds text is a round trip to the window
// system, so it is asked when the clipboard or the editor's read-only state
// changes, not at every keystroke.
void RichTextPane::followPasteState()
{
    pasteTextButton->setEnabled(richTextEditor->canPaste());
}

void RichTextPane::showCaretPosition()
{
    const int start = richTextEditor->selStart();
    const int line = richTextEditor->lineFromChar(start);
    const int column = start - richTextEditor->lineIndex(line);
    // The translated text serves as the printf format, so a translation must keep two integer
    // fields, the line first.
    caretPositionLabel->setText(QString::asprintf(qPrintable(tr("Line: %3d   Col: %3d")), line + 1, column + 1));
}

void RichTextPane::fillFontNames()
{
    QStringList names = QFontDatabase::families();
    names.sort(Qt::CaseInsensitive);
    // Clearing first keeps a second call from listing each family twice.
    fontNameBox->clear();
    fontNameBox->addItems(names);
}

// Brings the ruler, the buttons, the font boxes and the caret panel in line with the selection. It
// only reads the editor.
void RichTextPane::followSelection()
{
    // Setting the controls below can fire their signals, and the handlers in connectToolBar do
    // nothing while this is set. It must be reset on every way out, or the tool bar would stop
    // working.
    followingSelection_ = true;
    placeMarkers();
    platform::TextAttributes selection = richTextEditor->currentAttributes();
    boldButton->setChecked(selection.bold());
    italicButton->setChecked(selection.italic());
    underlineButton->setChecked(selection.underline());
    bulletsButton->setChecked(richTextEditor->bullets());
    // The box holds whole points, so 10.5 shows as 11 while the text keeps 10.5.
    fontSizeBox->setValue(qRound(selection.size()));
    fontNameBox->setEditText(selection.name());
    const Qt::Alignment align = richTextEditor->paragraphAlignment();
    // The value is a set of flags, so single bits are tested rather than the whole compared. With
    // none of the three bits set, the paragraph counts as left aligned.
    QToolButton* pressed = align & Qt::AlignHCenter ? alignCenterButton
                           : align & Qt::AlignRight ? alignRightButton
                           : align & Qt::AlignJustify ? nullptr
                                                      : alignLeftButton;
    if (pressed) {
        pressed->setChecked(true);
    } else {
        // A justified paragraph has none of the three.
        QButtonGroup* group = alignLeftButton->group();
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the loop and put back after it.
        group->setExclusive(false);
        for (QToolButton* b : {alignLeftButton, alignCenterButton, alignRightButton})
            b->setChecked(false);
        group->setExclusive(true);
    }
    showCaretPosition();
    followingSelection_ = false;
}
