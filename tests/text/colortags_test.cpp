/*
 * Drives the colour-code panel and the HTML editor's tag colouring through their buttons, then
 * reads the result back from palettes, labels and character formats. The panel tests share widget
 * state between steps: a code pair that is accepted becomes the sample that the next refused pair
 * must leave alone. The colouring test works on the document itself and reads colours by character
 * index through colorAt.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>

#include "testwindows.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "platform/richtext/richedit.h"
#include "textfixture.h"
#include "windowcontrol.h"

namespace {

// Returns an invalid colour where no foreground was set, which keeps uncoloured text apart from
// text painted black.
QColor colorAt(QTextDocument* doc, int at)
{
    QTextCursor cursor(doc);
    // A text cursor reports the format of the character before it, so index 0 is read from
    // position 1.
    cursor.setPosition(at + 1);
    const QTextCharFormat format = cursor.charFormat();
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
}

} // namespace

TEST_F(TextTest, ColorTestNeedsSixCharactersInBothCodes)
{
    QPushButton* test = control<QFrame>("colorCodePanel")->findChild<QPushButton*>("TestColorChange");
    const auto back = [] { return control<QGroupBox>("backgroundSample")->palette().color(QPalette::Window); };
    const auto fore = [] { return control<QLabel>("foregroundSample")->palette().color(QPalette::WindowText); };
    EXPECT_EQ(back(), QColor(0x30, 0xFF, 0x1A));
    EXPECT_EQ(fore(), QColor(0, 0, 0xFF));
    const struct {
        const char* back;
        const char* fore;
        QColor shownBack; // invalid: refused, nothing changes
        QColor shownFore;
    } cases[] = {
        {"1a2b3c", "0000ff", QColor(0x1A, 0x2B, 0x3C), QColor(0, 0, 0xFF)},
        {"30FF1", "000000", QColor(), QColor()},
        {"30FF1A", "0000FF0", QColor(), QColor()},
        {"30ff1a", "ZZ80QQ", QColor(0x30, 0xFF, 0x1A), QColor(0, 0x80, 0)},
    };
    // The rows run in order on the same panel. 30FF1 has five characters and 0000FF0 seven, so
    // both rows are refused and the samples stay at 1a2b3c and 0000ff from the first row. ZZ80QQ
    // has six and is accepted: the pairs ZZ and QQ count as 0, 80 as 0x80.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.back);
        const QColor oldBack = back();
        const QColor oldFore = fore();
        // Emptied first, so that a message left by an earlier refused row cannot pass for one of
        // this row.
        control<QLabel>(windows().informationDialog, "line1Label")->clear();
        control<QLineEdit>("backgroundCode")->setText(tc.back);
        control<QLineEdit>("foregroundCode")->setText(tc.fore);
        if (!tc.shownBack.isValid())
            testenv::answerNextModal("okYesButton");
        test->click();
        EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), tc.shownBack.isValid() ? "" : "Color must be 6 characters");
        EXPECT_EQ(back(), tc.shownBack.isValid() ? tc.shownBack : oldBack);
        EXPECT_EQ(fore(), tc.shownFore.isValid() ? tc.shownFore : oldFore);
    }
}

TEST_F(TextTest, ColorLookupShowsThePanelAndDoneHidesIt)
{
    // isHidden looks at the panel's own state, so the check holds whether or not the window around
    // it is on screen.
    EXPECT_TRUE(control<QFrame>("colorCodePanel")->isHidden());
    control<QToolButton>("colorLookupButton")->click();
    EXPECT_FALSE(control<QFrame>("colorCodePanel")->isHidden());
    control<QFrame>("colorCodePanel")->findChild<QPushButton*>("ColorDone")->click();
    EXPECT_TRUE(control<QFrame>("colorCodePanel")->isHidden());
}

TEST_F(TextTest, ColorizeChangesColoursOnlyInOneUndoStep)
{
    platform::RichEdit* edit = htmlEditor();
    QTextDocument* doc = edit->document();
    // By index, 0 to 8 are the closed paragraph, 9 is the line break, and 10 starts a tag that
    // meets another < at 13 before it is closed.
    edit->setPlainText("<p>Hi</p>\n<a <b>");
    QTextCursor bold(doc);
    bold.setPosition(3);
    bold.setPosition(5, QTextCursor::KeepAnchor);
    QTextCharFormat heavy;
    heavy.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(heavy);
    // The raw text shows whether colouring inserted, dropped or replaced a character.
    const QString before = doc->toRawText();

    control<QToolButton>("colorizeButton")->click();
    EXPECT_EQ(doc->toRawText(), before);
    EXPECT_EQ(colorAt(doc, 0), QColor(128, 0, 0));
    EXPECT_EQ(colorAt(doc, 1), QColor(0, 128, 0));
    EXPECT_EQ(colorAt(doc, 3), QColor(0, 0, 0));
    EXPECT_EQ(colorAt(doc, 10), QColor(128, 0, 128));
    EXPECT_EQ(colorAt(doc, 12), QColor(0, 128, 0));
    QTextCursor at(doc);
    // Position 4 reads the H at index 3, which was made bold above: colouring must merge into the
    // format, not replace it.
    at.setPosition(4);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(edit->toolTip(), "No closing bracket");
    // The selection marks the start of the unclosed tag, "<a".
    EXPECT_EQ(edit->textCursor().selectionStart(), 10);
    EXPECT_EQ(edit->textCursor().selectionEnd(), 12);

    // One undo has to take back the whole colouring, so the colours must be set as a single edit
    // step.
    edit->undo();
    EXPECT_EQ(doc->toRawText(), before);
    for (int i = 0; i < before.size(); ++i)
        EXPECT_FALSE(colorAt(doc, i).isValid()) << i;

    // A clean run clears the hint and selects the first character.
    edit->setPlainText("<p>Hi</p>");
    control<QToolButton>("colorizeButton")->click();
    EXPECT_EQ(edit->toolTip(), "");
    EXPECT_EQ(edit->textCursor().selectionStart(), 0);
    EXPECT_EQ(edit->textCursor().selectionEnd(), 1);
}
