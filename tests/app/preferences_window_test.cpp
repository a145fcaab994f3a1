/*
 * Drives the preferences window through controls looked up by name, and checks the settings file,
 * the icon bitmaps, the link files and the effects on the main window. Test bodies set up files
 * and dialog answers first, then load or click, then compare the controls with what is on disk.
 * The last two tests go further: one rebuilds all windows around a prepared file to follow the
 * settings from start-up to Close, the other follows a picked save extension into the files that
 * two save commands write.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include "testwindows.h"
#include "modalanswers.h"
#include <QToolButton>
#include <QUrl>

#include "app/folder_chooser.h"
#include "app/linkholder.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "appfixture.h"
#include "filecontents.h"
#include "model/coconfig.h"
#include "openedfiles.h"
#include "pointclick.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "platform/textfile.h"
#include "framecontrol.h"
#include "windowcontrol.h"

namespace {

// The tests address the file by line index: low colour is at 0, the first utility's name at 1, the
// save extension at 13 and the theme at 16.
QString configPath(const testenv::TempProgramFolder& folder)
{
    return folder.file("bin/coconfig.fle");
}

// ASSERT_TRUE returns from the function it stands in, so it needs a void function and does not
// stop the calling test, which goes on with the failure recorded.
void writeBitmap(const QString& path, QSize size, QRgb colour)
{
    QImage image = platform::makeBitmap(size.width(), size.height());
    image.fill(colour);
    ASSERT_TRUE(platform::writeBmp(image, path));
}

} // namespace

TEST_F(AppTest, PreferencesWriteTheirDefaultsWhenTheFileIsMissing)
{
    // The file must already be there when the body starts, since nothing here writes it. The two
    // ASSERT lines stop the test before at() could reach past the end.
    const auto lines = platform::readLines(configPath(folder));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 17);
    EXPECT_EQ(lines->at(1), "User defined 1");
    EXPECT_EQ(lines->at(13), ".bmp");
    EXPECT_EQ(lines->at(16), "XP");
}

TEST_F(AppTest, SixLineConfigSetsItsLinesAndTheTimerKeepingTheRest)
{
    // Looking up every control before the first action means that a renamed control ends the test
    // at its own null check, not at a later use of a null pointer.
    auto* lowColourCheck = control<QCheckBox>(windows().preferencesWindow, "lowColourCheck");
    ASSERT_NE(lowColourCheck, nullptr);
    auto* utility1NameEdit = control<QLineEdit>(windows().preferencesWindow, "utility1NameEdit");
    ASSERT_NE(utility1NameEdit, nullptr);
    auto* introMusicCheck = control<QCheckBox>(windows().preferencesWindow, "introMusicCheck");
    ASSERT_NE(introMusicCheck, nullptr);
    auto* previewWidthField = control<QSpinBox>(windows().preferencesWindow, "previewWidthField");
    ASSERT_NE(previewWidthField, nullptr);
    auto* thumbnailWidthField = control<QSpinBox>(windows().preferencesWindow, "thumbnailWidthField");
    ASSERT_NE(thumbnailWidthField, nullptr);
    auto* textHintCheck = control<QCheckBox>(windows().preferencesWindow, "textHintCheck");
    ASSERT_NE(textHintCheck, nullptr);
    auto* htmlHintCheck = control<QCheckBox>(windows().preferencesWindow, "htmlHintCheck");
    ASSERT_NE(htmlHintCheck, nullptr);
    auto* saveExtensionChoice = control<platform::RadioGroup>(windows().preferencesWindow, "saveExtensionChoice");
    ASSERT_NE(saveExtensionChoice, nullptr);
    auto* desktopThemeChoice = control<platform::RadioGroup>(windows().preferencesWindow, "desktopThemeChoice");
    ASSERT_NE(desktopThemeChoice, nullptr);
    // Index 0 ticks low colour, index 1 is the first utility's name and index 5 switches the intro
    // music off. The other settings checked below have no line here and must keep their values,
    // for example 300 and 200 for the two widths.
    ASSERT_TRUE(platform::writeLines(configPath(folder), {"true", "Paint", "", "c", "d", "false"}));
    windows().preferencesWindow->loadSettings();
    EXPECT_TRUE(lowColourCheck->isChecked());
    // Loading does more than set the box: the timer must follow it without a separate
    // followLowColour() call.
    EXPECT_TRUE(frameControl<QTimer>("paletteTimer")->isActive());
    EXPECT_EQ(utility1NameEdit->text(), "Paint");
    EXPECT_FALSE(introMusicCheck->isChecked());
    EXPECT_EQ(previewWidthField->value(), 300);
    EXPECT_EQ(thumbnailWidthField->value(), 200);
    EXPECT_TRUE(textHintCheck->isChecked());
    EXPECT_TRUE(htmlHintCheck->isChecked());
    EXPECT_EQ(saveExtensionChoice->itemIndex(), 0);
    EXPECT_EQ(desktopThemeChoice->itemIndex(), PreferencesWindow::ThemeXp);
    EXPECT_EQ(platform::readLines(configPath(folder))->size(), 6); // read, not rewritten

    // Two lines are rejected where six were accepted. "false" contradicts the ticked box, so the
    // checks show that the box keeps its state and that the file is overwritten from it.
    ASSERT_TRUE(platform::writeLines(configPath(folder), {"false", "x"}));
    windows().preferencesWindow->loadSettings();
    EXPECT_TRUE(lowColourCheck->isChecked()); // too short to be read
    EXPECT_EQ(platform::readLines(configPath(folder))->at(0), "true"); // rewritten from the box
}

TEST_F(AppTest, CloseStoresAndKeepsTheLowColourChoice)
{
    auto* lowColourCheck = control<QCheckBox>(windows().preferencesWindow, "lowColourCheck");
    ASSERT_NE(lowColourCheck, nullptr);
    auto* closeButton = control<QToolButton>(windows().preferencesWindow, "closeButton");
    ASSERT_NE(closeButton, nullptr);
    windows().preferencesWindow->show();
    // click() toggles the box and emits clicked(), as a user's press would. The box has to start
    // clear for the checks below to hold.
    lowColourCheck->click();
    closeButton->click();
    EXPECT_FALSE(windows().preferencesWindow->isVisible());
    // Index 0 is the low colour line, so the choice has reached the disk as well as the box and
    // the timer.
    EXPECT_EQ(platform::readLines(configPath(folder))->at(0), "true");
    EXPECT_TRUE(lowColourCheck->isChecked());
    EXPECT_TRUE(frameControl<QTimer>("paletteTimer")->isActive());
}

TEST_F(AppTest, ApplyStandardClearsTheBannersAndStaysOpen)
{
    auto* desktopThemeChoice = control<platform::RadioGroup>(windows().preferencesWindow, "desktopThemeChoice");
    ASSERT_NE(desktopThemeChoice, nullptr);
    auto* applyButton = control<QToolButton>(windows().preferencesWindow, "applyButton");
    ASSERT_NE(applyButton, nullptr);
    windows().preferencesWindow->show();
    // Gives the test a banner to lose; the ASSERT after it keeps the later null check from passing
    // for want of one.
    windows().mainWindow->applyDesktopTheme(); // XP: the banner is shown
    ASSERT_FALSE(frameControl<platform::ImageControl>("toolBarBanner")->bitmap().isNull());
    desktopThemeChoice->setItemIndex(PreferencesWindow::ThemeStandard);
    applyButton->click();
    EXPECT_TRUE(windows().preferencesWindow->isVisible());
    EXPECT_TRUE(frameControl<platform::ImageControl>("toolBarBanner")->bitmap().isNull());
    EXPECT_EQ(platform::readLines(configPath(folder))->at(16), "STANDARD");
}

TEST_F(AppTest, WebPageFolderComesFromTheFolderChooser)
{
    auto* webPageFolderButton = control<QToolButton>(windows().preferencesWindow, "webPageFolderButton");
    ASSERT_NE(webPageFolderButton, nullptr);
    auto* webPageFolderLabel = control<QLabel>(windows().preferencesWindow, "webPageFolderLabel");
    ASSERT_NE(webPageFolderLabel, nullptr);
    // Both the chooser and the label deal in text, so an uncleaned path could differ from the
    // label while naming the same folder.
    const QString chosen = QDir::cleanPath(folder.path());
    // Registered before the click, because the click returns only after the chooser has closed.
    // The path is captured by value, so the callback holds its own copy.
    testenv::whenWindowWaits(windows().folderChooser, [chosen] {
        windows().folderChooser->setDirectory(chosen);
        control<QPushButton>(windows().folderChooser, "okButton")->click();
    });
    webPageFolderButton->click();
    EXPECT_EQ(webPageFolderLabel->text(), chosen);

    // The second round starts with the chosen folder in the label, so a Cancel that cleared or
    // replaced it would show.
    testenv::whenWindowWaits(windows().folderChooser, [] {
        control<QPushButton>(windows().folderChooser, "cancelButton")->click();
    });
    webPageFolderButton->click();
    EXPECT_EQ(webPageFolderLabel->text(), chosen); // Cancel keeps the folder
}

TEST_F(AppTest, IconButtonStoresA32PixelPictureOfTheChosenFile)
{
    auto* utility2IconButton = control<QToolButton>(windows().preferencesWindow, "utility2IconButton");
    ASSERT_NE(utility2IconButton, nullptr);
    auto* utility2LinkMade = control<QCheckBox>(windows().preferencesWindow, "utility2LinkMade");
    ASSERT_NE(utility2LinkMade, nullptr);
    const QString picked = folder.file("wide.bmp");
    // A 2 : 1 picture tells stretching from fitting: fitted into 32 x 32 it would cover only 32 x
    // 16 and leave the corner (31, 31) uncovered.
    writeBitmap(picked, {200, 100}, qRgb(0, 0, 255));
    // The file dialog's answer is set in advance, since the click on the icon button is what opens
    // it.
    platform::ui::primeFileDialog(picked);
    utility2IconButton->click();

    EXPECT_TRUE(utility2LinkMade->isChecked());
    // Reads the stored icon file and not the button's picture, which is checked separately below.
    const QImage icon = platform::readBmp(PreferencesWindow::iconFile(2));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixel(31, 31), qRgb(0, 0, 255));
    EXPECT_FALSE(utility2IconButton->icon().isNull());
}

TEST_F(AppTest, BrowseLinksTheFileAndOpensItWithTheDesktop)
{
    auto* utility3BrowseButton = control<QToolButton>(windows().preferencesWindow, "utility3BrowseButton");
    ASSERT_NE(utility3BrowseButton, nullptr);
    auto* utility3NameEdit = control<QLineEdit>(windows().preferencesWindow, "utility3NameEdit");
    ASSERT_NE(utility3NameEdit, nullptr);
    auto* utility3LinkMade = control<QCheckBox>(windows().preferencesWindow, "utility3LinkMade");
    ASSERT_NE(utility3LinkMade, nullptr);
    // Has to exist before the click, which is when the file is opened.
    DesktopOpener desktop;
    const QString target = folder.file("notes.txt");
    ASSERT_TRUE(platform::writeLines(target, {"x"}));
    platform::ui::primeFileDialog(target);
    // Arms the answer to the question that comes up during the click. Set any later, it would come
    // too late, as the click would still be waiting.
    testenv::answerNextModal("okYesButton");
    utility3BrowseButton->click();

    EXPECT_EQ(desktop.paths(1), QStringList{target});
    EXPECT_EQ(utility3NameEdit->text(), target);
    EXPECT_TRUE(utility3LinkMade->isChecked());
    // Loading into a new LinkHolder shows that the target was written to the link file, apart from
    // what the window displays.
    LinkHolder fromFile(QStringLiteral("check"));
    ASSERT_TRUE(fromFile.loadFromFile(PreferencesWindow::linkFile(3)));
    EXPECT_EQ(fromFile.target(), target);
}

TEST_F(AppTest, ClearAllLinksStopsTheIconResetAtTheFirstMissingDefault)
{
    auto* utility1NameEdit = control<QLineEdit>(windows().preferencesWindow, "utility1NameEdit");
    ASSERT_NE(utility1NameEdit, nullptr);
    auto* utility1LinkMade = control<QCheckBox>(windows().preferencesWindow, "utility1LinkMade");
    ASSERT_NE(utility1LinkMade, nullptr);
    auto* clearLinksButton = control<QPushButton>(windows().preferencesWindow, "clearLinksButton");
    ASSERT_NE(clearLinksButton, nullptr);
    // Sets up a gap: default 1 is red, default 2 is removed and default 3 is green. Icon 3 gets a
    // colour of its own, (1, 2, 3), so that any overwriting can be seen.
    writeBitmap(PreferencesWindow::defaultIconFile(1), {32, 32}, qRgb(255, 0, 0));
    ASSERT_TRUE(QFile::remove(PreferencesWindow::defaultIconFile(2)));
    writeBitmap(PreferencesWindow::defaultIconFile(3), {32, 32}, qRgb(0, 255, 0));
    writeBitmap(PreferencesWindow::iconFile(3), {32, 32}, qRgb(1, 2, 3));
    utility1NameEdit->setText(QStringLiteral("Mine"));
    // The box is ticked by hand so that clearing it is a real change.
    utility1LinkMade->setChecked(true);

    clearLinksButton->click();

    // The reset runs upwards and ends at the gap: icon 1 has become red, and icon 3 is still (1,
    // 2, 3) and not green.
    EXPECT_EQ(platform::readBmp(PreferencesWindow::iconFile(1)).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(platform::readBmp(PreferencesWindow::iconFile(3)).pixel(0, 0), qRgb(1, 2, 3));
    // Clearing the links leaves the typed name alone and takes away only the tick.
    EXPECT_EQ(utility1NameEdit->text(), "Mine");
    EXPECT_FALSE(utility1LinkMade->isChecked());
    // The links are reset for all four utilities, even though the icons stopped after the first.
    // The first line of a link file holds its target.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(platform::readLines(PreferencesWindow::linkFile(k))->at(0), folder.file("bin/LINKS.html")) << k;
}

// The program reads its preferences file at start-up into its settings, and
// "Close" writes them back: a file written by an earlier run comes back byte
// for byte, and the commands see what it says.
TEST_F(AppTest, PreferencesFileComesBackUnchangedThroughTheSettings)
{
    // Seventeen lines, a full file. Several differ from the defaults, such as "Sketcher" for "User
    // defined 1", ".gif" for ".bmp" and "CLASSIC" for "XP", so settings left at their defaults
    // would not match.
    const QStringList lines = {"true", "Sketcher", "Mail", "User defined 3", "Notes", "false",
                               "640", "120", "false", "https://dictionary.example/", "https://spelling.example/",
                               "false", "false", ".gif", "false", folder.file("Web"), "CLASSIC"};
    // The existing windows were made before this file was written. They are taken down and made
    // again after the write, so that start-up itself reads the new lines.
    destroyWindows(windows());
    ASSERT_TRUE(platform::writeLines(configPath(folder), lines));
    // Raw bytes are kept, so the comparison at the end also covers line ends, which a list of
    // lines would hide.
    const QByteArray written = bytesAt(configPath(folder));
    createWindows(windows());

    // This refers into the main window's own settings, so it must be taken after createWindows()
    // and used only while that window lives.
    const PreferenceSettings& read = windows().mainWindow->settings().preferences;
    // Turning the settings back into lines checks all seventeen at once. The three checks that
    // follow make sure the values also arrived as numbers and choices: index 6 is the preview
    // width, 13 the extension and 16 the theme.
    EXPECT_EQ(coconfig::linesOf(read), lines);
    EXPECT_EQ(read.previewWidth, 640);
    EXPECT_EQ(read.saveExtension, PreferenceSettings::SaveGif);
    EXPECT_EQ(read.desktop, PreferenceSettings::ThemeClassic);

    windows().preferencesWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().preferencesWindow));
    // This suite's screen is smaller than the window laid out for 1280 x 800,
    // so the button is pressed rather than clicked at its place.
    control<QToolButton>(windows().preferencesWindow, "closeButton")->click();
    EXPECT_FALSE(windows().preferencesWindow->isVisible());
    // Nothing was edited in between, so Close has to write the very same bytes.
    EXPECT_EQ(bytesAt(configPath(folder)), written);
}

// A type picked in "Default Save Extension in Paint" is the type the page's
// Save As and Edit > "Paste To File" start with, as soon as it is picked.
TEST_F(AppTest, SaveExtensionPickedInPreferencesIsTheTypeTheSavesStartWith)
{
    auto* choice = control<platform::RadioGroup>(windows().preferencesWindow, "saveExtensionChoice");
    ASSERT_NE(choice, nullptr);
    // Paste To File needs a picture on the clipboard. Its pixels are never set, which does not
    // matter because only the type of the written file is checked.
    QGuiApplication::clipboard()->setImage(QImage(6, 4, QImage::Format_RGB32));
    windows().preferencesWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().preferencesWindow));
    // Starting with .gif makes the first pick a change from the default .bmp, and the second case
    // changes back. "GIF8" begins both GIF87a and GIF89a files, and "BM" begins a bitmap.
    const struct {
        const char* caption;
        const char* extension;
        const char* magic;
    } cases[] = {{".gif", "gif", "GIF8"}, {".bmp", "bmp", "BM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QRadioButton* button = nullptr;
        // The button is found by its caption, so the test does not depend on the order of the
        // choices. If no caption matches, the pointer stays null and the next ASSERT ends the
        // test.
        for (QRadioButton* item : choice->findChildren<QRadioButton*>())
            if (item->text() == QLatin1String(c.caption))
                button = item;
        ASSERT_NE(button, nullptr);
        // On its round mark, as a user aims, not in the empty middle of the row.
        QStyleOptionButton mark;
        // The style works out the mark's place from the button's size and state, which initFrom()
        // copies into the option. The rectangle is in the button's own coordinates.
        mark.initFrom(button);
        ASSERT_TRUE(clickOn(button, Qt::LeftButton,
                            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &mark, button).center()));
        ASSERT_TRUE(button->isChecked());

        // A name of its own for each case: an earlier file would bring the overwrite question.
        const QString page = folder.file(QStringLiteral("page") + c.extension);
        // The primed name has no extension, so the program must add it: "pagegif" has to end up as
        // "pagegif.gif". Neither Apply nor Close is pressed in the preferences window beforehand.
        platform::ui::primeFileDialog(page); // the type left as the dialog starts
        frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QStringLiteral("SaveImageAs1"))->trigger();
        // Looks at the file's first bytes as well as its name, so bitmap data saved under a .gif
        // name would fail.
        EXPECT_TRUE(bytesAt(page + "." + c.extension).startsWith(c.magic));

        // The same check for the second command, with the clipboard picture: "clipbmp" must be
        // written as "clipbmp.bmp" and begin with "BM".
        const QString clip = folder.file(QStringLiteral("clip") + c.extension);
        platform::ui::primeFileDialog(clip);
        frameControl<QToolButton>("pasteToFileButton")->click();
        EXPECT_TRUE(bytesAt(clip + "." + c.extension).startsWith(c.magic));
    }
}
