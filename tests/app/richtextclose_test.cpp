/*
 * Closes the main window, and once saves under a name, while the rich text area holds typing not
 * yet saved. The answers to the questions and the file dialog's result are primed before close()
 * or saveAs() is called, because both ask while they run. The questions asked are gathered in a
 * list and compared afterwards, so a question too many or out of order shows up as well.
 */
#include <QFile>

#include "testwindows.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "platform/richtext/richedit.h"
#include "questions.h"
#include "text/rich_text_pane.h"

namespace {

RichTextPane* richTextPane()
{
    return windows().mainWindow->findChild<RichTextPane*>(QStringLiteral("richTextPane"));
}

} // namespace

TEST_F(AppTest, CloseAsksAboutTheTextFirstThenThePage)
{
    windows().mainWindow->show(); // the first show loads the hint text, unmodified
    richTextPane()->editor()->insertPlainText("notes");
    windows().pageArea->page().change(Page::Undo::Keep);
    // The question names the page by its file name alone: this path is asked about as "cat.jpg".
    windows().pageArea->setPageName("C:\\Pictures\\cat.jpg");
    QStringList asked;
    answerQuestions({"No", "No"}, &asked);
    EXPECT_TRUE(windows().mainWindow->close());
    EXPECT_EQ(asked, (QStringList{"Save changes to Untitled?", "Save changes to cat.jpg?"}));
}

TEST_F(AppTest, TextSaveThatDidNotHappenKeepsTheProgramRunning)
{
    windows().mainWindow->show();
    richTextPane()->editor()->insertPlainText("notes");
    // The dialog is primed with no name, so the "Yes" leads to no save. The close has to be
    // refused then, or the typing would be lost.
    platform::ui::primeFileDialog(QString());
    QStringList asked;
    answerQuestions({"Yes"}, &asked);
    EXPECT_FALSE(windows().mainWindow->close());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(richTextPane()->editor()->document()->isModified());
    EXPECT_TRUE(windows().mainWindow->isVisible());
}

TEST_F(AppTest, TextSaveOnCloseWritesTheNamedFormatAndNamesTheDocument)
{
    richTextPane()->editor()->insertPlainText("notes");
    const QString target = folder.file("notes.txt");
    platform::ui::primeFileDialog(target);
    QStringList asked;
    answerQuestions({"Yes"}, &asked);
    EXPECT_TRUE(windows().mainWindow->close());
    EXPECT_EQ(richTextPane()->fileName(), target);
    EXPECT_FALSE(richTextPane()->editor()->document()->isModified());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "notes"); // a ".txt" name is written as plain text
}

TEST_F(AppTest, TextSaveAsOverAnExistingFileNeedsAYes)
{
    richTextPane()->editor()->insertPlainText("new");
    const QString target = folder.file("old.rtf");
    {
        // The inner scope closes the file, so its bytes are on disk before saveAs() meets it.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    platform::ui::primeFileDialog(target);
    QStringList asked;
    answerQuestions({"No"}, &asked);
    EXPECT_FALSE(richTextPane()->saveAs());
    EXPECT_EQ(asked, QStringList{"OK to overwrite " + target});
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "keep me");
}
