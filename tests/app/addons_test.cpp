#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QUrl>

#include "app/framecounter.h"
#include "app/linkform.h"
#include "app/linkholder.h"
#include "app/mydialog1.h"
#include "app/pbook1.h"
#include "app/preference.h"
#include "appfixture.h"
#include "openedfiles.h"
#include "browser/picform1.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/textfile.h"
#include "platform/webview.h"

namespace {

QAction* menuItem(const char* name)
{
    return Pbook1->MainMenu1->findChild<QAction*>(QLatin1String(name));
}

// Answers the notice with OK and the program's message box that follows it
// with its first button.
void answerNoticeThenMessageBox()
{
    testenv::answerNextModal(QStringLiteral("okButton"));
    QObject::connect(
        linkform, &QDialog::finished, linkform, [] { testenv::answerNextModal(QStringLiteral("b1")); },
        Qt::SingleShotConnection);
}

} // namespace

TEST_F(AppTest, UtilityWithoutLinkFileOffersThePreferences)
{
    ASSERT_FALSE(QFile::exists(Tpreference::linkFile(3)));
    const struct {
        const char* answer;
        bool preferencesShown;
    } cases[] = {{"b2", false}, {"b1", true}};
    for (const auto& c : cases) {
        preference->hide();
        testenv::answerNextModal(QLatin1String(c.answer));
        Pbook1->butpref3->click();
        EXPECT_EQ(mydialog1->l1->text(), "Quillmoor needs to know");
        EXPECT_EQ(mydialog1->l4->text(), "Continue?");
        EXPECT_EQ(preference->isVisible(), c.preferencesShown) << c.answer;
        EXPECT_FALSE(preference->chkbut3->isChecked());
    }
}

TEST_F(AppTest, UtilityWithLinkFileOpensTheLinkedFileFromButtonAndMenu)
{
    OpenedFiles desktop;
    const QString target = folder.file("tool.txt");
    ASSERT_TRUE(platform::writeLines(target, {"x"}));
    ASSERT_TRUE(platform::writeLines(Tpreference::linkFile(2), {target}));

    Pbook1->butpref2->click();
    menuItem("utility2")->trigger();

    EXPECT_EQ(desktop.paths, (QStringList{target, target}));
    EXPECT_TRUE(preference->chkbut2->isChecked());
    EXPECT_FALSE(mydialog1->isVisible());
}

