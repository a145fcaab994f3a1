/*
 * Follows what happens when the main window is asked to close: the custom colours are written, the
 * page and the added queries may refuse, and programEnding is sent only if the close goes through.
 * It also covers reading the colours back from a file. The page's modified state decides whether a
 * question appears, so tests that leave the page unmodified need no answer for it.
 */
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QDir>

#include "testwindows.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "model/page.h"
#include "paint/color_bar.h"
#include "paint/page_area.h"
#include "platform/textfile.h"
#include "windowcontrol.h"

namespace {

ColorBar* colorBar()
{
    return windows().mainWindow->findChild<ColorBar*>("colorBar");
}

} // namespace

TEST_F(AppTest, CloseWithCancelKeepsTheProgramButHasWrittenTheColours)
{
    // Removed first so that the file read later must have been written by this close attempt.
    QFile::remove(folder.file("bin/pal.clrs"));
    colorBar()->customColours().setColor(0, 0x123456);
    // Marks the page as modified, which makes the close ask a question.
    windows().pageArea->page().change(Page::Undo::Keep);
    windows().mainWindow->show();
    QSignalSpy ending(windows().mainWindow, &MainWindow::programEnding);

    testenv::answerNextModal("Cancel");
    EXPECT_FALSE(windows().mainWindow->close());
    EXPECT_TRUE(windows().mainWindow->isVisible());
    EXPECT_EQ(ending.count(), 0);
    EXPECT_TRUE(windows().pageArea->isModified());

    const auto lines = platform::readLines(folder.file("bin/pal.clrs"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 16);
    // Colours are stored as decimal text, one to a line: 0x123456 is written as 1193046.
    EXPECT_EQ(lines->first(), QString::number(0x123456));
    EXPECT_EQ(lines->last(), QString::number(colorBar()->customColours().color(15)));

    // Answering no lets the close go on, and programEnding is counted once over both attempts.
    testenv::answerNextModal("No");
    EXPECT_TRUE(windows().mainWindow->close());
    EXPECT_EQ(ending.count(), 1);
}

TEST_F(AppTest, CloseAsksEveryQueryInOrderAndStopsAtTheFirstRefusal)
{
    QStringList asked;
    // The first query refuses, so the second, added after it, must not be called and "never" must
    // not appear in the list.
    windows().mainWindow->addCloseQuery([&] { asked << "editor"; return false; });
    windows().mainWindow->addCloseQuery([&] { asked << "never"; return true; });
    windows().mainWindow->show();
    EXPECT_FALSE(windows().mainWindow->close()); // the page is unmodified, so it asks nothing
    EXPECT_EQ(asked, QStringList{"editor"});
}

TEST_F(AppTest, ColoursThatCannotBeWrittenAreReportedAndTheCloseGoesOn)
{
    // A folder under the file's own name makes the write fail. The failure is reported, but it
    // does not hold up the close.
    QFile::remove(folder.file("bin/pal.clrs"));
    ASSERT_TRUE(QDir().mkdir(folder.file("bin/pal.clrs"))); // a folder in the way
    testenv::answerNextModal("okYesButton");
    EXPECT_TRUE(windows().mainWindow->close());
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Unable to write to disk");
}

TEST_F(AppTest, ColoursComeFromTheFileOnlyWhenItHasSixteenLines)
{
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << QString::number(i);
    ASSERT_TRUE(platform::writeLines(folder.file("short.clrs"), lines));
    // The short file holds 0 to 14, one line too few, and must leave the colours untouched.
    const std::uint32_t before = colorBar()->customColours().color(0);
    colorBar()->loadCustomColours(folder.file("short.clrs"));
    EXPECT_EQ(colorBar()->customColours().color(0), before);

    // Now there are 18 lines. The first 16 are taken and the rest ignored, so the last colour,
    // number 15, is 15.
    lines << "15" << "16" << "17";
    ASSERT_TRUE(platform::writeLines(folder.file("long.clrs"), lines));
    colorBar()->loadCustomColours(folder.file("long.clrs"));
    EXPECT_EQ(colorBar()->customColours().color(0), 0u);
    EXPECT_EQ(colorBar()->customColours().color(15), 15u);
}
