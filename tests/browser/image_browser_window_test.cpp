/*
 * Drives the image browser window through its real controls and checks what arrives on the paint
 * page, in the browser's picture box, on the clipboard and on disk. The usual path is a picture
 * written into the test folder, decoded into pictureBox by openPictureFile, then passed to the
 * page by handToPage, which refuses pictures that are too large. Controls are looked up by object
 * name, so renaming one in a window breaks the tests here that use it. Answers to file dialogs and
 * modal boxes are queued before the call that brings them up, because that call does not return
 * until they are answered.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>
#include <ctime>

#include "testwindows.h"
#include "animation/animation_manager.h"
#include "animation/frame_creator.h"
#include "animation/in_between_maker.h"
#include "answering.h"
#include "app/main_window.h"
#include "app/resize_dialog.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "browser/selectionframe.h"
#include "browserfixture.h"
#include "browserwindow.h"
#include "paint/page_area.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// Returns the image by value, so a result kept in a variable still holds the old picture after the
// page has changed.
QImage pageBitmap()
{
    return windows().pageArea->pageView()->bitmap();
}

} // namespace

// Pins the width limit of the hand-over from both sides: 2500 pixels pass and 2501 are refused. It
// then follows a refusal with the browser open, with it hidden, and with an empty picture box.
TEST_F(BrowserTest, HandOverTakes2500AndReopens2501ReducedInTheBrowser)
{
    // The heights differ as well, so the sizes checked further down tell which of the two pictures
    // the page or the picture box holds.
    const QString fits = folder.file("fits.jpg"), wide = folder.file("wide.jpg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(2500, 16), fits, 90, false));
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(2501, 40), wide, 90, false));

    ASSERT_TRUE(windows().imageBrowser->openPictureFile(fits));
    EXPECT_TRUE(windows().imageBrowser->handToPage());
    EXPECT_EQ(pageBitmap().size(), QSize(2500, 16));
    EXPECT_EQ(windows().mainWindow->windowTitle(), fits);

    // Refused in the browser: the picture is reopened at 1:4 in its picture
    // view, and the browser's next show starts there.
    windows().imageBrowser->show();
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(wide));
    // Queued before the hand-over, because the refusal brings up a box that would otherwise hold
    // the test inside handToPage.
    testenv::answerNextModal("okYesButton");
    EXPECT_FALSE(windows().imageBrowser->handToPage());
    EXPECT_EQ(pageBitmap().size(), QSize(2500, 16)); // the page is not touched
    // A 1:4 JPEG decode rounds partial pixels up: 2501 / 4 = 625.25 gives 626, and 40 / 4 gives
    // exactly 10.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(626, 10));
    // The tick marks that the picture box already holds the reduced picture. The next show uses it
    // up: the browser comes up in the picture view and the tick is gone.
    EXPECT_TRUE(control<QCheckBox>(windows().imageBrowser, "reopenedReducedBox")->isChecked());
    // The browser is still visible after the refusal, so it has to be hidden first for the
    // following call to count as a new show.
    windows().imageBrowser->hide();
    windows().imageBrowser->show();
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->isChecked());
    EXPECT_FALSE(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->isHidden());
    EXPECT_FALSE(control<QCheckBox>(windows().imageBrowser, "reopenedReducedBox")->isChecked());
    windows().imageBrowser->hide();

    // Refused from the main window's Open: the browser comes up showing it.
    control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(0);
    // With scaleBox back at index 0 the file is decoded at its full 2501 pixels. A reduced decode
    // would be 626 wide, within the limit, and nothing would be refused.
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(wide));
    testenv::answerNextModal("okYesButton");
    EXPECT_FALSE(windows().imageBrowser->handToPage());
    // The browser was hidden before this hand-over, so it is the refusal itself that brought it
    // up.
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    EXPECT_TRUE(control<QFrame>(windows().imageBrowser, "webPanel")->isHidden());
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(626, 10));
    windows().imageBrowser->hide();

    // Nothing in the buffer: nothing reaches the page.
    control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->clear();
    testenv::answerNextModal("okYesButton");
    EXPECT_FALSE(windows().imageBrowser->handToPage());
    // Still the size of the first picture: neither the two refusals nor the empty picture box
    // changed the page.
    EXPECT_EQ(pageBitmap().size(), QSize(2500, 16));
}

TEST_F(BrowserTest, ThePageIsNamedAfterThePictureHandedOver)
{
    // A GIF leaves currentFile naming the picture before it; the page is named
    // after the GIF all the same, so its Save cannot write over the other.
    const QString first = folder.file("first.bmp"), gif = folder.file("second.gif");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 20), first));
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(first));
    // This hand-over gives the page the first name, so a title left over from it would show up in
    // the last check.
    ASSERT_TRUE(windows().imageBrowser->handToPage());
    ASSERT_TRUE(platform::writeGif(quarteredPicture(20, 20), gif));
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(gif));
    ASSERT_TRUE(windows().imageBrowser->handToPage());
    EXPECT_EQ(windows().mainWindow->windowTitle(), gif);
}

TEST_F(BrowserTest, LoadIntoPaintBringsThePaintTabAndItsSidePanelForward)
{
    const QString file = folder.file("load.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 20), file));
    windows().mainWindow->show();
    // Starts from another tab with the side panel hidden; otherwise the checks after the click
    // would hold without the button doing anything.
    showFrameTab("addonsPage");
    QFrame* sidePanel = frameControl<QFrame>("sidePanel");
    ASSERT_TRUE(sidePanel->isHidden());
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));
    windows().imageBrowser->show();
    ASSERT_TRUE(control<QToolButton>(windows().imageBrowser, "loadIntoPaintButton")->isEnabled());
    clickOn(control<QToolButton>(windows().imageBrowser, "loadIntoPaintButton"));
    EXPECT_EQ(pageBitmap().size(), QSize(20, 20));
    EXPECT_EQ(currentFrameTab(), frameControl("paintPage"));
    EXPECT_FALSE(sidePanel->isHidden());
    EXPECT_FALSE(windows().imageBrowser->isVisible());

    // The Paint tab already in front: the side panel the user put away comes back too.
    frameControl<QAction>("sidePanelAction")->trigger();
    ASSERT_TRUE(sidePanel->isHidden());
    // The first load hid the browser, so it has to be shown again before its button can be
    // clicked.
    windows().imageBrowser->show();
    clickOn(control<QToolButton>(windows().imageBrowser, "loadIntoPaintButton"));
    EXPECT_FALSE(sidePanel->isHidden());
}

// The selection comes out 2 pixels smaller each way than the distance dragged, and starts at the
// point where a drag to the lower right began. A crop replaces the picture in the box, which is
// why the picture is reloaded before each further selection.
TEST_F(BrowserTest, DragsCropAndZoomThePicture)
{
    const QString file = folder.file("crop.bmp");
    const QImage picture = quarteredPicture(100, 80);
    ASSERT_TRUE(platform::writeBmp(picture, file));
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));
    windows().imageBrowser->show();
    control<QCheckBox>(windows().imageBrowser, "cropBox")->setChecked(true); // reloads and selects the picture view
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->isChecked());
    EXPECT_TRUE(control<QFrame>(windows().imageBrowser, "webPanel")->isHidden());
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->size(), QSize(100, 80));

    // 16 - 5 - 2 = 9 each way. That is one pixel short of the 10 that the next drag shows to be
    // wide enough, so the picture stays whole.
    dragOver(control<platform::ImageControl>(windows().imageBrowser, "pictureBox"), {5, 5}, {16, 16}); // 9 x 9: a slip
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), picture);
    // 17 - 5 - 2 = 10 wide and 10 - 5 - 2 = 3 high. The selection is cropped although it is lower
    // than the slip above, so a small height alone does not cancel it.
    dragOver(control<platform::ImageControl>(windows().imageBrowser, "pictureBox"), {5, 5}, {17, 10}); // 10 x 3
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), picture.copy(5, 5, 10, 3));
    // After a crop the frame is back at its smallest size, ready for the next drag.
    EXPECT_EQ(control<SelectionFrame>(windows().imageBrowser, "selectionFrame")->size(), QSize(2, 2));

    // Dragged up and left past the corner: what lies on the picture.
    control<QToolButton>(windows().imageBrowser, "reloadImageButton")->click();
    // The selection runs from -20 to 28 on both axes, as 30 - 2 = 28. The part left of and above
    // the picture is cut off, which leaves 28 x 28 from the corner.
    dragOver(control<platform::ImageControl>(windows().imageBrowser, "pictureBox"), {30, 30}, {-20, -20});
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), picture.copy(0, 0, 28, 28));

    // Zoom doubles the crop; "Crop to Clip" also puts it on the clipboard.
    control<QCheckBox>(windows().imageBrowser, "cropBox")->setChecked(false);
    control<QToolButton>(windows().imageBrowser, "reloadImageButton")->click();
    control<QToolButton>(windows().imageBrowser, "zoomCropButton")->click();
    ASSERT_TRUE(control<QCheckBox>(windows().imageBrowser, "zoomBox")->isChecked());
    // Arms the clipboard copy for one selection; the drag that follows uses it up.
    control<QToolButton>(windows().imageBrowser, "cropToClipButton")->click();
    // 77 - 25 - 2 = 50 and 62 - 20 - 2 = 40, so a 50 x 40 selection doubles to 100 x 80. That is
    // also the size of the whole picture, so the pixel check below is needed to show that the crop
    // took place.
    dragOver(control<platform::ImageControl>(windows().imageBrowser, "pictureBox"), {25, 20}, {77, 62});
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(100, 80));
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().pixel(0, 0), picture.pixel(25, 20));
    // QImage equality compares the format too, and the clipboard may return the picture in another
    // one, so it is converted before comparing.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap());

    // Only that one: the next selection leaves the clipboard alone.
    QGuiApplication::clipboard()->clear();
    control<QToolButton>(windows().imageBrowser, "reloadImageButton")->click();
    dragOver(control<platform::ImageControl>(windows().imageBrowser, "pictureBox"), {25, 20}, {77, 62});
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().pixel(0, 0), picture.pixel(25, 20));
    // The clipboard was emptied before this drag, so a null image means that nothing was copied,
    // while the pixel check above shows that the zoomed crop still ran.
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    windows().imageBrowser->hide();
}

namespace {

// Runs the resize with the size and method given, answering "Save Resized
// Image?" with No.
void resizeTo(int width, int height, int method)
{
    // The handler is set up before the click at the end, since the click opens the resize window
    // and comes back only when that window and the save question are closed.
    whenModal([=](QWidget*) {
        // The window takes the picture's size for a moment before it lets go.
        testenv::waitUntil([] { return control<QPushButton>(windows().resizeDialog, "okButton")->isEnabled(); }, 5000);
        control<QSpinBox>(windows().resizeDialog, "widthField")->setValue(width);
        control<QSpinBox>(windows().resizeDialog, "heightField")->setValue(height);
        // Method 0 may first decode the file at a reduced scale, which stays set in scaleBox;
        // method 1 leaves that scale alone.
        control<platform::RadioGroup>(windows().resizeDialog, "halvingChoice")->setItemIndex(method);
        control<QPushButton>(windows().resizeDialog, "okButton")->click();
        // Queued only after OK has been clicked, so the answer goes to the save question and not
        // to the resize window itself.
        testenv::answerNextModal("noButton");
    });
    control<QToolButton>(windows().imageBrowser, "resizeButton")->click();
}

} // namespace

TEST_F(BrowserTest, ResizeReducesThroughTheDecoderAndEndsAtTheAskedSize)
{
    const QString file = folder.file("big.jpg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(1600, 1200), file, 95, false));
    // Scale 1 decodes 1600 x 1200 to 800 x 600 and scale 2 to 400 x 300. The size 700 x 500 is
    // expected to come from the half-size decode. For 500 x 300 the quarter is expected, though
    // its 400 pixels match only the height and the width has to be stretched to 500.
    const struct {
        QSize size;
        int method;
        int scale; // the decoder scale left behind; -1: untouched
    } cases[] = {{{400, 300}, 0, 2}, {{500, 300}, 0, 2}, {{700, 500}, 0, 1}, {{400, 300}, 1, -1}};
    for (const auto& c : cases) {
        // Each round may leave a reduced scale behind. Without the reset the next round would open
        // the file already reduced, and the last one could not tell an untouched scale from an old
        // one.
        control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(0);
        ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));
        resizeTo(c.size.width(), c.size.height(), c.method);
        EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), c.size);
        EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "scaleBox")->currentIndex(), c.scale < 0 ? 0 : c.scale) << c.size.width();
        // Answering No to the save question leaves the name alone: the resized picture still goes
        // by the file it was read from.
        EXPECT_EQ(windows().imageBrowser->currentFile, file);
        EXPECT_EQ(windows().imageBrowser->windowTitle(), file);
    }
}

TEST_F(BrowserTest, SpeedResizesThePictureAsShownAfterItWasChanged)
{
    const QString file = folder.file("big.jpg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(1600, 1200), file, 95, false));
    control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(0);
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));
    // This first run takes its picture straight from the file and records what a resize of the
    // file looks like; the run below must differ from it.
    resizeTo(400, 300, 1);
    const QImage fromFile = control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap();
    ASSERT_EQ(fromFile.size(), QSize(400, 300));
    // The point (100, 75) is the middle of the top left quarter of a 400 x 300 picture, away from
    // the edges where JPEG and scaling mix colours. Since JPEG is lossy, the channels are compared
    // within 4.
    const QRgb red = fromFile.pixel(100, 75); // the file's red quarter, as the JPEG keeps it
    EXPECT_NEAR(qRed(red), 200, 4);
    EXPECT_NEAR(qGreen(red), 30, 4);

    // Drawn on after loading: the file no longer shows what is to be resized.
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));
    // This paints on the picture box's own image, not on a copy, and the file on disk keeps its
    // red quarter.
    control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().fill(qRgb(255, 255, 255));
    resizeTo(400, 300, 1);
    // Exact white can only come from the picture on show; a resize that read the file again would
    // give the red measured above.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().pixel(100, 75), qRgb(255, 255, 255));
}

TEST_F(BrowserTest, SaveFixesTheExtensionToTheChosenFilter)
{
    const QString file = folder.file("shown.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(12, 10), file));
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));

    platform::ui::primeFileDialog(folder.file("out.png"), 1);
    control<QToolButton>(windows().imageBrowser, "saveButton")->click();
    EXPECT_FALSE(platform::readBmp(folder.file("out.png.bmp")).isNull());
    // After a save the browser goes by the name really written, not by the one typed in the
    // dialog.
    EXPECT_EQ(windows().imageBrowser->currentFile, folder.file("out.png.bmp"));

    platform::ui::primeFileDialog(folder.file("out2"), 3);
    control<QToolButton>(windows().imageBrowser, "saveButton")->click();
    EXPECT_TRUE(QFile::exists(folder.file("out2.gif")));

    platform::ui::primeFileDialog(folder.file("photo.bmp"), 2);
    // Saving as JPEG brings up a further window, which needs its answer queued before the click.
    testenv::answerNextModal("okButton");
    control<QToolButton>(windows().imageBrowser, "saveButton")->click();
    EXPECT_TRUE(QFile::exists(folder.file("photo.bmp.jpg")));

    // A name that grew an extension is asked about before it is overwritten.
    const QByteArray before = "keep me";
    QFile kept(folder.file("kept.png.bmp"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write(before);
    kept.close();
    // The name chosen is kept.png, which does not exist, so a file dialog has nothing to warn
    // about. Only the name with .bmp added meets an existing file, and the browser has to ask
    // about that itself.
    platform::ui::primeFileDialog(folder.file("kept.png"), 1);
    testenv::answerNextModal("No");
    control<QToolButton>(windows().imageBrowser, "saveButton")->click();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
}

TEST_F(BrowserTest, PasteIntoPaintOpensACopiedFileLink)
{
    QDir(folder.path()).mkdir("My Pictures");
    // The space and the percent sign are escaped in the link, as %20 and %25. The file is found
    // only if the link is decoded, and decoded once: a second pass would meet a bare percent sign.
    const QString file = folder.file("My Pictures/a&b 100%.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(14, 9), file));
    QGuiApplication::clipboard()->setText(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    windows().imageBrowser->show();
    windows().imageBrowser->pasteIntoPaint();
    EXPECT_EQ(pageBitmap(), quarteredPicture(14, 9));
    EXPECT_FALSE(windows().imageBrowser->isVisible());
}

// Listing is tested with mixed-case extensions beside a text file that must stay out, then
// choosing a file, which has to update the label, title, address, mode and the page written to
// disk together.
TEST_F(BrowserTest, FileListFollowsTheMaskWithoutRegardToCaseAndShowsThePage)
{
    QDir(folder.path()).mkdir("pics");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(8, 8), folder.file("pics/A.BMP")));
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(8, 8), folder.file("pics/b.Jpg"), 90, false));
    writeBytes("pics/c.txt", "text");
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("pics"));
    ASSERT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 2);

    // Row 1 is b.Jpg because the list is in name order, with A.BMP before it.
    control<QListWidget>(windows().imageBrowser, "fileList")->setCurrentRow(1);
    windows().imageBrowser->showSelectedFile();
    const QString chosen = folder.file("pics/b.Jpg");
    EXPECT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), chosen);
    EXPECT_EQ(windows().imageBrowser->windowTitle(), chosen);
    EXPECT_EQ(control<QLineEdit>(windows().imageBrowser, "addressBox")->text(), chosen);
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    EXPECT_TRUE(control<QComboBox>(windows().imageBrowser, "scaleBox")->isEnabled());
    // The browser shows a picture through a page of its own that it writes to imview.html. The
    // command behind a button there carries the full path of the picture.
    const auto page = platform::readLines(folder.file("imview.html"));
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->join("\n").contains("ZorbImageManagerHalf:" + chosen));

    // The page list keeps the latest 101 pictures.
    for (int i = 0; i < 105; ++i)
        windows().imageBrowser->openPicturePage(chosen);
    // One showing and 105 openings are more than the list holds. The same picture fills all 101
    // rows, so repeated entries are not merged.
    EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "pageList")->count(), 101);
}

TEST_F(BrowserTest, FolderMemoryRemembersAndRecalls)
{
    QDir(folder.path()).mkdir("remembered");
    QDir(folder.path()).mkdir("elsewhere");
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("remembered"));
    control<QToolButton>(windows().imageBrowser, "memorizeFolderButton")->click();
    const auto lines = platform::readLines(folder.file("dir.fle"));
    // The memory file has two lines and the folder is the second, in the cleaned form that
    // directory() returns as well.
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2);
    EXPECT_EQ(lines->at(1), QDir::cleanPath(folder.file("remembered")));
    EXPECT_TRUE(control<QToolButton>(windows().imageBrowser, "recallFolderButton")->isEnabled());

    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("elsewhere"));
    control<QToolButton>(windows().imageBrowser, "recallFolderButton")->click();
    EXPECT_EQ(control<FolderListBox>(windows().imageBrowser, "folderList")->directory(), QDir::cleanPath(folder.file("remembered")));

    // An empty memory file says what is wrong and leaves the folder.
    ASSERT_TRUE(platform::writeLines(folder.file("dir.fle"), {}));
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("elsewhere"));
    // An empty memory file and a missing one are handled differently: the empty one brings a
    // message and leaves the folder, while clicking with the file gone disables the button, as
    // checked at the end.
    const QString shown = messageShownBy([&] { control<QToolButton>(windows().imageBrowser, "recallFolderButton")->click(); });
    EXPECT_TRUE(shown.contains("No folder is memorized")) << shown.toStdString();
    EXPECT_EQ(control<FolderListBox>(windows().imageBrowser, "folderList")->directory(), QDir::cleanPath(folder.file("elsewhere")));

    QFile::remove(folder.file("dir.fle"));
    control<QToolButton>(windows().imageBrowser, "recallFolderButton")->click();
    EXPECT_FALSE(control<QToolButton>(windows().imageBrowser, "recallFolderButton")->isEnabled());
}

// "M" in any of the three windows is recalled by the "MR" of the others the
// next time they are shown, and a memory removed disables their "MR".
TEST_F(BrowserTest, EveryRecallFollowsTheFolderMemoryWhenItsWindowIsShown)
{
    QWidget* const memoryWindows[] = {windows().imageBrowser, windows().animationManager, windows().inBetweenMaker};
    auto recall = [](QWidget* window) { return control<QToolButton>(window, "recallFolderButton"); };
    for (QWidget* memorizing : memoryWindows) {
        for (QWidget* recalling : memoryWindows) {
            // A window is not paired with itself, which leaves six ordered pairs of the three
            // windows.
            if (recalling == memorizing)
                continue;
            SCOPED_TRACE((memorizing->objectName() + " to " + recalling->objectName()).toStdString());
            // The previous pair left a memory file behind. Removing it first makes the show below
            // prove that the button is disabled again, and the later one that it is enabled by the
            // new file.
            QFile::remove(folder.file("dir.fle"));
            recalling->show();
            EXPECT_FALSE(recall(recalling)->isEnabled());
            recalling->hide();

            memorizing->show();
            clickOn(control<QToolButton>(memorizing, "memorizeFolderButton"));
            ASSERT_TRUE(QFile::exists(folder.file("dir.fle")));
            memorizing->hide();
            // The window was hidden while the other one memorized, so its button can pick up the
            // new file only as it is shown.
            recalling->show();
            EXPECT_TRUE(recall(recalling)->isEnabled());
            recalling->hide();
        }
    }
}

TEST_F(BrowserTest, FileMemoryRecallsTheFileButNotAGif)
{
    QDir(folder.path()).mkdir("mem");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(6, 6), folder.file("mem/a.bmp")));
    // The two pictures differ in size, so the comparison after the recall cannot pass with the
    // wrong file.
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(7, 5), folder.file("mem/b.bmp")));
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("mem"));
    control<QListWidget>(windows().imageBrowser, "fileList")->setCurrentRow(1);
    windows().imageBrowser->memorizeSelectedFile();
    // Leaving the folder and clearing the picture box means that the recall has to bring back the
    // folder, the picture and the selected row by itself.
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.path());
    control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->clear();
    windows().imageBrowser->recallSelectedFile();
    EXPECT_EQ(windows().imageBrowser->fileListFolder(), QDir::cleanPath(folder.file("mem")));
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), quarteredPicture(7, 5));
    EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->currentRow(), 1);
}

// The side panel's own controls still reach the window: "= Refresh =", a
// right-click on the file list, and the menu's items on the selected file.
TEST_F(BrowserTest, SidePanelRefreshAndFileListMenuActOnTheSelectedFile)
{
    QDir(folder.path()).mkdir("pics");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(64, 48), folder.file("pics/a.jpg"), 95, false));
    windows().imageBrowser->show();
    // The mouse events below go to the native window, which must be on screen before it can pass
    // them on to the list.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().imageBrowser));
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("pics"));
    QListWidget* files = control<QListWidget>(windows().imageBrowser, "fileList");
    ASSERT_EQ(files->count(), 1);

    // Written after the folder was listed, so it appears only if the refresh label reads the
    // folder again.
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(6, 6), folder.file("pics/b.bmp")));
    clickOn(control<QLabel>(windows().imageBrowser, "refreshLabel"));
    ASSERT_EQ(files->count(), 2);

    files->setCurrentRow(0); // a.jpg
    QMenu* menu = control<QMenu>(windows().imageBrowser, "fileListMenu");
    // The item's centre is in the coordinates of the list's viewport, while the click is sent to
    // the whole window, so the point is converted first.
    const QPoint onFile = files->viewport()->mapTo(windows().imageBrowser, files->visualItemRect(files->item(0)).center());
    QTest::mouseMove(windows().imageBrowser->windowHandle(), onFile);
    QTest::mouseClick(windows().imageBrowser->windowHandle(), Qt::RightButton, {}, onFile);
    ASSERT_TRUE(testenv::waitUntil([menu] { return menu->isVisible(); }));
    menu->hide();

    // Normal1 comes last on purpose of order: the scale is then 2, so ending at 0 shows that the
    // item sets it and not that it was 0 all along.
    const std::pair<const char*, int> scales[] = {{"Zoom12", 1}, {"Zoom14", 2}, {"Normal1", 0}};
    for (const auto& [item, scale] : scales) {
        control<QAction>(windows().imageBrowser, item)->trigger();
        EXPECT_EQ(windows().imageBrowser->decodeScale(), scale) << item;
        EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton")->isChecked()) << item;
        EXPECT_EQ(windows().imageBrowser->captionFile(), folder.file("pics/a.jpg")) << item;
    }
    windows().imageBrowser->hide();
}

TEST_F(BrowserTest, DroppedFileAndFrameCreatorHandOvers)
{
    const QString file = folder.file("walk009.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(30, 20), file));
    windows().imageBrowser->show();
    windows().imageBrowser->dropFiles({file});
    EXPECT_EQ(pageBitmap(), quarteredPicture(30, 20));
    EXPECT_FALSE(windows().imageBrowser->isVisible());

    // A file the service does not read leaves the old picture: it must not
    // reach the page in the dropped file's place.
    const QString other = folder.file("other.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(9, 9), other));
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(other));
    writeBytes("notes.txt", "text");
    windows().imageBrowser->dropFiles({folder.file("notes.txt")});
    // The picture box held the 9 x 9 picture during the drop. The page still has the 30 x 20 one,
    // so neither file reached it.
    EXPECT_EQ(pageBitmap(), quarteredPicture(30, 20));

    // The failed drop came after other.bmp was opened, so the walk picture has to be opened again
    // before it is passed on.
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));
    control<QToolButton>(windows().imageBrowser, "animateButton")->click();
    EXPECT_EQ(windows().frameCreator->picture(), quarteredPicture(30, 20));
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "folderEdit")->text(), folder.path());
    // The series name is the file name without its number and extension: walk009.bmp gives walk.
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "seriesNameEdit")->text(), "walk");
    EXPECT_TRUE(windows().frameCreator->isVisible());
    windows().frameCreator->hide();
}

TEST_F(BrowserTest, PageOpenGoesThroughTheHandOverAndItsLimit)
{
    const QString small = folder.file("small.jpeg"), huge = folder.file("huge.jpg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(40, 30), small, 90, false));
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(3000, 20), huge, 90, false));

    control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(2); // Open reads a JPEG at full size
    platform::ui::primeFileDialog(small);
    EXPECT_TRUE(windows().mainWindow->openPictureWithDialog());
    EXPECT_EQ(pageBitmap().size(), QSize(40, 30));
    // Opened this way, a JPEG gives the page its name with .bmp in place of .jpeg, whereas a
    // direct handToPage keeps the .jpg name.
    EXPECT_EQ(windows().mainWindow->windowTitle(), folder.file("small.bmp"));

    platform::ui::primeFileDialog(huge);
    testenv::answerNextModal("okYesButton");
    EXPECT_FALSE(windows().mainWindow->openPictureWithDialog());
    EXPECT_EQ(pageBitmap().size(), QSize(40, 30));
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    // Reduced to 1:4 like the other refused JPEG: 3000 / 4 = 750 and 20 / 4 = 5.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(750, 5));
    windows().imageBrowser->hide();
    platform::ui::clearPrimedFileDialogs();
}

TEST_F(BrowserTest, PageOpenReadsAPictureItRefusesOnlyOnce)
{
    // Between the refusal and its message box the file changes; a second
    // read would show the changed file.
    const QString wide = folder.file("wide.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(2600, 10), wide));
    platform::ui::primeFileDialog(wide);
    // The first function runs while the message box is up and the second makes the call that
    // raises it, so the file is rewritten after the refusal but before the browser shows the
    // picture.
    answeringModals(
        [&](QWidget* modal) {
            platform::writeBmp(quarteredPicture(2600, 20), wide);
            if (auto* ok = modal->findChild<QAbstractButton*>("okYesButton"))
                ok->click();
        },
        [&] { EXPECT_FALSE(windows().mainWindow->openPictureWithDialog()); });
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    // A height of 10 is the picture as first read; 20 would mean a second read. Unlike the refused
    // JPEGs, this BMP is shown at full size.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), quarteredPicture(2600, 10));
    windows().imageBrowser->hide();
    platform::ui::clearPrimedFileDialogs();
}

// Small files that claim huge pictures: a GIF of 35 bytes with a screen of
// 16000 x 16000, and an RLE8 bitmap of that size padded to 251 KB. Open
// refuses each at once, from what the file holds, and the page stays.
TEST_F(BrowserTest, PageOpenRefusesSmallFilesClaimingHugePicturesAtOnce)
{
    // The length is given because the data contains zero bytes, and a QByteArray built from a
    // plain C string would end at the first of them.
    QByteArray gif("GIF89a\x80\x3E\x80\x3E\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00"
                   "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B", 35);
    // File header, info header (8 bits, RLE8, two colours), colour table,
    // a few runs and the end of the bitmap, then padding.
    QByteArray rle("BM\0\0\0\0\0\0\0\0\x3E\0\0\0"
                   "\x28\0\0\0\x80\x3E\0\0\x80\x3E\0\0\x01\0\x08\0\x01\0\0\0"
                   "\0\0\0\0\0\0\0\0\0\0\0\0\x02\0\0\0\0\0\0\0"
                   "\xFF\xFF\xFF\0\xFF\0\0\0",
                   62);
    for (int i = 0; i < 64; ++i)
        rle.append("\xFF\x01", 2);
    rle.append("\x00\x01", 2);
    // The 62 header bytes, 64 runs of 2 bytes and the 2 end bytes make 192, so 256832 zeros fill
    // the file up to 257024 bytes.
    rle.append(QByteArray(251 * 1024 - rle.size(), '\0'));
    writeBytes("screen.gif", gif);
    writeBytes("padded.bmp", rle);
    const QImage page = pageBitmap();

    for (const char* name : {"screen.gif", "padded.bmp"}) {
        platform::ui::primeFileDialog(folder.file(name));
        QStringList said;
        // std::clock counts processor time rather than elapsed time, so a slow decode shows up
        // while idle waiting for a window does not.
        const std::clock_t start = std::clock();
        answeringModals(
            [&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    said << box->text();
                // The boxes name their button differently, so both names are tried, and every
                // message box text is collected in the order shown.
                if (auto* ok = modal->findChild<QAbstractButton*>("OK"))
                    ok->click();
                else if (auto* ok = modal->findChild<QAbstractButton*>("okYesButton"))
                    ok->click();
            },
            [&] { EXPECT_FALSE(windows().mainWindow->openPictureWithDialog()) << name; });
        // Decoding either took seconds of the processor's time.
        EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 1.0) << name;
        // Stops here if no message came, since first() on an empty list is not allowed.
        ASSERT_FALSE(said.isEmpty()) << name;
        EXPECT_TRUE(said.first().contains("far too large")) << said.first().toStdString();
        EXPECT_EQ(pageBitmap(), page) << name;
        // A refusal can bring the browser up, so it is put away before the next file is tried.
        windows().imageBrowser->hide();
    }
    platform::ui::clearPrimedFileDialogs();
}

TEST_F(BrowserTest, SlideStepButtonsShowTheirOwnPictures)
{
    // The Text tab's open button and "<<" each keep a picture of their own.
    const QToolButton* textOpen = windows().mainWindow->findChild<QToolButton*>("openHtmlButton");
    ASSERT_NE(textOpen, nullptr);
    // Makes sure that the search from the main window did not end up at a button inside the
    // browser, which would make the comparison meaningless.
    ASSERT_NE(textOpen->window(), windows().imageBrowser);
    EXPECT_EQ(textOpen->icon().name(), "document-open");
    // Theme icon names are compared instead of pixels, so the result does not depend on how the
    // icon theme draws them.
    EXPECT_EQ(control<QToolButton>(windows().imageBrowser, "previousSlideButton")->icon().name(), "media-skip-backward");
    EXPECT_EQ(control<QToolButton>(windows().imageBrowser, "nextSlideButton")->icon().name(), "media-skip-forward");
    EXPECT_EQ(control<QToolButton>(windows().imageBrowser, "previousSlideButton")->text(), "<<");
}
