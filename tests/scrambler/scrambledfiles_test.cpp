#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "../app/questions.h"
#include "app/mydialog1.h"
#include "app/pbook1.h"
#include "app/windows.h"
#include "browser/picform1.h"
#include "pictures.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "scrambler/openscramfrm1.h"
#include "scrambler/savescrambfrm.h"
#include "scrambler/scramble.h"
#include "testenv.h"

namespace {

QByteArray head(const QString& path, int n)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(n) : QByteArray();
}

// Runs act once window is up as a modal window, as a user working in it would.
void whileShown(QWidget* window, std::function<void()> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, window, act] {
        if (QApplication::activeModalWidget() != window)
            return;
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

class ScrambledFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        createWindows();
        Pbook1->ptbox1->setBitmap(picture);
        Pbook1->initpages();
        Pbook1->setWindowTitle(page);
        Pbook1->pagemodified = false;
        ASSERT_TRUE(platform::writeBmp(key, keyFile));
    }
    void TearDown() override
    {
        destroyWindows();
        platform::ui::clearPrimedFileDialogs();
    }

    // The save window with the page and the key in it, scrambled.
    void scrambleInSaveWindow()
    {
        savescrambfrm->show();
        savescrambfrm->Image3->setBitmap(picture);
        platform::ui::primeFileDialog(keyFile);
        savescrambfrm->KeyImageButton->click();
        savescrambfrm->ScrambleNowButton->click();
        ASSERT_EQ(savescrambfrm->Image1->bitmap(), scrambled);
    }

    testenv::TempProgramFolder folder;
    const QImage picture = noisePicture(37, 23, 3);
    const QImage key = noisePicture(5, 4, 8);
    const QImage scrambled = scrambler::Tessaloomdoitbaby(picture, key);
    const QString keyFile = folder.file(QStringLiteral("key.bmp"));
    const QString page = folder.file(QStringLiteral("page.bmp"));
};

} // namespace

TEST_F(ScrambledFiles, SavesAsNamesTheFileByThePagesRuleAndLeavesThePageAlone)
{
    const struct {
        const char* typed;
        int filter;
        const char* written;
        const char* magic;
        QStringList answers; // the JPEG quality window's OK
    } cases[] = {
        {"a.txt", 1, "a.txt.bmp", "BM", {}},
        {"p.png", 2, "p.png.jpg", "\xFF\xD8", {"BitBtn1"}},
        {"x.gif", 3, "x.gif", "GIF8", {}},
    };
    Pbook1->pagemodified = true;
    for (const auto& c : cases) {
        scrambleInSaveWindow();
        QStringList asked;
        if (!c.answers.isEmpty())
            answerQuestions(c.answers, &asked);
        platform::ui::primeFileDialog(folder.file(QString::fromLatin1(c.typed)), c.filter);
        savescrambfrm->SavesAsButton->click();
        const QString written = folder.file(QString::fromLatin1(c.written));
        EXPECT_EQ(head(written, int(strlen(c.magic))), QByteArray(c.magic)) << c.written;
        EXPECT_FALSE(savescrambfrm->isVisible()) << c.written;
        EXPECT_TRUE(savescrambfrm->Image1->bitmap().isNull()) << c.written;
    }
    EXPECT_EQ(platform::readBmp(folder.file(QStringLiteral("a.txt.bmp"))), scrambled);
    EXPECT_EQ(Pbook1->windowTitle(), page);
    EXPECT_TRUE(Pbook1->pagemodified);
    EXPECT_EQ(picform1->Image1->bitmap().size(), QSize(100, 100));
}

TEST_F(ScrambledFiles, AnExistingFinalNameIsAskedAboutAndNoKeepsFileAndWindow)
{
    const QString existing = folder.file(QStringLiteral("a.txt.bmp"));
    ASSERT_TRUE(platform::writeBmp(solidPicture(2, 2, qRgb(1, 2, 3)), existing));
    scrambleInSaveWindow();

    QStringList asked;
    answerQuestions({"No"}, &asked);
    platform::ui::primeFileDialog(folder.file(QStringLiteral("a.txt")), 1);
    savescrambfrm->SavesAsButton->click();
    EXPECT_EQ(asked, QStringList{"File Exists Overwrite?"});
    EXPECT_EQ(platform::readBmp(existing).size(), QSize(2, 2));
    EXPECT_TRUE(savescrambfrm->isVisible());

    answerQuestions({"Yes"}, &asked);
    platform::ui::primeFileDialog(folder.file(QStringLiteral("a.txt")), 1);
    savescrambfrm->SavesAsButton->click();
    EXPECT_EQ(platform::readBmp(existing), scrambled);
}

