// The 20 extra clipboard holders and the hold-paste holder, driven through
// the real clipboard, real holder files in the test's program folder and
// clicks on the panels.
#include "testwindows.h"
#include "paint/page_area.h"
#include "model/page.h"
#include "paintfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

#include "../app/partcontrol.h"
#include "../app/questions.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "paint/clipboard_holders.h"
#include "paint/clipholders.h"
#include "paint/hold_paste_panel.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"
#include "testpictures.h"
#include "userclicks.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

void putOnClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }
// Converted because the clipboard may give the picture back in another format, and QImage's
// comparison fails on differing formats.
QImage onClipboard() { return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

// The panels and their parts are looked up by object name at each call, so no pointer is kept from
// one test to the next.
ClipboardHolders* holders() { return windows().mainWindow->findChild<ClipboardHolders*>("clipboardHolders"); }
QPushButton* holderCommand(const char* name) { return holders()->findChild<QPushButton*>(name); }
QImage holderPicture() { return holders()->findChild<platform::ImageControl*>("holderPicture")->bitmap(); }
QString holderNumber() { return holders()->findChild<QLabel*>("holderNumberLabel")->text(); }

HoldPastePanel* holdPaste() { return windows().mainWindow->findChild<HoldPastePanel*>("holdPastePanel"); }
QToolButton* holdPasteButton(const char* name) { return holdPaste()->findChild<QToolButton*>(name); }
QAction* heldPictureAction(const char* name) { return holdPaste()->findChild<QAction*>(name); }
QImage heldPicture() { return holdPaste()->findChild<platform::ImageControl*>("heldPicture")->bitmap(); }

// Goes by the caption the user sees and only within the button bar, so that other tool buttons on
// the panel can't match. Returns null if no button has the caption.
QToolButton* holderButtonCaptioned(const QString& caption)
{
    for (QToolButton* button : holders()->findChild<QFrame*>("holderButtonBar")->findChildren<QToolButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Opens the panel first and then picks the holder, the way a user gets there.
void chooseHolder(int n)
{
    frameControl<QToolButton>("holdersButton")->click();
    holderButtonCaptioned(QString::number(n))->click();
}

// Reads the holder back from disk, so the checks see what was really written and not what the
// panel shows.
QImage holderFile(int n) { return platform::readBmp(clipholders::filePath(n)); }

class HolderTest : public PaintTest {
protected:
    // Primed dialog answers outlive a test, and one test here ends with an answer deliberately
    // unused. Left in place, it would be given to the next dialog of a later test.
    void TearDown() override
    {
        platform::ui::clearPrimedFileDialogs();
        PaintTest::TearDown();
    }
};

} // namespace

// The number is simply put behind "clp00" without padding, so 9 gives clp009 but 10 gives clp0010.
// Existing holder files are only found if this stays so.
TEST(ClipHolders, FileNamesKeepTheirOldSpelling)
{
    const struct {
        int n;
        const char* name;
    } cases[] = {{1, "clp001.bmp"}, {9, "clp009.bmp"}, {10, "clp0010.bmp"}, {12, "clp0012.bmp"}, {20, "clp0020.bmp"}};
    // Has to exist before filePath() is called, as the paths are expected to lie in this folder.
    testenv::TempProgramFolder folder;
    for (const auto& c : cases) {
        EXPECT_EQ(clipholders::fileName(c.n), c.name);
        EXPECT_EQ(clipholders::filePath(c.n), folder.file("clpcache/") + c.name);
    }
    // The question shows the same name with CLP in capitals and the ending in small letters.
    EXPECT_EQ(clipholders::deleteQuestionName(12), "CLP0012.bmp");
}

TEST_F(HolderTest, HolderButtonsGoByTheirCaptions)
{
    frameControl<QToolButton>("holdersButton")->click();
    EXPECT_TRUE(holders()->isVisible());
    // On first opening, holder 1 is the chosen one.
    EXPECT_TRUE(holders()->findChild<QToolButton*>("holderButton1")->isChecked());
    EXPECT_EQ(holderNumber(), "Number: 1");
    for (int n : {5, 6, 20}) {
        holderButtonCaptioned(QString::number(n))->click();
        EXPECT_EQ(holders()->currentHolder(), n);
        EXPECT_EQ(holderNumber(), QStringLiteral("Number: %1").arg(n));
    }
    holderCommand("doneButton")->click(); // "Done"
    EXPECT_FALSE(holders()->isVisible());

    // The panel comes back on the holder last chosen, its button down.
    frameControl<QAction>("extraClipboardHoldersAction")->trigger();
    EXPECT_TRUE(holders()->isVisible());
    EXPECT_TRUE(holderButtonCaptioned("20")->isChecked());
    EXPECT_TRUE(windows().mainWindow->rect().contains(holders()->geometry()));
}

// The panel lies over the Paint tab's page: on every other tab the tab's own
// controls are where it was, and it is back with the Paint tab, on the holder
// chosen. Closed with "Done", it stays closed.
TEST_F(HolderTest, TheHolderPanelGoesAndComesBackWithThePaintTab)
{
    userclicks::clickControl(frameControl<QToolButton>("holdersButton"));
    ASSERT_TRUE(holders()->isVisible());
    userclicks::clickControl(holderButtonCaptioned("7"));
    QWidget* frame = windows().mainWindow;
    // Taken in the main window's coordinates, since the later clicks are looked up there and the
    // panel's own position is relative to its parent.
    const QRect place(holders()->mapTo(frame, QPoint(0, 0)), holders()->size());
    for (const char* page : {"animationTransferPage", "zoomPage", "textPage", "addonsPage", "scramblePage",
                             "workgroupPage", "animationMethodsPage"}) {
        SCOPED_TRACE(page);
        // A page's tab is named after the page with "Tab" added. The temporary string lives until
        // the end of the whole expression, so the pointer from c_str() is good for the call.
        userclicks::clickControl(frameControl<QWidget>((std::string(page) + "Tab").c_str()));
        // Makes sure the tab really changed; otherwise the checks on the panel would say nothing
        // about leaving the Paint tab.
        ASSERT_EQ(currentFrameTab(), frameControl<QWidget>(page));
        EXPECT_FALSE(holders()->isVisible());
        // Being hidden isn't enough: the spot where the panel was must now belong to something
        // else, or clicks there would miss the tab's own controls.
        const userclicks::Hit hit = userclicks::hitAt(frame, place.center());
        EXPECT_FALSE(hit.widget == holders() || holders()->isAncestorOf(hit.widget));

        userclicks::clickControl(frameControl<QWidget>("paintPageTab"));
        EXPECT_TRUE(holders()->isVisible());
        EXPECT_EQ(QRect(holders()->mapTo(frame, QPoint(0, 0)), holders()->size()), place);
        const QWidget* back = userclicks::hitAt(frame, place.center()).widget;
        EXPECT_TRUE(back == holders() || holders()->isAncestorOf(back));
    }
    EXPECT_EQ(holderNumber(), "Number: 7");

    // The same trip between tabs as above, but after Done, so coming back to the Paint tab must
    // not bring the panel up.
    userclicks::clickControl(holderCommand("doneButton"));
    userclicks::clickControl(frameControl<QWidget>("textPageTab"));
    userclicks::clickControl(frameControl<QWidget>("paintPageTab"));
    EXPECT_FALSE(holders()->isVisible());
}

TEST_F(HolderTest, PasteFileAndCopyFileMovePicturesBetweenClipboardAndHolder)
{
    chooseHolder(12);
    const QImage red = filled(30, 20, qRgb(255, 0, 0));
    putOnClipboard(red);
    holderCommand("pasteFileButton")->click(); // "Paste File"
    EXPECT_EQ(holderFile(12), red);
    EXPECT_EQ(holderPicture(), red);

    // A different picture goes on the clipboard first, so finding red there again proves that Copy
    // File put it there.
    putOnClipboard(filled(5, 5, qRgb(0, 0, 255)));
    holderButtonCaptioned("12")->click();
    holderCommand("copyFileButton")->click(); // "Copy File"
    EXPECT_EQ(onClipboard(), red);

    // A holder never filled shows the blank picture and leaves the clipboard.
    holderButtonCaptioned("3")->click();
    holderCommand("copyFileButton")->click();
    EXPECT_EQ(holderPicture(), filled(53, 45, qRgb(255, 255, 255)));
    EXPECT_EQ(onClipboard(), red);
    // Neither choosing nor copying an unfilled holder may create its file.
    EXPECT_FALSE(QFile::exists(clipholders::filePath(3)));
}

// The holder is filled first, so that a paste which wrote in spite of the missing picture would
// show as a lost green one.
TEST_F(HolderTest, PasteFileWithoutAPictureOnTheClipboardLeavesTheHolderFile)
{
    chooseHolder(2);
    const QImage green = filled(8, 8, qRgb(0, 255, 0));
    putOnClipboard(green);
    holderCommand("pasteFileButton")->click();
    QApplication::clipboard()->setText(QStringLiteral("words"));
    QStringList asked;
    // Answers are set up before the click that raises the question, and the texts asked are
    // collected for the check.
    answerQuestions({"OK"}, &asked);
    holderCommand("pasteFileButton")->click();
    EXPECT_EQ(asked, QStringList{"Clipboard Unavailable."});
    EXPECT_EQ(holderFile(2), green);
}

// Deleting doesn't remove the file but overwrites it with the white 53x45 picture. The blanked
// holder therefore still counts as filled: Copy File puts the blank on the clipboard, while a
// holder without a file leaves the clipboard as it is.
TEST_F(HolderTest, DeleteFileBlanksAnExistingHolderAndCreatesNoOther)
{
    chooseHolder(7);
    putOnClipboard(filled(30, 20, qRgb(255, 0, 0)));
    holderCommand("pasteFileButton")->click();

    QStringList asked;
    answerQuestions({"No"}, &asked);
    holderCommand("deleteFileButton")->click(); // "Delete File"
    EXPECT_EQ(asked, QStringList{"Delete CLP007.bmp?"});
    EXPECT_EQ(holderFile(7).size(), QSize(30, 20));

    const QImage blank = filled(53, 45, qRgb(255, 255, 255));
    answerQuestions({"Yes"}, &asked);
    holderCommand("deleteFileButton")->click();
    EXPECT_EQ(holderFile(7), blank);
    EXPECT_EQ(holderPicture(), blank);
    putOnClipboard(filled(5, 5, qRgb(0, 0, 255)));
    holderCommand("copyFileButton")->click();
    EXPECT_EQ(onClipboard(), blank);

    // Holder 8 has no file, and even a yes to the deletion must not create a blank one.
    holderButtonCaptioned("8")->click();
    answerQuestions({"Yes"}, &asked);
    holderCommand("deleteFileButton")->click();
    EXPECT_FALSE(QFile::exists(clipholders::filePath(8)));
}

TEST_F(HolderTest, BrowseAllOpensTheBrowserOnTheHolderFolder)
{
    chooseHolder(1);
    putOnClipboard(filled(4, 4, qRgb(1, 2, 3)));
    // Fills holder 1 so that the browser's list and the thumbnail page have a file to show.
    holderCommand("pasteFileButton")->click();
    holderCommand("browseAllButton")->click();
    EXPECT_TRUE(windows().imageBrowser->isVisible());
    EXPECT_EQ(control<FolderListBox>(windows().imageBrowser, "folderList")->directory(), QDir::cleanPath(folder.file("clpcache")));
    // MatchFixedString ignores case, so the entry is found whatever capitals the list uses.
    EXPECT_FALSE(control<QListWidget>(windows().imageBrowser, "fileList")->findItems("clp001.bmp", Qt::MatchFixedString).isEmpty());
    // and shows the holders as thumbnail pages
    const auto page = platform::readLines(folder.file("clpcache/thumbs1.html"));
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->join("\n").contains("ZorbImageManager:" + folder.file("clpcache/clp001.bmp")));
    windows().imageBrowser->hide();
}

// The held picture is independent of the clipboard once taken. Copying, saving and loading all
// work from it, so the clipboard can change in between.
TEST_F(HolderTest, HoldPasteKeepsTheFloatingClipForCopyLoadAndSave)
{
    newPage(60, 40);
    const QImage clip = filled(20, 12, qRgb(0, 0, 255));
    putOnClipboard(clip);
    frameControl<QToolButton>("pasteButton")->click();
    partControl<QToolButton>("pastePanel", "pastePage3Button")->click(); // page "3"
    // Page 3 replaces the clip's move page within the paste panel, and the menu action for the
    // extra holders shows as checked.
    EXPECT_TRUE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("holdPastePage"))->isVisible());
    EXPECT_FALSE(partControl<QFrame>("pastePanel", "clipMovePage")->isVisible());
    EXPECT_TRUE(frameControl<QAction>("extraClipboardHoldersAction")->isChecked());
    holdPasteButton("holdPasteButton")->click(); // "Hold Paste"
    EXPECT_EQ(heldPicture(), clip);

    putOnClipboard(filled(3, 3, qRgb(9, 9, 9)));
    heldPictureAction("copyHeldPicture")->trigger();
    EXPECT_EQ(onClipboard(), clip);

    // An ending of .bmp is kept in either case, and anything else gets .bmp added, so z.jpg is
    // written as z.jpg.bmp.
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {{"x.bmp", "x.bmp"}, {"y.BMP", "y.BMP"}, {"z.jpg", "z.jpg.bmp"}};
    for (const auto& n : names) {
        platform::ui::primeFileDialog(folder.file(n.chosen));
        holdPasteButton("saveButton")->click();
        EXPECT_EQ(platform::readBmp(folder.file(n.written)), clip) << n.chosen;
    }
    EXPECT_FALSE(QFile::exists(folder.file("z.jpg")));

    // Loading over a modified page asks first; Cancel keeps the page.
    const QImage before = page();
    // Marks the page as modified, as loading over an unsaved page is what raises the question.
    windows().pageArea->page().change(Page::Undo::Keep);
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    holdPasteButton("loadButton")->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(page(), before);
    // No goes on with the loading without saving the page. The list of questions keeps growing
    // over both calls, so 2 means one question each time.
    answerQuestions({"No"}, &asked);
    heldPictureAction("loadHeldPictureAsPage")->trigger();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(page(), clip);
    EXPECT_EQ(windows().pageArea->undoCopy(), clip); // the undo copy starts afresh
    EXPECT_TRUE(windows().pageArea->isModified());
}

