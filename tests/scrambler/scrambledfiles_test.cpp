/*
 * Drives the dialogs that save and open scrambled pictures through their real buttons, and
 * compares the results with what scrambler::scrambleFully gives for the same picture and key. The
 * fixture puts a known picture on the paint page, marks it saved and writes the key to disk. File
 * choices and message box answers are queued before the click that asks for them, so each test
 * follows the order prime, click, check. Beside the written files, the tests watch what has to
 * stay put: the page's title and modified flag, and the picture in the browser.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "testwindows.h"
#include "../app/questions.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "pictures.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "scrambler/open_scrambled_dialog.h"
#include "scrambler/save_scrambled_dialog.h"
#include "scrambler/scramble.h"
#include "modalanswers.h"
#include "testenv.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// Reads at most n bytes from the start of the file. A file that can't be opened gives an empty
// array, so a comparison with a signature simply fails.
QByteArray head(const QString& path, int n)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(n) : QByteArray();
}

class ScrambledFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The windows come first because the page area is reached through them. Marking the page
        // saved comes last, so a modified flag seen later stems from the test's own steps.
        createWindows(windows());
        windows().pageArea->pageView()->setBitmap(picture);
        windows().pageArea->refitPage();
        windows().pageArea->setPageName(page);
        windows().pageArea->page().markSaved();
        ASSERT_TRUE(platform::writeBmp(key, keyFile));
    }
    void TearDown() override
    {
        destroyWindows(windows());
        // Choices that a failed test left in the queue must not be taken by the next test.
        platform::ui::clearPrimedFileDialogs();
    }

    // The save window with the page and the key in it, scrambled.
    void scrambleInSaveWindow()
    {
        windows().saveScrambledDialog->show();
        // The dialog is shown directly here and not through the tool bar, so its source picture is
        // put in by hand. The round trip test checks that the tool bar fills it from the page.
        control<platform::ImageControl>(windows().saveScrambledDialog, "sourceImage")->setBitmap(picture);
        platform::ui::primeFileDialog(keyFile);
        control<QPushButton>(windows().saveScrambledDialog, "keyImageButton")->click();
        control<QPushButton>(windows().saveScrambledDialog, "scrambleNowButton")->click();
        // A fatal assertion in a helper ends only the helper. The calling test carries on with the
        // failure recorded.
        ASSERT_EQ(control<platform::ImageControl>(windows().saveScrambledDialog, "scrambledImage")->bitmap(), scrambled);
    }

    // Members are initialised in the order they are declared. The folder must precede the two
    // paths built from it, and picture and key must precede scrambled.
    testenv::TempProgramFolder folder;
    const QImage picture = noisePicture(37, 23, 3);
    const QImage key = noisePicture(5, 4, 8);
    const QImage scrambled = scrambler::scrambleFully(picture, key);
    const QString keyFile = folder.file(QStringLiteral("key.bmp"));
    const QString page = folder.file(QStringLiteral("page.bmp"));
};

} // namespace

TEST_F(ScrambledFiles, SavesAsNamesTheFileByThePagesRuleAndLeavesThePageAlone)
{
    // Each row gives the typed name, the chosen filter and the name that must result. An extension
    // that doesn't fit the filter is kept and the right one added: a.txt with filter 1 becomes
    // a.txt.bmp, and p.png with filter 2 becomes p.png.jpg. x.gif already fits filter 3 and stays
    // as it is.
    const struct {
        const char* typed;
        int filter;
        const char* written;
        const char* magic;
        QStringList answers; // the JPEG quality window's OK
    } cases[] = {
        {"a.txt", 1, "a.txt.bmp", "BM", {}},
        {"p.png", 2, "p.png.jpg", "\xFF\xD8", {"okButton"}},
        {"x.gif", 3, "x.gif", "GIF8", {}},
    };
    // The page is made modified beforehand, so the check at the end can tell that saving a
    // scramble doesn't count as saving the page.
    windows().pageArea->page().change(Page::Undo::Keep);
    for (const auto& c : cases) {
        // A successful save hides the window and empties its scrambled picture, so every row has
        // to scramble again.
        scrambleInSaveWindow();
        QStringList asked;
        if (!c.answers.isEmpty())
            answerQuestions(c.answers, &asked);
        platform::ui::primeFileDialog(folder.file(QString::fromLatin1(c.typed)), c.filter);
        control<QPushButton>(windows().saveScrambledDialog, "saveAsButton")->click();
        const QString written = folder.file(QString::fromLatin1(c.written));
        // The first bytes show which format was really written, which the name alone would not.
        // strlen works as the length because no signature holds a zero byte.
        EXPECT_EQ(head(written, int(strlen(c.magic))), QByteArray(c.magic)) << c.written;
        EXPECT_FALSE(windows().saveScrambledDialog->isVisible()) << c.written;
        EXPECT_TRUE(control<platform::ImageControl>(windows().saveScrambledDialog, "scrambledImage")->bitmap().isNull())
            << c.written;
    }
    // Only the BMP row is compared pixel for pixel. JPEG loses detail and GIF has at most 256
    // colours, so noise wouldn't come back exactly from those.
    EXPECT_EQ(platform::readBmp(folder.file(QStringLiteral("a.txt.bmp"))), scrambled);
    EXPECT_EQ(windows().mainWindow->windowTitle(), page);
    EXPECT_TRUE(windows().pageArea->isModified());
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(100, 100));
}

TEST_F(ScrambledFiles, AnExistingFinalNameIsAskedAboutAndNoKeepsFileAndWindow)
{
    const QString existing = folder.file(QStringLiteral("a.txt.bmp"));
    // The old file is 2 by 2 and the scramble is not, so its size tells whether it was
    // overwritten.
    ASSERT_TRUE(platform::writeBmp(solidPicture(2, 2, qRgb(1, 2, 3)), existing));
    scrambleInSaveWindow();

    QStringList asked;
    answerQuestions({"No"}, &asked);
    platform::ui::primeFileDialog(folder.file(QStringLiteral("a.txt")), 1);
    control<QPushButton>(windows().saveScrambledDialog, "saveAsButton")->click();
    // The typed name a.txt doesn't exist. The question comes because the check is made on the
    // final name, a.txt.bmp.
    EXPECT_EQ(asked, QStringList{"File Exists Overwrite?"});
    EXPECT_EQ(platform::readBmp(existing).size(), QSize(2, 2));
    EXPECT_TRUE(windows().saveScrambledDialog->isVisible());

    answerQuestions({"Yes"}, &asked);
    // After No the window still holds its scramble, so the second try needs only a new file choice
    // and no new scrambling.
    platform::ui::primeFileDialog(folder.file(QStringLiteral("a.txt")), 1);
    control<QPushButton>(windows().saveScrambledDialog, "saveAsButton")->click();
    EXPECT_EQ(platform::readBmp(existing), scrambled);
}

TEST_F(ScrambledFiles, TestUnscrambleShowsThePictureButSavesAsWritesTheScramble)
{
    windows().saveScrambledDialog->show();
    // Nothing scrambled yet: said, nothing asked for, nothing written.
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    // The answer is queued before this click, because the message is modal and the click doesn't
    // return until it is closed.
    control<QPushButton>(windows().saveScrambledDialog, "saveAsButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Nothing has been scrambled yet.");
    EXPECT_TRUE(windows().saveScrambledDialog->isVisible());

    scrambleInSaveWindow();
    control<QPushButton>(windows().saveScrambledDialog, "testUnscrambleButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(windows().saveScrambledDialog, "scrambledImage")->bitmap(), picture);
    platform::ui::primeFileDialog(folder.file(QStringLiteral("s.bmp")), 1);
    control<QPushButton>(windows().saveScrambledDialog, "saveAsButton")->click();
    // The control was showing the plain picture when Save As was clicked, yet the file holds the
    // scramble. What is saved must therefore not be taken from the picture on display.
    EXPECT_EQ(platform::readBmp(folder.file(QStringLiteral("s.bmp"))), scrambled);
    EXPECT_EQ(windows().mainWindow->windowTitle(), page);
    EXPECT_FALSE(windows().pageArea->isModified());
}

TEST_F(ScrambledFiles, RoundTripThroughTheToolBarGivesThePageBack)
{
    const QString saved = folder.file(QStringLiteral("round.bmp"));
    // The dialog's steps are registered before the tool button is clicked. They must have run by
    // the time the click returns, since the file is read straight afterwards.
    testenv::whenWindowWaits(windows().saveScrambledDialog, [this, saved] {
        EXPECT_EQ(control<platform::ImageControl>(windows().saveScrambledDialog, "sourceImage")->bitmap(), picture);
        platform::ui::primeFileDialog(keyFile);
        control<QPushButton>(windows().saveScrambledDialog, "keyImageButton")->click();
        control<QPushButton>(windows().saveScrambledDialog, "scrambleNowButton")->click();
        platform::ui::primeFileDialog(saved, 1);
        control<QPushButton>(windows().saveScrambledDialog, "saveAsButton")->click();
    });
    frameControl<QToolButton>("saveScrambledButton")->click();
    ASSERT_EQ(platform::readBmp(saved), scrambled);

    // The page gets a different picture, so finding the first one there later proves that it came
    // from the file.
    windows().pageArea->pageView()->setBitmap(solidPicture(10, 10, qRgb(9, 9, 9)));
    testenv::whenWindowWaits(windows().openScrambledDialog, [this, saved] {
        platform::ui::primeFileDialog(keyFile);
        control<QPushButton>(windows().openScrambledDialog, "keyImageButton")->click();
        platform::ui::primeFileDialog(saved);
        control<QPushButton>(windows().openScrambledDialog, "openFileButton")->click();
        control<QPushButton>(windows().openScrambledDialog, "loadInPaintButton")->click();
    });
    frameControl<QToolButton>("openScrambledButton")->click();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), picture);
    // The loaded page goes by a temporary name and not by round.bmp, the file it was read from.
    EXPECT_EQ(windows().mainWindow->windowTitle(), "temp.bmp");
    EXPECT_TRUE(control<platform::ImageControl>(windows().openScrambledDialog, "scrambledImage")->bitmap().isNull());
    EXPECT_EQ(windows().imageBrowser->windowTitle(), "Temp.bmp");
}

TEST_F(ScrambledFiles, LoadInPaintCancelledOrDamagedChangesNothing)
{
    windows().openScrambledDialog->show();
    control<platform::ImageControl>(windows().openScrambledDialog, "keyImage")->setBitmap(key);
    control<platform::ImageControl>(windows().openScrambledDialog, "scrambledImage")->setBitmap(scrambled);
    // An unsaved change is what makes loading ask first. Cancel must then leave the page, its
    // title, its modified flag and the dialog's picture as they were.
    windows().pageArea->page().change(Page::Undo::Keep);
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    control<QPushButton>(windows().openScrambledDialog, "loadInPaintButton")->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), picture);
    EXPECT_EQ(windows().mainWindow->windowTitle(), page);
    EXPECT_TRUE(windows().pageArea->isModified());
    EXPECT_TRUE(windows().openScrambledDialog->isVisible());
    EXPECT_EQ(control<platform::ImageControl>(windows().openScrambledDialog, "scrambledImage")->bitmap(), scrambled);

    // A file that is no picture is named, and the scrambled picture stays.
    const QString junk = folder.file(QStringLiteral("junk.bmp"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text begins with BM like a real bitmap, so a check of the signature alone would accept
    // it. The reader has to reject it by what follows.
    file.write("BM this is not a bitmap at all");
    file.close();
    asked.clear();
    answerQuestions({"OK"}, &asked);
    platform::ui::primeFileDialog(junk);
    control<QPushButton>(windows().openScrambledDialog, "openFileButton")->click();
    // This has to be fatal, because first() below needs a list that isn't empty.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QStringLiteral("junk.bmp"))) << asked.first().toStdString();
    EXPECT_EQ(control<platform::ImageControl>(windows().openScrambledDialog, "scrambledImage")->bitmap(), scrambled);
}
