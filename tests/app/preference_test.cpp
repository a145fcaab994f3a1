/*
 * Drives the preferences form through its controls and checks what reaches the program folder: the
 * settings file, the icon bitmaps and the link files. It also checks the effects on Pbook1, namely
 * its timer and its banner. A test first puts files and dialog answers in place, then loads or
 * clicks, then reads both the controls and the files. Answers to dialogs must be arranged before
 * the click, because the click does not return until the dialog has closed.
 */
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "app/folderdlg1.h"
#include "app/linkholder.h"
#include "app/pbook1.h"
#include "app/preference.h"
#include "appfixture.h"
#include "openedfiles.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "platform/textfile.h"

namespace {

// The file holds one setting a line and the tests rely on the order: low colour is at index 0, the
// save extension at 13 and the theme at 16.
QString configPath(const testenv::TempProgramFolder& folder)
{
    return folder.file("bin/coconfig.fle");
}

// A failed ASSERT leaves only this helper, which must return void for that. The calling test
// carries on with the failure recorded.
void writeBitmap(const QString& path, QSize size, QRgb colour)
{
    QImage image = platform::makeBitmap(size.width(), size.height());
    image.fill(colour);
    ASSERT_TRUE(platform::writeBmp(image, path));
}

} // namespace

TEST_F(AppTest, PreferencesWriteTheirDefaultsWhenTheFileIsMissing)
{
    // Nothing in this body writes the file, so it must exist by the time the fixture has set the
    // program up. The size is asserted before at(16) is read.
    const auto lines = platform::readLines(configPath(folder));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 17);
    EXPECT_EQ(lines->at(1), "User defined 1");
    EXPECT_EQ(lines->at(13), ".bmp");
    EXPECT_EQ(lines->at(16), "XP");
}

TEST_F(AppTest, SixLineConfigSetsItsLinesAndTheTimerKeepingTheRest)
{
    // Index 0 ticks low colour, index 1 names the first utility and index 5 turns the music off.
    // Settings past the sixth line, such as the sizes 300 and 200, keep the values they had.
    ASSERT_TRUE(platform::writeLines(configPath(folder), {"true", "Paint", "", "c", "d", "false"}));
    preference->loadconfig();
    EXPECT_TRUE(preference->chklowres->isChecked());
    EXPECT_TRUE(Pbook1->Timer2->isActive());
    EXPECT_EQ(preference->eprog1->text(), "Paint");
    EXPECT_FALSE(preference->chkmusic->isChecked());
    EXPECT_EQ(preference->spinedit1->value(), 300);
    EXPECT_EQ(preference->SpinEdit2->value(), 200);
    EXPECT_TRUE(preference->chktexthint->isChecked());
    EXPECT_TRUE(preference->Chkhtmlhint->isChecked());
    EXPECT_EQ(preference->RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(preference->RadioGroup2->itemIndex(), Tpreference::ThemeXp);
    EXPECT_EQ(platform::readLines(configPath(folder))->size(), 6); // read, not rewritten

    // The file now says the opposite of the ticked box, so the two checks below tell whether the
    // file or the box won.
    ASSERT_TRUE(platform::writeLines(configPath(folder), {"false", "x"}));
    preference->loadconfig();
    EXPECT_TRUE(preference->chklowres->isChecked()); // too short to be read
    EXPECT_EQ(platform::readLines(configPath(folder))->at(0), "true"); // rewritten from the box
}

TEST_F(AppTest, CloseStoresAndKeepsTheLowColourChoice)
{
    preference->show();
    // A single click has to leave the box ticked, so the test counts on it starting clear.
    preference->chklowres->click();
    preference->SpeedButton1->click();
    EXPECT_FALSE(preference->isVisible());
    EXPECT_EQ(platform::readLines(configPath(folder))->at(0), "true");
    EXPECT_TRUE(preference->chklowres->isChecked());
    EXPECT_TRUE(Pbook1->Timer2->isActive());
}

TEST_F(AppTest, ApplyStandardClearsTheBannersAndStaysOpen)
{
    preference->show();
    // Without a banner to begin with, the null check after Apply would prove nothing.
    Pbook1->applyDesktopTheme(); // XP: the banner is shown
    ASSERT_FALSE(Pbook1->Image14->bitmap().isNull());
    preference->RadioGroup2->setItemIndex(Tpreference::ThemeStandard);
    preference->SpeedButton3->click();
    EXPECT_TRUE(preference->isVisible());
    EXPECT_TRUE(Pbook1->Image14->bitmap().isNull());
    EXPECT_EQ(platform::readLines(configPath(folder))->at(16), "STANDARD");
}

TEST_F(AppTest, WebPageFolderComesFromTheFolderChooser)
{
    // The label is compared as text, so the path is brought to its clean form first.
    const QString chosen = QDir::cleanPath(folder.path());
    // The click below blocks while the chooser is open. The timer fires inside the chooser's event
    // loop, waits up to 3000 ms for it to appear, and then answers it.
    QTimer::singleShot(0, [chosen] {
        testenv::waitUntil([] { return folderdlg1->isVisible(); }, 3000);
        folderdlg1->setDirectory(chosen);
        folderdlg1->okButton->click();
    });
    preference->SpeedButton2->click();
    EXPECT_EQ(preference->Label14->text(), chosen);

    QTimer::singleShot(0, [] {
        testenv::waitUntil([] { return folderdlg1->isVisible(); }, 3000);
        folderdlg1->cancelButton->click();
    });
    preference->SpeedButton2->click();
    EXPECT_EQ(preference->Label14->text(), chosen); // Cancel keeps the folder
}

TEST_F(AppTest, IconButtonStoresA32PixelPictureOfTheChosenFile)
{
    const QString picked = folder.file("wide.bmp");
    // Neither square nor 32 wide on purpose: keeping the proportions would give 32 x 16, and the
    // corner (31, 31) would not be blue.
    writeBitmap(picked, {200, 100}, qRgb(0, 0, 255));
    platform::ui::primeFileDialog(picked);
    preference->butpref2->click();

    EXPECT_TRUE(preference->chkbut2->isChecked());
    const QImage icon = platform::readBmp(Tpreference::iconFile(2));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixel(31, 31), qRgb(0, 0, 255));
    EXPECT_FALSE(preference->butpref2->icon().isNull());
}