TEST_F(AppTest, UtilityButtonsShowTheirDefaultTilesUntilAPictureIsChosen)
{
    const auto glyph = [](const QToolButton* button) {
        return button->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QToolButton* const tab[] = {Pbook1->butpref1, Pbook1->butpref2, Pbook1->butpref3, Pbook1->butpref4};
    QToolButton* const prefs[] = {preference->butpref1, preference->butpref2, preference->butpref3,
                                  preference->butpref4};
    Pbook1->show();
    for (int k = 1; k <= 4; ++k) {
        ASSERT_FALSE(QFile::exists(Tpreference::iconFile(k)));
        const QImage tile = platform::readBmp(Tpreference::defaultIconFile(k)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(tile.isNull());
        EXPECT_EQ(glyph(tab[k - 1]), tile) << k;
        EXPECT_EQ(glyph(prefs[k - 1]), tile) << k;
    }

    QImage chosen = platform::makeBitmap(32, 32);
    chosen.fill(qRgb(0, 128, 0));
    ASSERT_TRUE(platform::writeBmp(chosen, Tpreference::iconFile(1)));
    preference->show();
    preference->SpeedButton1->click();
    EXPECT_EQ(glyph(Pbook1->butpref1), chosen.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(glyph(Pbook1->butpref2),
              platform::readBmp(Tpreference::defaultIconFile(2)).convertToFormat(QImage::Format_RGB32));
}

TEST_F(AppTest, UtilityWithUnreadableLinkFileSaysToClearTheLinks)
{
    OpenedFiles desktop;
    ASSERT_TRUE(platform::writeLines(Tpreference::linkFile(4), {""}));
    testenv::answerNextModal(QStringLiteral("b1"));
    Pbook1->butpref4->click();
    EXPECT_TRUE(desktop.paths.isEmpty());
    EXPECT_EQ(mydialog1->l1->text(), "Unable to create link");
    EXPECT_EQ(mydialog1->l3->text(), "and reconfigure buttons");
}

TEST_F(AppTest, ManualPageShowsTheNoticeEachTimeAndReusesTheLink)
{
    OpenedFiles desktop;
    QSignalSpy accepted(linkform, &QDialog::accepted);
    const QString contents = folder.file("User manual/Contents.html");

    testenv::answerNextModal(QStringLiteral("okButton"));
    menuItem("OnlineManual1")->trigger();
    EXPECT_TRUE(Pbook1->chkmanual->isChecked());
    testenv::answerNextModal(QStringLiteral("okButton"));
    Pbook1->SpeedButton65->click();

    EXPECT_EQ(accepted.count(), 2);
    EXPECT_EQ(desktop.paths, (QStringList{contents, contents}));
    EXPECT_EQ(linkform->size(), QSize(381, 238));
}

TEST_F(AppTest, ManualPageCancelledOrMissing)
{
    OpenedFiles desktop;
    testenv::answerNextModal(QStringLiteral("cancelButton"));
    menuItem("MoviesOnTheWWW1")->trigger();
    EXPECT_TRUE(desktop.paths.isEmpty());
    EXPECT_FALSE(Pbook1->chkmovies->isChecked());

    ASSERT_TRUE(QFile::remove(folder.file("User manual/Animation.html")));
    answerNoticeThenMessageBox();
    menuItem("CreatingAnimation1")->trigger();
    EXPECT_TRUE(desktop.paths.isEmpty());
    EXPECT_FALSE(Pbook1->chkanimation->isChecked());
    EXPECT_EQ(mydialog1->l1->text(), "Unable to complete request");
    EXPECT_EQ(mydialog1->l3->text(), "Animation.html in your manual folder");
}

TEST_F(AppTest, ClearAllLinksForgetsTheManualPagesToo)
{
    OpenedFiles desktop;
    for (const char* item : {"OnlineManual1", "MoviesOnTheWWW1", "CreatingAnimation1"}) {
        testenv::answerNextModal(QStringLiteral("okButton"));
        menuItem(item)->trigger();
    }
    ASSERT_EQ(desktop.paths.size(), 3);
    preference->BitBtn1->click();

    for (QCheckBox* linkMade : {Pbook1->chkmanual, Pbook1->chkmovies, Pbook1->chkanimation})
        EXPECT_FALSE(linkMade->isChecked()) << linkMade->objectName().toStdString();
    for (LinkHolder* holder : {Pbook1->OleContainer1, Pbook1->OleContainer8, Pbook1->OleContainer9})
        EXPECT_FALSE(holder->holdsLink()) << holder->objectName().toStdString();

    // The next opening makes the link afresh.
    testenv::answerNextModal(QStringLiteral("okButton"));
    menuItem("OnlineManual1")->trigger();
    EXPECT_TRUE(Pbook1->chkmanual->isChecked());
    EXPECT_EQ(desktop.paths.last(), folder.file("User manual/Contents.html"));
}

TEST_F(AppTest, HelpListGifReplacesTheAddOnsPicture)
{
    QImage red = platform::makeBitmap(20, 10);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(platform::writeGif(red, folder.file("User manual/clip.gif")));
    Pbook1->Image5->setBitmap(platform::makeBitmap(5, 5));

    Pbook1->fillHelpList();
    const auto found = Pbook1->FileListBox1->findItems(QStringLiteral("clip.gif"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(Pbook1->FileListBox1->count(), 1); // the RTF and HTML files are not clips
    Pbook1->FileListBox1->setCurrentItem(found.first());
    emit Pbook1->FileListBox1->itemDoubleClicked(found.first());

    EXPECT_EQ(Pbook1->Image5->bitmap().size(), QSize(20, 10));
    EXPECT_EQ(Pbook1->Image5->bitmap().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_FALSE(Pbook1->butanim2play->isEnabled()); // the clip buttons are for AVI clips only
}

TEST(FrameCounter, StepsAndWrapsToTheFirstFrame)
{
    const struct {
        int counter, frames, next;
    } cases[] = {{1, 3, 2}, {2, 3, 3}, {3, 3, 1}, {7, 3, 1}, {0, 3, 1}, {1, 1, 1}, {2, 0, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(steppedFrame(c.counter, c.frames), c.next) << c.counter << " of " << c.frames;
    EXPECT_EQ(frameLabel(12), "Frame: 12");
}

TEST_F(AppTest, AnimationMethodsButtonShowsTheMethodsPage)
{
    QSignalSpy loaded(picform1->WebBrowser1, &platform::WebView::navigateComplete);
    Pbook1->BitBtn55->click();
    ASSERT_TRUE(testenv::waitUntil([&] { return loaded.count() > 0; }));
    EXPECT_EQ(loaded.first().first().toUrl().toLocalFile(), folder.file("User manual/Vistamire.html"));
    EXPECT_TRUE(picform1->isVisible());
    EXPECT_FALSE(picform1->Panel11->isHidden());
}

TEST_F(AppTest, HelpOpensTheNamedDocumentOrTheContents)
{
    OpenedFiles desktop;
    Pbook1->dohelp(QStringLiteral("PAINTHELP.RTF"));
    menuItem("HelpText1")->trigger();
    EXPECT_EQ(desktop.paths, (QStringList{folder.file("User manual/PAINTHELP.RTF"),
                                          folder.file("User manual/Contents.html")}));

    testenv::answerNextModal(QStringLiteral("OK"));
    Pbook1->dohelp(QStringLiteral("Missing.RTF"));
    EXPECT_EQ(desktop.paths.size(), 2);
}
