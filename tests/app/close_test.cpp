#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QDir>

#include "app/mydialog1.h"
#include "app/pbook1.h"
#include "appfixture.h"
#include "platform/textfile.h"

TEST_F(AppTest, CloseWithCancelKeepsTheProgramButHasWrittenTheColours)
{
    QFile::remove(folder.file("bin/pal.clrs"));
    Pbook1->swatches.setColor(0, 0x123456);
    Pbook1->pagemodified = true;
    Pbook1->show();
    QSignalSpy ending(Pbook1, &TPbook1::programEnding);

    testenv::answerNextModal("Cancel");
    EXPECT_FALSE(Pbook1->close());
    EXPECT_TRUE(Pbook1->isVisible());
    EXPECT_EQ(ending.count(), 0);
    EXPECT_TRUE(Pbook1->pagemodified);

    const auto lines = platform::readLines(folder.file("bin/pal.clrs"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 16);
    EXPECT_EQ(lines->first(), QString::number(0x123456));
    EXPECT_EQ(lines->last(), QString::number(Pbook1->swatches.color(15)));

    testenv::answerNextModal("No");
    EXPECT_TRUE(Pbook1->close());
    EXPECT_EQ(ending.count(), 1);
}

TEST_F(AppTest, CloseAsksEveryQueryInOrderAndStopsAtTheFirstRefusal)
{
    QStringList asked;
    Pbook1->addCloseQuery([&] { asked << "editor"; return false; });
    Pbook1->addCloseQuery([&] { asked << "never"; return true; });
    Pbook1->show();
    EXPECT_FALSE(Pbook1->close()); // the page is unmodified, so it asks nothing
    EXPECT_EQ(asked, QStringList{"editor"});
}

TEST_F(AppTest, ColoursThatCannotBeWrittenAreReportedAndTheCloseGoesOn)
{
    QFile::remove(folder.file("bin/pal.clrs"));
    ASSERT_TRUE(QDir().mkdir(folder.file("bin/pal.clrs"))); // a folder in the way
    testenv::answerNextModal("b1");
    EXPECT_TRUE(Pbook1->close());
    EXPECT_EQ(mydialog1->l1->text(), "Unable to write to disk");
}

TEST_F(AppTest, ColoursComeFromTheFileOnlyWhenItHasSixteenLines)
{
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << QString::number(i);
    ASSERT_TRUE(platform::writeLines(folder.file("short.clrs"), lines));
    const std::uint32_t before = Pbook1->swatches.color(0);
    Pbook1->loadcolors(folder.file("short.clrs"));
    EXPECT_EQ(Pbook1->swatches.color(0), before);

    lines << "15" << "16" << "17";
    ASSERT_TRUE(platform::writeLines(folder.file("long.clrs"), lines));
    Pbook1->loadcolors(folder.file("long.clrs"));
    EXPECT_EQ(Pbook1->swatches.color(0), 0u);
    EXPECT_EQ(Pbook1->swatches.color(15), 15u);
}
