#include <QFile>

#include "app/pbook1.h"
#include "appfixture.h"
#include "platform/richtext/richedit.h"
#include "questions.h"

TEST_F(AppTest, CloseAsksAboutTheTextFirstThenThePage)
{
    Pbook1->show(); // the first show loads the hint text, unmodified
    Pbook1->Editor->insertPlainText("notes");
    Pbook1->pagemodified = true;
    Pbook1->setWindowTitle("C:\\Pictures\\cat.jpg");
    QStringList asked;
    answerQuestions({"No", "No"}, &asked);
    EXPECT_TRUE(Pbook1->close());
    EXPECT_EQ(asked, (QStringList{"Save changes to Untitled?", "Save changes to cat.jpg?"}));
}

TEST_F(AppTest, TextSaveThatDidNotHappenKeepsTheProgramRunning)
{
    Pbook1->show();
    Pbook1->Editor->insertPlainText("notes");
    platform::ui::primeFileDialog(QString());
    QStringList asked;
    answerQuestions({"Yes"}, &asked);
    EXPECT_FALSE(Pbook1->close());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(Pbook1->Editor->document()->isModified());
    EXPECT_TRUE(Pbook1->isVisible());
}

TEST_F(AppTest, TextSaveOnCloseWritesTheNamedFormatAndNamesTheDocument)
{
    Pbook1->Editor->insertPlainText("notes");
    const QString target = folder.file("notes.txt");
    platform::ui::primeFileDialog(target);
    QStringList asked;
    answerQuestions({"Yes"}, &asked);
    EXPECT_TRUE(Pbook1->close());
    EXPECT_EQ(Pbook1->panefilename, target);
    EXPECT_FALSE(Pbook1->Editor->document()->isModified());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "notes"); // a ".txt" name is written as plain text
}

TEST_F(AppTest, TextSaveAsOverAnExistingFileNeedsAYes)
{
    Pbook1->Editor->insertPlainText("new");
    const QString target = folder.file("old.rtf");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    platform::ui::primeFileDialog(target);
    QStringList asked;
    answerQuestions({"No"}, &asked);
    EXPECT_FALSE(Pbook1->FileSaveAs());
    EXPECT_EQ(asked, QStringList{"OK to overwrite " + target});
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "keep me");
}
