/*
 * Checks the dialog that builds font and heading snippets, from its tag buttons to the file and
 * the tag panel that receive the result. Buttons append five lines to the memo; OK writes the memo
 * to RFONT.FLE, closes the dialog and shows the text in the main window's tag panel. Cancel closes
 * it and leaves the memo as it is; opening it from the tag bar empties the memo. If the file can't
 * be written, the dialog stays open and the tag panel keeps its text.
 */
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "testwindows.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "text/font_tags_dialog.h"
#include "textfixture.h"
#include "windowcontrol.h"

namespace {

// Empty parts are kept, so an empty memo gives a list of one empty string, not an empty list.
QStringList memoLines(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(u'\n');
}

// The name must be the object name of a push button inside the dialog.
void press(const char* name)
{
    windows().fontTagsDialog->findChild<QPushButton*>(QLatin1String(name))->click();
}

} // namespace

TEST_F(TextTest, EachFontButtonAddsItsFiveLines)
{
    const struct {
        const char* button;
        const char* opening;
        const char* placeholder;
        const char* closing;
    } cases[] = {
        {"ColorTag", "<FONT COLOR=#00FF00>", "Insert your text here, it will appear green on your web page.",
         "</FONT>"},
        {"SizeTag", "<FONT SIZE=+1>", "Your Enlarged Text Here", "</FONT>"},
        {"ItalicTag", "<I>", "Your Italic Text Here", "</I>"},
        {"StrongTag", "<STRONG>", "Your Bold Text Here", "</STRONG>"},
        {"SmallTag", "<small><small>", "Your Smaller Text Here. You can add more smalls.", "</small></small>"},
        {"H1Tag", "<H1>", "Your Main Heading Here", "</H1>"},
        {"H2Tag", "<H2>", "Your Secondary Heading Here", "</H2>"},
        {"H3Tag", "<H3>", "Your Subheading Here", "</H3>"},
        {"H4Tag", "<H4>", "Your subheading here", "</H4>"},
    };
    windows().fontTagsDialog->show();
    // The texts are compared letter for letter: H3 has "Subheading" and H4 "subheading". The
    // spacer lines hold one blank each and are not empty.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.button);
        // Buttons append, so without this the second row would find ten lines.
        control<QPlainTextEdit>(windows().fontTagsDialog, "tagMemo")->clear();
        press(tc.button);
        EXPECT_EQ(memoLines(control<QPlainTextEdit>(windows().fontTagsDialog, "tagMemo")),
                  (QStringList{tc.opening, " ", tc.placeholder, " ", tc.closing}));
    }
    EXPECT_EQ(windows().fontTagsDialog->findChild<QPushButton*>("ColorTag")->text(), "");

    // Snippets follow each other; a new show starts empty again.
    control<QPlainTextEdit>(windows().fontTagsDialog, "tagMemo")->clear();
    press("H1Tag");
    press("H1Tag");
    const QStringList heading{"<H1>", " ", "Your Main Heading Here", " ", "</H1>"};
    // Ten lines: the second opening tag stands on its own line straight after the first closing
    // tag, with no spacer between the snippets.
    EXPECT_EQ(memoLines(control<QPlainTextEdit>(windows().fontTagsDialog, "tagMemo")), heading + heading);
    control<QPushButton>(windows().fontTagsDialog, "cancelButton")->click();
    EXPECT_FALSE(windows().fontTagsDialog->isVisible());
    // Cancel does not clear the memo; the tag bar's button does so when it opens the dialog again.
    EXPECT_EQ(memoLines(control<QPlainTextEdit>(windows().fontTagsDialog, "tagMemo")), heading + heading);
    control<QFrame>("tagBar")->findChild<QToolButton*>("TagFONT")->click();
    EXPECT_TRUE(windows().fontTagsDialog->isVisible());
    // The main window stays usable while the dialog is open.
    EXPECT_FALSE(windows().fontTagsDialog->isModal());
    EXPECT_EQ(control<QPlainTextEdit>(windows().fontTagsDialog, "tagMemo")->toPlainText(), "");
}

TEST_F(TextTest, FontOkStoresTheSnippetAndOpensItInTheTagPanel)
{
    const QString file = folder.file("bin/Data/RFONT.FLE");
    windows().fontTagsDialog->show();
    control<QPushButton>(windows().fontTagsDialog, "okButton")->click();
    EXPECT_TRUE(QFile::exists(file));
    // An empty memo gives a file of no bytes, not one with a lone line end.
    EXPECT_EQ(readFile(file), "");
    EXPECT_FALSE(windows().fontTagsDialog->isVisible());
    EXPECT_FALSE(control<QFrame>("tagPanel")->isHidden());
    EXPECT_EQ(control<QPlainTextEdit>("tagText")->toPlainText(), "");
    EXPECT_TRUE(control<QToolButton>("personalizeButton")->isHidden());

    windows().fontTagsDialog->show();
    press("H2Tag");
    control<QPushButton>(windows().fontTagsDialog, "okButton")->click();
    // Five lines and five CRLF, the last line included. In the panel the same text has four line
    // breaks, as the final one adds no empty line.
    EXPECT_EQ(readFile(file), "<H2>\r\n \r\nYour Secondary Heading Here\r\n \r\n</H2>\r\n");
    EXPECT_EQ(control<QPlainTextEdit>("tagText")->toPlainText(), "<H2>\n \nYour Secondary Heading Here\n \n</H2>");
    EXPECT_EQ(control<QLabel>("tagFile")->text(), file);
}

TEST_F(TextTest, FailedFontWriteSaysSoAndKeepsTheWindowOpen)
{
    const QString file = folder.file("bin/Data/RFONT.FLE");
    ASSERT_TRUE(QFile::remove(file));
    // A folder under the file's own name makes opening it for writing fail. The old file has to go
    // first, or mkdir would fail instead.
    ASSERT_TRUE(QDir().mkdir(file));
    control<QPlainTextEdit>("tagText")->setPlainText("<P>kept</P>");
    windows().fontTagsDialog->show();
    press("H3Tag");
    // Set before OK is clicked, since the click brings up the modal message.
    testenv::answerNextModal("okYesButton");
    control<QPushButton>(windows().fontTagsDialog, "okButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Unable to write to file");
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line2Label")->text(), QDir::toNativeSeparators(file));
    EXPECT_TRUE(windows().fontTagsDialog->isVisible());
    EXPECT_EQ(memoLines(control<QPlainTextEdit>(windows().fontTagsDialog, "tagMemo")).first(), "<H3>");
    // The panel still holds its old text, so it must not be filled before the write has succeeded.
    EXPECT_EQ(control<QPlainTextEdit>("tagText")->toPlainText(), "<P>kept</P>");
}
