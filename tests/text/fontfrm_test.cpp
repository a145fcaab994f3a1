/*
 * Runs the snippet dialog through the global Fontfrm and follows its text into Pbook1. Two memos
 * of the same name take part: Fontfrm's Memo1 collects the snippets, and Pbook1's Memo1 shows the
 * text once OK has stored it in RFONT.FLE. The path is button, memo, file, then panel, and a
 * failed write stops it before the panel changes. The dialog is a shared global, so text left in
 * its memo stays until something clears it.
 */
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/mydialog1.h"
#include "app/pbook1.h"
#include "text/fontfrm.h"
#include "textfixture.h"

namespace {

// Splitting keeps blank and empty lines, so the position and number of lines can be compared
// exactly.
QStringList memoLines(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(u'\n');
}

// Goes through the button's own click, as a user would, and not through a method of the dialog.
void press(const char* name)
{
    Fontfrm->findChild<QPushButton*>(QLatin1String(name))->click();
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
    Fontfrm->show();
    // A press gives the opening tag, a line of one blank, the placeholder, another such line and
    // the closing tag.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.button);
        // Cleared for each row, as a press adds to what is there.
        Fontfrm->Memo1->clear();
        press(tc.button);
        EXPECT_EQ(memoLines(Fontfrm->Memo1), (QStringList{tc.opening, " ", tc.placeholder, " ", tc.closing}));
    }
    EXPECT_EQ(Fontfrm->findChild<QPushButton*>("ColorTag")->text(), "");

    // Snippets follow each other; a new show starts empty again.
    Fontfrm->Memo1->clear();
    press("H1Tag");
    press("H1Tag");
    const QStringList heading{"<H1>", " ", "Your Main Heading Here", " ", "</H1>"};
    // Two presses give ten lines, with the second <H1> directly below the first </H1>.
    EXPECT_EQ(memoLines(Fontfrm->Memo1), heading + heading);
    Fontfrm->CancelButton->click();
    EXPECT_FALSE(Fontfrm->isVisible());
    // The text outlives Cancel; the TagFONT click below is what empties it.
    EXPECT_EQ(memoLines(Fontfrm->Memo1), heading + heading);
    Pbook1->Panel40->findChild<QToolButton*>("TagFONT")->click();
    EXPECT_TRUE(Fontfrm->isVisible());
    EXPECT_FALSE(Fontfrm->isModal());
    EXPECT_EQ(Fontfrm->Memo1->toPlainText(), "");
}

TEST_F(TextTest, FontOkStoresTheSnippetAndOpensItInTheTagPanel)
{
    const QString file = folder.file("bin/Data/RFONT.FLE");
    Fontfrm->show();
    Fontfrm->OKButton->click();
    EXPECT_TRUE(QFile::exists(file));
    // OK with nothing entered still stores a file, of no bytes.
    EXPECT_EQ(readFile(file), "");
    EXPECT_FALSE(Fontfrm->isVisible());
    EXPECT_FALSE(Pbook1->Panel38->isHidden());
    EXPECT_EQ(Pbook1->Memo1->toPlainText(), "");
    EXPECT_TRUE(Pbook1->Personalize->isHidden());

    Fontfrm->show();
    press("H2Tag");
    Fontfrm->OKButton->click();
    // The file ends its lines with CRLF, the last one too, while the memo below uses plain line
    // feeds and has none at the end.
    EXPECT_EQ(readFile(file), "<H2>\r\n \r\nYour Secondary Heading Here\r\n \r\n</H2>\r\n");
    EXPECT_EQ(Pbook1->Memo1->toPlainText(), "<H2>\n \nYour Secondary Heading Here\n \n</H2>");
    EXPECT_EQ(Pbook1->tagname->text(), file);
}

TEST_F(TextTest, FailedFontWriteSaysSoAndKeepsTheWindowOpen)
{
    const QString file = folder.file("bin/Data/RFONT.FLE");
    ASSERT_TRUE(QFile::remove(file));
    // A folder can't be opened for writing, so the save fails whatever rights the user running the
    // test has.
    ASSERT_TRUE(QDir().mkdir(file));
    Pbook1->Memo1->setPlainText("<P>kept</P>");
    Fontfrm->show();
    press("H3Tag");
    // The click on OK raises a modal message, so its answer has to be waiting.
    testenv::answerNextModal("b1");
    Fontfrm->OKButton->click();
    EXPECT_EQ(mydialog1->l1->text(), "Unable to write to file");
    EXPECT_EQ(mydialog1->l2->text(), QDir::toNativeSeparators(file));
    EXPECT_TRUE(Fontfrm->isVisible());
    // The snippet is still in the dialog, so the user can try again without losing it.
    EXPECT_EQ(memoLines(Fontfrm->Memo1).first(), "<H3>");
    // Proves the order: the file is written first, and Pbook1's memo changes only after that.
    EXPECT_EQ(Pbook1->Memo1->toPlainText(), "<P>kept</P>");
}