TEST_F(AppTest, BrowseLinksTheFileAndOpensItWithTheDesktop)
{
    // Made before the click so that it is in place when the file is opened.
    OpenedFiles desktop;
    const QString target = folder.file("notes.txt");
    ASSERT_TRUE(platform::writeLines(target, {"x"}));
    platform::ui::primeFileDialog(target);
    testenv::answerNextModal("b1");
    preference->SpeedButton40->click();

    EXPECT_EQ(desktop.paths, QStringList{target});
    EXPECT_EQ(preference->eprog3->text(), target);
    EXPECT_TRUE(preference->chkbut3->isChecked());
    // A fresh holder reads the link back from disk, so the check does not rest on what the form
    // remembers.
    LinkHolder fromFile(QStringLiteral("check"));
    ASSERT_TRUE(fromFile.loadFromFile(Tpreference::linkFile(3)));
    EXPECT_EQ(fromFile.target(), target);
}

TEST_F(AppTest, ClearAllLinksStopsTheIconResetAtTheFirstMissingDefault)
{
    // Default 1 exists, 2 is missing and 3 exists. The reset works upwards, so icon 1 turns red,
    // while icon 3 keeps (1, 2, 3) although its default is there.
    writeBitmap(Tpreference::defaultIconFile(1), {32, 32}, qRgb(255, 0, 0));
    ASSERT_TRUE(QFile::remove(Tpreference::defaultIconFile(2)));
    writeBitmap(Tpreference::defaultIconFile(3), {32, 32}, qRgb(0, 255, 0));
    writeBitmap(Tpreference::iconFile(3), {32, 32}, qRgb(1, 2, 3));
    preference->eprog1->setText(QStringLiteral("Mine"));
    preference->chkbut1->setChecked(true);

    preference->BitBtn1->click();

    EXPECT_EQ(platform::readBmp(Tpreference::iconFile(1)).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(platform::readBmp(Tpreference::iconFile(3)).pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(preference->eprog1->text(), "Mine");
    EXPECT_FALSE(preference->chkbut1->isChecked());
    // The missing icon does not hold up the links: all four point to LINKS.html, and the name
    // typed by the user stays.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(platform::readLines(Tpreference::linkFile(k))->at(0), folder.file("bin/LINKS.html")) << k;
}
