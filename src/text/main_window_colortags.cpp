// The HTML editor's colour tools: the colour-code panel, where codes are tried
// on a sample, and the colouriser, which recolours the page's markup.
#include "app/main_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/named.h"
#include "platform/ui/waitcursor.h"
#include "text/tagcolors.h"

using platform::ui::named;

namespace {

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
    // Eight of the widest letter leave room for a six-digit code, whatever the font.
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
    // Goes channel by channel, so nothing here depends on how a TColor packs its three values.
    return QColor(platform::redOf(color), platform::greenOf(color), platform::blueOf(color));
}

} // namespace

// The result works through the caller's cursor: Analyser moves that cursor and then sets a colour
// on the same object. The cursor must therefore live as long as the attributes are used.
platform::TextAttributes MainWindow::CurrHText(QTextCursor* cursor)
{
    return RichEdit2->attributesAt(cursor);
}

// Called from buildHtmlEditor, which puts the finished panel beside the editor. The panel ends up
// hidden, and the "Color Lookup" button shows it.
void MainWindow::buildColorCodePanel()
{
    Panel39 = panel(TabSheet4, "Panel39");
    Panel39->setMinimumWidth(200);
    Panel39->setMaximumWidth(260);
    auto* column = new QVBoxLayout(Panel39);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    column->addWidget(wrappedLabel(Panel39, tr("Only   1,2,3,4,5,6,7,8,9,A,B,C,D,E,F    allowed")));
    column->addWidget(wrappedLabel(Panel39, tr("Change the numbers then click the button to test")));

    GroupBox1 = named(new QGroupBox(tr("Background"), Panel39), "GroupBox1");
    // Without this the box would not be sure to paint its own Window colour, and a tested
    // background might not show.
    GroupBox1->setAutoFillBackground(true);
    auto* grid = new QGridLayout(GroupBox1);
    grid->setSpacing(2);
    addChannelLabels(grid, 0, GroupBox1);
    EColorbk = codeEdit(GroupBox1, "EColorbk", "30FF1A");
    grid->addWidget(EColorbk, 1, 0);
    Labelfg = named(new QLabel(tr("Foreground"), GroupBox1), "Labelfg");
    QFont bold = Labelfg->font();
    bold.setBold(true);
    Labelfg->setFont(bold);
    grid->addWidget(Labelfg, 2, 0);
    addChannelLabels(grid, 3, GroupBox1);
    Ecolorfg = codeEdit(GroupBox1, "Ecolorfg", "0000FF");
    grid->addWidget(Ecolorfg, 4, 0);
    column->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    auto* test = named(new QPushButton(tr("Test color change"), Panel39), "TestColorChange");
    auto* done = named(new QPushButton(tr("Done"), Panel39), "ColorDone");
    buttons->addWidget(test);
    buttons->addWidget(done);
    column->addLayout(buttons);
    column->addWidget(wrappedLabel(
        Panel39, tr("To use these colors, right click on the numbers copy and paste then in a tag in your web page")));
    column->addStretch();
    // Both edits and the label must exist by now, because the test reads and recolours them. The
    // starting codes have six characters each, so no message opens while the window is being
    // built.
    testColorChange(); // the sample starts in the codes' colours
    Panel39->hide();

    connect(test, &QPushButton::clicked, this, &MainWindow::testColorChange);
    // Only hides the panel, so the codes typed so far are still there when it is shown again.
    connect(done, &QPushButton::clicked, this, [this] {
        Panel39->hide();
        RichEdit2->setFocus();
    });
}

void MainWindow::testColorChange()
{
    // Both lengths are checked before either colour is applied, so one code of the wrong length
    // leaves the whole sample as it was.
    if (EColorbk->text().size() != 6 || Ecolorfg->text().size() != 6) {
        informationDialog->mbox(tr("Color must be 6 characters"), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    // palette() gives a read-only view of the widget's colours, so a copy is changed in one role
    // and set back. The same goes for the label below.
    QPalette back = GroupBox1->palette();
    back.setColor(QPalette::Window, toQColor(tagcolors::colorCode(EColorbk->text())));
    GroupBox1->setPalette(back);
    QPalette fore = Labelfg->palette();
    fore.setColor(QPalette::WindowText, toQColor(tagcolors::colorCode(Ecolorfg->text())));
    Labelfg->setPalette(fore);
}

void MainWindow::Analyser()
{
    platform::ui::WaitCursor wait;
    QTextDocument* page = RichEdit2->document();
    // Positions of the raw text are the document's positions.
    const tagcolors::TagColoring coloring = tagcolors::colorizeTags(page->toRawText());

    // The colours go on through a cursor of their own, so the editor's
    // selection stays put, and in one edit block, so one undo takes them off.
    QTextCursor cursor(page);
    platform::TextAttributes attributes = CurrHText(&cursor);
    cursor.beginEditBlock();
    for (const tagcolors::ColorSpan& span : coloring.spans) {
        // The first call drops the old selection and sets the anchor, the second drags the
        // position away from it. A span at 10 of length 4 selects from 10 to 14, which is
        // characters 10 to 13.
        cursor.setPosition(span.start);
        cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        attributes.setColor(toQColor(span.color));
    }
    cursor.endEditBlock();

    // This cursor decides what is selected at the end: the tag that lacks its bracket, or else the
    // first character of the page. On an empty page the move fails and nothing is selected.
    QTextCursor shown(page);
    if (coloring.missingBracket) {
        shown.setPosition(coloring.missingBracket->start);
        shown.setPosition(coloring.missingBracket->start + coloring.missingBracket->length,
                          QTextCursor::KeepAnchor);
        RichEdit2->setToolTip(tr("No closing bracket"));
    } else {
        shown.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        // Clears the message a previous run may have left, since the tool tip would otherwise
        // outlive the mended tag.
        RichEdit2->setToolTip(QString());
    }
    // The editor's own selection changes only here, once the colouring is finished.
    RichEdit2->setTextCursor(shown);
}
