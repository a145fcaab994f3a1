#include <QFile>

#include "app/main_window.h"
#include "appfixture.h"
#include "platform/richtext/richedit.h"
#include "questions.h"

TEST_F(AppTest, CloseAsksAboutTheTextFirstThenThePage)
{
    mainWindow->show(); // the first show loads the hint text, unmodified
    mainWindow->Editor->insertPlainText("notes");
    mainWindow->pagemodified = true;
    mainWindow->setWindowTitle("C:\\Pictures\\cat.jpg");
    QStringList asked;
    answerQuestions({"No", "No"}, &asked);
    EXPECT_TRUE(mainWindow->close());
    EXPECT_EQ(asked, (QStringList{"Save changes to Untitled?", "Save changes to cat.jpg?"}));
}

TEST_F(AppTest, TextSaveThatDidNotHappenKeepsTheProgramRunning)
{
    mainWindow->show();
    mainWindow->Editor->insertPlainText("notes");
    platform::ui::primeFileDialog(QString());
    QStringList asked;
    answerQuestions({"Yes"}, &asked);
    EXPECT_FALSE(mainWindow->close());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(mainWindow->Editor->document()->isModified());
    EXPECT_TRUE(mainWindow->isVisible());
}

TEST_F(AppTest, TextSaveOnCloseWritesTheNamedFormatAndNamesTheDocument)
{
    mainWindow->Editor->insertPlainText("notes");
    const QString target = folder.file("notes.txt");
    platform::ui::primeFileDialog(target);
    QStringList asked;
    answerQuestions({"Yes"}, &asked);
    EXPECT_TRUE(mainWindow->close());
    EXPECT_EQ(mainWindow->panefilename, target);
    EXPECT_FALSE(mainWindow->Editor->document()->isModified());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "notes"); // a ".txt" name is written as plain text
}

TEST_F(AppTest, TextSaveAsOverAnExistingFileNeedsAYes)
{
    mainWindow->Editor->insertPlainText("new");
    const QString target = folder.file("old.rtf");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    platform::ui::primeFileDialog(target);
    QStringList asked;
    answerQuestions({"No"}, &asked);
    EXPECT_FALSE(mainWindow->FileSaveAs());
    EXPECT_EQ(asked, QStringList{"OK to overwrite " + target});
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "keep me");
}
