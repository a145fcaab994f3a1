// The HTML editor's colour tools: the colour-code panel, where codes are tried
// on a sample, and the colouriser, which recolours the page's markup.
#include "text/text_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/information_dialog.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/named.h"
#include "platform/ui/waitcursor.h"
#include "text/tagcolors.h"

using platform::ui::named;

namespace {

// Lets the user try six-character colour codes on a sample and recolours the markup in the HTML
// editor. buildColorCodePanel creates the code fields and samples, wires the buttons and leaves
// the panel hidden; testColorCodes then reads the two fields and repaints the samples through
// their palettes. colorizeMarkup does not use the panel: it takes colour spans from tagcolors,
// applies them to the editor's document and then sets the editor's selection. Both paths pass
// their colours through toQColor.
QLabel* wrappedLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLineEdit* codeEdit(QWidget* parent, const char* name, const char* code)
{
    auto* edit = named(new QLineEdit(QString::fromLatin1(code), parent), name);
    edit->setToolTip(QObject::tr("Right Click to copy"));
    // The width of eight capital W's leaves room for a six-character code to show whole.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")));
    return edit;
}

// The "RR GG BB" captions over a code.
void addChannelLabels(QGridLayout* grid, int row, QWidget* parent)
{
    auto* channels = new QHBoxLayout;
    for (const char* channel : {"RR", "GG", "BB"})
        channels->addWidget(new QLabel(QString::fromLatin1(channel), parent));
    channels->addStretch();
    grid->addLayout(channels, row, 0);
}

QColor toQColor(platform::TColor color)
{
    // The channels are fetched one by one, so nothing here depends on the order in which TColor
    // packs them.
    return QColor(platform::redOf(color), platform::greenOf(color), platform::blueOf(color));
}

} // namespace

void TextTab::buildColorCodePanel()
{
    colorCodePanel = panel(this, "colorCodePanel");
    colorCodePanel->setMinimumWidth(200);
    colorCodePanel->setMaximumWidth(260);
    auto* column = new QVBoxLayout(colorCodePanel);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    column->addWidget(wrappedLabel(colorCodePanel, tr("Only   1,2,3,4,5,6,7,8,9,A,B,C,D,E,F    allowed")));
    column->addWidget(wrappedLabel(colorCodePanel, tr("Change the numbers then click the button to test")));

    backgroundSample = named(new QGroupBox(tr("Background"), colorCodePanel), "backgroundSample");
    // A child widget normally shows its parent's background; without this, the Window colour that
    // testColorCodes puts in the palette might not be painted.
    backgroundSample->setAutoFillBackground(true);
    auto* grid = new QGridLayout(backgroundSample);
    grid->setSpacing(2);
    // Grid rows: 0 and 3 hold the captions, 1 and 4 the code fields under them, 2 the word that
    // shows the foreground colour.
    addChannelLabels(grid, 0, backgroundSample);
    backgroundCode = codeEdit(backgroundSample, "backgroundCode", "30FF1A");
    grid->addWidget(backgroundCode, 1, 0);
    foregroundSample = named(new QLabel(tr("Foreground"), backgroundSample), "foregroundSample");
    QFont bold = foregroundSample->font();
    bold.setBold(true);
    foregroundSample->setFont(bold);
    grid->addWidget(foregroundSample, 2, 0);
    addChannelLabels(grid, 3, backgroundSample);
    foregroundCode = codeEdit(backgroundSample, "foregroundCode", "0000FF");
    grid->addWidget(foregroundCode, 4, 0);
    column->addWidget(backgroundSample);

    auto* buttons = new QHBoxLayout;
    auto* test = named(new QPushButton(tr("Test color change"), colorCodePanel), "TestColorChange");
    auto* done = named(new QPushButton(tr("Done"), colorCodePanel), "ColorDone");
    buttons->addWidget(test);
    buttons->addWidget(done);
    column->addLayout(buttons);
    column->addWidget(wrappedLabel(
        colorCodePanel,
        tr("To use these colors, right click on the numbers copy and paste then in a tag in your web page")));
    column->addStretch();
    // Must come after both fields and both samples exist, since testColorCodes uses all four. The
    // starting codes have six characters each, so no message box opens while the tab is being
    // built.
    testColorCodes(); // the sample starts in the codes' colours
    colorCodePanel->hide();

    connect(test, &QPushButton::clicked, this, &TextTab::testColorCodes);
    connect(done, &QPushButton::clicked, this, [this] {
        colorCodePanel->hide();
        htmlEditor->setFocus();
    });
}

void TextTab::testColorCodes()
{
    // Both lengths are checked before either sample is touched, so a short code such as "FFF" in
    // one field leaves both samples as they were. Read under the RR GG BB captions, "30FF1A" is
    // red 48, green 255, blue 26.
    if (backgroundCode->text().size() != 6 || foregroundCode->text().size() != 6) {
        reach_.information->mbox(tr("Color must be 6 characters"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    QPalette back = backgroundSample->palette();
    back.setColor(QPalette::Window, toQColor(tagcolors::colorCode(backgroundCode->text())));
    backgroundSample->setPalette(back);
    QPalette fore = foregroundSample->palette();
    fore.setColor(QPalette::WindowText, toQColor(tagcolors::colorCode(foregroundCode->text())));
    foregroundSample->setPalette(fore);
}

void TextTab::colorizeMarkup()
{
    platform::ui::WaitCursor wait;
    QTextDocument* page = htmlEditor->document();
    // Positions of the raw text are the document's positions.
    const tagcolors::TagColoring coloring = tagcolors::colorizeTags(page->toRawText());

    // The colours go on through a cursor of their own, so the editor's
    // selection stays put, and in one edit block, so one undo takes them off.
    QTextCursor cursor(page);
    // The attributes are tied to this cursor by pointer, so each setColor in the loop acts on
    // whatever the cursor has selected at that moment.
    platform::TextAttributes attributes = htmlEditor->attributesAt(&cursor);
    cursor.beginEditBlock();
    for (const tagcolors::ColorSpan& span : coloring.spans) {
        // The first call drops the old selection and the second extends from there: a span with
        // start 10 and length 5 selects positions 10 up to, but not including, 15. Only colours
        // change, never characters, so the later spans still fit.
        cursor.setPosition(span.start);
        cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        attributes.setColor(toQColor(span.color));
    }
    cursor.endEditBlock();

    QTextCursor shown(page);
    // An unclosed tag is selected for the user and the tooltip says why. The tooltip stays until a
    // later run finds no such tag and empties it.
    if (coloring.missingBracket) {
        shown.setPosition(coloring.missingBracket->start);
        shown.setPosition(coloring.missingBracket->start + coloring.missingBracket->length,
                          QTextCursor::KeepAnchor);
        htmlEditor->setToolTip(tr("No closing bracket"));
    } else {
        // With no unclosed tag, the first character of the page is selected; in an empty document
        // the move fails and nothing is selected.
        shown.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        htmlEditor->setToolTip(QString());
    }
    htmlEditor->setTextCursor(shown);
}