TEST_F(ScrambledFiles, TestUnscrambleShowsThePictureButSavesAsWritesTheScramble)
{
    savescrambfrm->show();
    // Nothing scrambled yet: said, nothing asked for, nothing written.
    testenv::answerNextModal(QStringLiteral("b1"));
    savescrambfrm->SavesAsButton->click();
    EXPECT_EQ(mydialog1->l1->text(), "Nothing has been scrambled yet.");
    EXPECT_TRUE(savescrambfrm->isVisible());

    scrambleInSaveWindow();
    savescrambfrm->TestUnscrambleButton->click();
    EXPECT_EQ(savescrambfrm->Image1->bitmap(), picture);
    platform::ui::primeFileDialog(folder.file(QStringLiteral("s.bmp")), 1);
    savescrambfrm->SavesAsButton->click();
    EXPECT_EQ(platform::readBmp(folder.file(QStringLiteral("s.bmp"))), scrambled);
    EXPECT_EQ(Pbook1->windowTitle(), page);
    EXPECT_FALSE(Pbook1->pagemodified);
}

TEST_F(ScrambledFiles, RoundTripThroughTheToolBarGivesThePageBack)
{
    const QString saved = folder.file(QStringLiteral("round.bmp"));
    whileShown(savescrambfrm, [this, saved] {
        EXPECT_EQ(savescrambfrm->Image3->bitmap(), picture);
        platform::ui::primeFileDialog(keyFile);
        savescrambfrm->KeyImageButton->click();
        savescrambfrm->ScrambleNowButton->click();
        platform::ui::primeFileDialog(saved, 1);
        savescrambfrm->SavesAsButton->click();
    });
    Pbook1->SpeedButton67->click();
    ASSERT_EQ(platform::readBmp(saved), scrambled);

    Pbook1->ptbox1->setBitmap(solidPicture(10, 10, qRgb(9, 9, 9)));
    whileShown(OpenScramfrm1, [this, saved] {
        platform::ui::primeFileDialog(keyFile);
        OpenScramfrm1->KeyImageButton->click();
        platform::ui::primeFileDialog(saved);
        OpenScramfrm1->OpenFileButton->click();
        OpenScramfrm1->LoadInPaintButton->click();
    });
    Pbook1->SpeedButton70->click();
    EXPECT_EQ(Pbook1->ptbox1->bitmap(), picture);
    EXPECT_EQ(Pbook1->windowTitle(), "temp.bmp");
    EXPECT_TRUE(OpenScramfrm1->Image3->bitmap().isNull());
    EXPECT_EQ(picform1->windowTitle(), "Temp.bmp");
}

TEST_F(ScrambledFiles, LoadInPaintCancelledOrDamagedChangesNothing)
{
    OpenScramfrm1->show();
    OpenScramfrm1->Image2->setBitmap(key);
    OpenScramfrm1->Image3->setBitmap(scrambled);
    Pbook1->pagemodified = true;
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    OpenScramfrm1->LoadInPaintButton->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(Pbook1->ptbox1->bitmap(), picture);
    EXPECT_EQ(Pbook1->windowTitle(), page);
    EXPECT_TRUE(Pbook1->pagemodified);
    EXPECT_TRUE(OpenScramfrm1->isVisible());
    EXPECT_EQ(OpenScramfrm1->Image3->bitmap(), scrambled);

    // A file that is no picture is named, and the scrambled picture stays.
    const QString junk = folder.file(QStringLiteral("junk.bmp"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM this is not a bitmap at all");
    file.close();
    asked.clear();
    answerQuestions({"OK"}, &asked);
    platform::ui::primeFileDialog(junk);
    OpenScramfrm1->OpenFileButton->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QStringLiteral("junk.bmp"))) << asked.first().toStdString();
    EXPECT_EQ(OpenScramfrm1->Image3->bitmap(), scrambled);
}
