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

#include "app/folder_chooser.h"
#include "app/linkholder.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "appfixture.h"
#include "openedfiles.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "platform/textfile.h"

namespace {

QString configPath(const testenv::TempProgramFolder& folder)
{
    return folder.file("bin/coconfig.fle");
}

void writeBitmap(const QString& path, QSize size, QRgb colour)
{
    QImage image = platform::makeBitmap(size.width(), size.height());
    image.fill(colour);
    ASSERT_TRUE(platform::writeBmp(image, path));
}

} // namespace

TEST_F(AppTest, PreferencesWriteTheirDefaultsWhenTheFileIsMissing)
{
    const auto lines = platform::readLines(configPath(folder));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 17);
    EXPECT_EQ(lines->at(1), "User defined 1");
    EXPECT_EQ(lines->at(13), ".bmp");
    EXPECT_EQ(lines->at(16), "XP");
}

TEST_F(AppTest, SixLineConfigSetsItsLinesAndTheTimerKeepingTheRest)
{
    ASSERT_TRUE(platform::writeLines(configPath(folder), {"true", "Paint", "", "c", "d", "false"}));
    preferencesWindow->loadconfig();
    EXPECT_TRUE(preferencesWindow->chklowres->isChecked());
    EXPECT_TRUE(mainWindow->Timer2->isActive());
    EXPECT_EQ(preferencesWindow->eprog1->text(), "Paint");
    EXPECT_FALSE(preferencesWindow->chkmusic->isChecked());
    EXPECT_EQ(preferencesWindow->spinedit1->value(), 300);
    EXPECT_EQ(preferencesWindow->SpinEdit2->value(), 200);
    EXPECT_TRUE(preferencesWindow->chktexthint->isChecked());
    EXPECT_TRUE(preferencesWindow->Chkhtmlhint->isChecked());
    EXPECT_EQ(preferencesWindow->RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(preferencesWindow->RadioGroup2->itemIndex(), PreferencesWindow::ThemeXp);
    EXPECT_EQ(platform::readLines(configPath(folder))->size(), 6); // read, not rewritten

    ASSERT_TRUE(platform::writeLines(configPath(folder), {"false", "x"}));
    preferencesWindow->loadconfig();
    EXPECT_TRUE(preferencesWindow->chklowres->isChecked()); // too short to be read
    EXPECT_EQ(platform::readLines(configPath(folder))->at(0), "true"); // rewritten from the box
}

TEST_F(AppTest, CloseStoresAndKeepsTheLowColourChoice)
{
    preferencesWindow->show();
    preferencesWindow->chklowres->click();
    preferencesWindow->SpeedButton1->click();
    EXPECT_FALSE(preferencesWindow->isVisible());
    EXPECT_EQ(platform::readLines(configPath(folder))->at(0), "true");
    EXPECT_TRUE(preferencesWindow->chklowres->isChecked());
    EXPECT_TRUE(mainWindow->Timer2->isActive());
}

TEST_F(AppTest, ApplyStandardClearsTheBannersAndStaysOpen)
{
    preferencesWindow->show();
    mainWindow->applyDesktopTheme(); // XP: the banner is shown
    ASSERT_FALSE(mainWindow->Image14->bitmap().isNull());
    preferencesWindow->RadioGroup2->setItemIndex(PreferencesWindow::ThemeStandard);
    preferencesWindow->SpeedButton3->click();
    EXPECT_TRUE(preferencesWindow->isVisible());
    EXPECT_TRUE(mainWindow->Image14->bitmap().isNull());
    EXPECT_EQ(platform::readLines(configPath(folder))->at(16), "STANDARD");
}

TEST_F(AppTest, WebPageFolderComesFromTheFolderChooser)
{
    const QString chosen = QDir::cleanPath(folder.path());
    QTimer::singleShot(0, [chosen] {
        testenv::waitUntil([] { return folderChooser->isVisible(); }, 3000);
        folderChooser->setDirectory(chosen);
        folderChooser->okButton->click();
    });
    preferencesWindow->SpeedButton2->click();
    EXPECT_EQ(preferencesWindow->Label14->text(), chosen);

    QTimer::singleShot(0, [] {
        testenv::waitUntil([] { return folderChooser->isVisible(); }, 3000);
        folderChooser->cancelButton->click();
    });
    preferencesWindow->SpeedButton2->click();
    EXPECT_EQ(preferencesWindow->Label14->text(), chosen); // Cancel keeps the folder
}

TEST_F(AppTest, IconButtonStoresA32PixelPictureOfTheChosenFile)
{
    const QString picked = folder.file("wide.bmp");
    writeBitmap(picked, {200, 100}, qRgb(0, 0, 255));
    platform::ui::primeFileDialog(picked);
    preferencesWindow->butpref2->click();

    EXPECT_TRUE(preferencesWindow->chkbut2->isChecked());
    const QImage icon = platform::readBmp(PreferencesWindow::iconFile(2));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixel(31, 31), qRgb(0, 0, 255));
    EXPECT_FALSE(preferencesWindow->butpref2->icon().isNull());
}

TEST_F(AppTest, BrowseLinksTheFileAndOpensItWithTheDesktop)
{
    OpenedFiles desktop;
    const QString target = folder.file("notes.txt");
    ASSERT_TRUE(platform::writeLines(target, {"x"}));
    platform::ui::primeFileDialog(target);
    testenv::answerNextModal("okYesButton");
    preferencesWindow->SpeedButton40->click();

    EXPECT_EQ(desktop.paths, QStringList{target});
    EXPECT_EQ(preferencesWindow->eprog3->text(), target);
    EXPECT_TRUE(preferencesWindow->chkbut3->isChecked());
    LinkHolder fromFile(QStringLiteral("check"));
    ASSERT_TRUE(fromFile.loadFromFile(PreferencesWindow::linkFile(3)));
    EXPECT_EQ(fromFile.target(), target);
}

TEST_F(AppTest, ClearAllLinksStopsTheIconResetAtTheFirstMissingDefault)
{
    writeBitmap(PreferencesWindow::defaultIconFile(1), {32, 32}, qRgb(255, 0, 0));
    ASSERT_TRUE(QFile::remove(PreferencesWindow::defaultIconFile(2)));
    writeBitmap(PreferencesWindow::defaultIconFile(3), {32, 32}, qRgb(0, 255, 0));
    writeBitmap(PreferencesWindow::iconFile(3), {32, 32}, qRgb(1, 2, 3));
    preferencesWindow->eprog1->setText(QStringLiteral("Mine"));
    preferencesWindow->chkbut1->setChecked(true);

    preferencesWindow->BitBtn1->click();

    EXPECT_EQ(platform::readBmp(PreferencesWindow::iconFile(1)).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(platform::readBmp(PreferencesWindow::iconFile(3)).pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(preferencesWindow->eprog1->text(), "Mine");
    EXPECT_FALSE(preferencesWindow->chkbut1->isChecked());
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(platform::readLines(PreferencesWindow::linkFile(k))->at(0), folder.file("bin/LINKS.html")) << k;
}