TEST_F(HolderTest, AnEmptyHoldPasteHolderHandsNothingOn)
{
    newPage(60, 40, 0x00FF00);
    putOnClipboard(filled(20, 12, qRgb(0, 0, 255)));
    frameControl<QToolButton>("pasteButton")->click();
    partControl<QToolButton>("pastePanel", "pastePage3Button")->click();
    holdPasteButton("holdPasteButton")->click();
    // Clearing leaves a null picture, and copy, load and save each have to check for that before
    // they act.
    holdPasteButton("clearButton")->click(); // "Clear"
    EXPECT_TRUE(heldPicture().isNull());

    const QImage kept = filled(3, 3, qRgb(9, 9, 9));
    putOnClipboard(kept);
    heldPictureAction("copyHeldPicture")->trigger();
    EXPECT_EQ(onClipboard(), kept);

    // The floating paste has to be finished before the page is recorded, or the comparison below
    // would catch the paste and not the load.
    partControl<QToolButton>("pastePanel", "clipDoneButton")->click(); // the paste done, the page as it now is
    const QImage before = page();
    // On a modified page a load would normally ask. No answer is set up here, since the empty
    // holder must end the load before that.
    windows().pageArea->page().change(Page::Undo::Keep);
    holdPasteButton("loadButton")->click(); // nothing to load: not even a question
    EXPECT_EQ(page(), before);

    platform::ui::primeFileDialog(folder.file("empty.bmp"));
    holdPasteButton("saveButton")->click();
    // The primed answer is still there, so no file dialog was opened at all.
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 1);
    EXPECT_FALSE(QFile::exists(folder.file("empty.bmp")));
}

TEST_F(HolderTest, AHolderFileThatCannotBeWrittenIsReported)
{
    // A folder with the holder file's own name makes the write fail on any system, whatever rights
    // the test runs with.
    ASSERT_TRUE(QDir().mkpath(clipholders::filePath(4))); // a folder in the way
    chooseHolder(4);
    putOnClipboard(filled(6, 6, qRgb(0, 0, 255)));
    QStringList asked;
    answerQuestions({"OK"}, &asked);
    holderCommand("pasteFileButton")->click();
    // Fatal, because first() on an empty list is not allowed. The wording of the message is left
    // open; it only has to say something.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_FALSE(asked.first().isEmpty());
    // The failed write must not have replaced the folder either.
    EXPECT_TRUE(QFileInfo(clipholders::filePath(4)).isDir());
}
