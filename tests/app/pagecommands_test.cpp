/*
 * Runs the page's commands as the user does, through menu items, tool buttons and dialogs, and
 * checks the resulting bitmap, caption, modified mark and written files. Most tests set a known
 * page with setPage, queue the answers for the dialogs to come, start the command and then
 * compare. Queuing comes first because a command that asks something returns only after the
 * answer. Files go to the fixture's own folder, which PageCommands also makes the current folder.
 * Loops over cases reset whatever the case before may have left: the page, the modified mark,
 * files and unused answers.
 */
#include <QAction>
#include <QApplication>
#include <memory>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>

#include "testwindows.h"
#include "../platform/codecs/bmpbuilder.h"
#include "../platform/codecs/metafile/metafilebuilder.h"
#include "app/jpeg_quality_dialog.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/resize_dialog.h"
#include "resizeanswer.h"
#include "app/new_image_size_dialog.h"
#include "app/pagename.h"
#include "appfixture.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "paint/pagetools.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "modalanswers.h"
#include "questions.h"
#include "savedialogs.h"
#include "scopedhome.h"
#include "testpictures.h"
#include "framecontrol.h"
#include "windowcontrol.h"

namespace {

// Gives each pixel a colour made from its place, so a turn, flip or shift shows up in a
// comparison: the pixel at x 2, y 1 is qRgb(0, 1, 2). The colours repeat after 256 columns or
// rows, as a channel holds one byte.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(0, y, x));
    return image;
}

// The refit after the new bitmap brings the view sizes and the undo snapshot along. Without it an
// undo would return the page of an earlier step. Tests that depend on the modified mark set it
// themselves afterwards.
void setPage(const QImage& image)
{
    windows().pageArea->pageView()->setBitmap(image);
    windows().pageArea->refitPage();
}

// The text is the action's object name and has to match exactly, since the action found is used at
// once. A disabled action ignores trigger(), so a command that is not available leaves the page as
// it is.
void trigger(const char* item)
{
    frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QLatin1String(item))->trigger();
}

// Types a size into the next resize window and presses OK.
QByteArray head(const QString& path, int n)
{
    // A file that is missing or cannot be opened gives an empty array, so a comparison with the
    // expected first bytes fails with a readable message.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(n) : QByteArray();
}

// ASSERT_TRUE returns without a value when it fails, which is why this helper returns void. The
// file is closed when the function ends, so the bytes are on disk before the picture is opened.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A 1 x 1 icon of one 24-bit entry: its bitmap is twice as high as the
// picture, the pixel row followed by the transparency mask row.
QByteArray oneDotIcon()
{
    // Rows are padded to four bytes: three colour bytes and one of padding, then a mask row of
    // zeros, which leaves the dot opaque. The explicit length 4 keeps the closing zero byte, which
    // a plain string literal would lose.
    const QByteArray bitmap = codectest::infoHeader(1, 2, 24) + QByteArray("\x20\x40\x60\0", 4)
                              + QByteArray(4, '\0');
    QByteArray icon;
    // The icon's directory header is three two-byte fields: a zero, the type 1 for an icon and the
    // number of entries.
    codectest::appendLe(icon, 0, 2);
    codectest::appendLe(icon, 1, 2);
    codectest::appendLe(icon, 1, 2);
    // The entry starts with width and height, one byte each, then the colour count and a reserved
    // byte, both zero.
    icon.append(char(1)).append(char(1)).append('\0').append('\0');
    codectest::appendLe(icon, 1, 2);
    codectest::appendLe(icon, 24, 2);
    codectest::appendLe(icon, std::uint32_t(bitmap.size()), 4);
    // The bitmap starts right after the 6-byte header and the single 16-byte entry, at offset 22.
    // Another field or entry before it would move this number.
    codectest::appendLe(icon, 22, 4);
    return icon + bitmap;
}

// Runs each test with the fixture's folder as the current folder, because the plain save and the
// cache folder depend on where the program stands. The old folder is kept and put back at the end.
class PageCommands : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        oldCurrent_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override
    {
        // The current folder belongs to the whole process, so without this the tests that follow
        // would start in a folder of this one.
        QDir::setCurrent(oldCurrent_);
        AppTest::TearDown();
    }
    QString oldCurrent_;
};

} // namespace

// The filter counts from 1: bitmap, JPEG, GIF. An extension that names a format wins over the
// filter, so pic.gif stays a GIF under the bitmap type. In the first case .jpeg is not taken as
// one, and the JPEG type adds its own .jpg.
TEST_F(PageCommands, SaveAsTheFilterAppendsAndTheExtensionChoosesTheFormat)
{
    setPage(numbered(8, 6));
    const struct {
        const char* chosen;
        int filter;
        const char* written;
        const char* magic;
        QStringList answers; // the quality window's OK for a JPEG
    } cases[] = {
        {"pic.jpeg", 2, "pic.jpeg.jpg", "\xFF\xD8", {"okButton"}},
        {"pic.gif", 1, "pic.gif", "GIF8", {}},
        {"plain", 1, "plain.bmp", "BM", {}}, // a name without extension takes the type's
        {"pic", 2, "pic.jpg", "\xFF\xD8", {"okButton"}},
        {"anim", 3, "anim.gif", "GIF8", {}},
    };
    for (const auto& c : cases) {
        // The page is marked modified for each case, so the unmodified page at the end can only
        // come from this save.
        windows().pageArea->page().change(Page::Undo::Keep);
        platform::ui::primeFileDialog(folder.file(QString::fromLatin1(c.chosen)), c.filter);
        QStringList asked;
        // Only the JPEG cases get an answer queued, since only they show the quality window. An
        // answer nobody takes would wait for the next question.
        if (!c.answers.isEmpty())
            answerQuestions(c.answers, &asked);
        EXPECT_TRUE(windows().pageArea->saveAs()) << c.chosen;
        const QString written = folder.file(QString::fromLatin1(c.written));
        // None of the signatures holds a zero byte, so strlen gives their full length.
        EXPECT_EQ(head(written, int(strlen(c.magic))), QByteArray(c.magic)) << c.written;
        EXPECT_EQ(windows().mainWindow->windowTitle(), written);
        EXPECT_FALSE(windows().pageArea->isModified());
    }
}

TEST_F(PageCommands, SaveAsAsksAboutTheNameWrittenAndNoOrCancelKeepsThePageUnsaved)
{
    setPage(numbered(8, 6));
    windows().pageArea->setPageName(QStringLiteral("TEMP.BMP"));
    // The existing file has the name after the type's extension is added: pic.png becomes
    // pic.png.bmp. A question about the typed name would miss it. Its 2 x 2 size tells it apart
    // from the 8 x 6 page, so the later check shows which picture the file holds.
    ASSERT_TRUE(platform::writeBmp(numbered(2, 2), folder.file("pic.png.bmp")));
    windows().pageArea->page().change(Page::Undo::Keep);

    QStringList asked;
    answerQuestions({"No"}, &asked);
    platform::ui::primeFileDialog(folder.file("pic.png"), 1);
    EXPECT_FALSE(windows().pageArea->saveAs());
    EXPECT_EQ(asked, QStringList{"File Exists Overwrite?"});
    EXPECT_EQ(platform::readBmp(folder.file("pic.png.bmp")).size(), QSize(2, 2));

    answerQuestions({"cancelButton"}, &asked); // Cancel in the quality window
    platform::ui::primeFileDialog(folder.file("cancelled.jpg"), 2);
    EXPECT_FALSE(windows().pageArea->saveAs());
    // Cancelling the quality window leaves no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(folder.file("cancelled.jpg")));
    EXPECT_TRUE(windows().pageArea->isModified());
    EXPECT_EQ(windows().mainWindow->windowTitle(), "TEMP.BMP");
}

TEST_F(PageCommands, SaveWritesTheCaptionsNameAsABitmapInTheCurrentFolder)
{
    // A folder of its own is needed here, because the fixture's folder counts as the program's
    // folder, where the plain save does not write.
    ASSERT_TRUE(QDir(folder.path()).mkpath("mine"));
    QDir::setCurrent(folder.file("mine")); // a folder the user chose
    setPage(numbered(5, 4));
    // Only the part after the last separator is used, and its extension gives way to .bmp, so this
    // caption becomes cat.bmp in the current folder.
    windows().pageArea->setPageName(QStringLiteral("C:\\Pictures\\cat.jpg"));
    windows().pageArea->page().change(Page::Undo::Keep);
    QStringList asked;
    answerQuestions({"OK"}, &asked);
    frameControl<QToolButton>("saveBitmapButton")->click();
    EXPECT_EQ(asked, QStringList{"Saved as " + QDir::toNativeSeparators(folder.file("mine/cat.bmp"))});
    EXPECT_EQ(platform::readBmp(folder.file("mine/cat.bmp")), numbered(5, 4));
    EXPECT_FALSE(windows().pageArea->isModified());
}

// Run from the root, from the program's own folder or from a folder removed
// since, the plain save goes where the user keeps pictures: their Pictures
// folder, else their home.
TEST_F(PageCommands, SaveFromAFolderTheUserNeverChoseGoesToTheirPictures)
{
    // Every expected path lies under this home, so it has to stay in force until the last case has
    // saved.
    const ScopedHome home(folder.file("home"));
    const struct {
        const char* from;
        QString current;
        bool hasPictures;
        QString written;
    } cases[] = {
        {"root", QDir::rootPath(), true, folder.file("home/Pictures/TEMP.bmp")},
        {"program folder", folder.path(), true, folder.file("home/Pictures/TEMP.bmp")},
        {"program folder, no Pictures", folder.path(), false, folder.file("home/TEMP.bmp")},
        {"removed folder", folder.file("gone"), true, folder.file("home/Pictures/TEMP.bmp")},
        {"removed folder, no Pictures", folder.file("gone"), false, folder.file("home/TEMP.bmp")},
    };
    for (const auto& c : cases) {
        // Each case starts without a Pictures folder and without the file it is to write.
        // Otherwise a case without Pictures would find the folder of the one before, and an old
        // file could pass for a new one.
        QDir(folder.file("home/Pictures")).removeRecursively();
        QFile::remove(c.written);
        if (c.hasPictures)
            ASSERT_TRUE(QDir(folder.path()).mkpath("home/Pictures"));
        // A folder can only become the current one while it exists, so the removed folder is made,
        // entered and then deleted beneath the program. For the other cases mkpath finds the
        // folder there and changes nothing.
        QDir().mkpath(c.current);
        QDir::setCurrent(c.current);
        if (c.current == folder.file("gone"))
            ASSERT_TRUE(QDir(c.current).removeRecursively());
        setPage(numbered(3, 3));
        // The saved name ends in a small .bmp, since the caption's extension is replaced even when
        // it already means a bitmap.
        windows().pageArea->setPageName(QStringLiteral("TEMP.BMP"));
        QStringList asked;
        answerQuestions({"OK"}, &asked);
        frameControl<QToolButton>("saveBitmapButton")->click();
        EXPECT_EQ(asked, QStringList{"Saved as " + QDir::toNativeSeparators(c.written)}) << c.from;
        EXPECT_EQ(platform::readBmp(c.written), numbered(3, 3)) << c.from;
    }
}

TEST_F(PageCommands, NewPageLimitsTheTypedSizeAndStartsWhite)
{
    // The click on the new page button returns only when the size window has closed, so the typing
    // and the OK are arranged before it.
    testenv::whenWindowWaits(windows().newImageSizeDialog, [] {
        // Both limits are tried at once: 5000 is cut to 4000, and the height 5 is raised to 10.
        control<QLineEdit>(windows().newImageSizeDialog, "widthEdit")->setText(QStringLiteral("5000"));
        control<QLineEdit>(windows().newImageSizeDialog, "heightEdit")->setText(QStringLiteral("5"));
        control<QPushButton>(windows().newImageSizeDialog, "okButton")->click();
    });
    frameControl<QToolButton>("newPageButton")->click();
    // This refers to the page's own bitmap and is not a copy, so it is read before newStandardPage
    // puts another picture there.
    const QImage& page = windows().pageArea->pageView()->bitmap();
    ASSERT_EQ(page.size(), QSize(4000, 10));
    // The last column of the last row shows that the white reaches the far corner.
    EXPECT_EQ(page.pixel(3999, 9), qRgb(255, 255, 255));
    EXPECT_EQ(windows().mainWindow->windowTitle(), "TEMP.BMP");
    EXPECT_EQ(windows().pageArea->pageView()->geometry(), QRect(10, 10, 4000, 10));

    windows().mainWindow->newStandardPage();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap().size(), QSize(850, 1100));
}

// An exact halving, 800 x 600 to 400 x 300, can go two ways. Speed keeps single pixels, so a
// checkerboard pixel stays pure black. Best Quality blends neighbours, so the same pixel comes out
// grey.
TEST_F(PageCommands, ResizeHalvesThroughTheJpegRouteOnlyForBestQuality)
{
    setPage(checkerboard(800, 600));
    control<platform::RadioGroup>(windows().resizeDialog, "halvingChoice")->setItemIndex(1); // Speed
    answerResize(400, 300);
    trigger("ResizeImage1");
    ASSERT_EQ(windows().pageArea->pageView()->bitmap().size(), QSize(400, 300));
    EXPECT_EQ(qRed(windows().pageArea->pageView()->bitmap().pixel(10, 10)), 0); // a pixel kept, not blended

    // The page is set anew because the first resize left it at 400 x 300, and asking for that size
    // again would change nothing.
    setPage(checkerboard(800, 600));
    control<platform::RadioGroup>(windows().resizeDialog, "halvingChoice")->setItemIndex(0); // Best Quality
    answerResize(400, 300);
    trigger("ResizeImage1");
    const QImage& page = windows().pageArea->pageView()->bitmap();
    ASSERT_EQ(page.size(), QSize(400, 300));
    // The range is wide because JPEG does not give exact values. Black at 0 and white at 255 both
    // lie outside it, so only a blended pixel passes.
    EXPECT_GT(qRed(page.pixel(10, 10)), 60);
    EXPECT_LT(qRed(page.pixel(10, 10)), 200);
    // The route through a JPEG leaves no working file behind. A folder that does not exist gives
    // an empty list too, so either outcome passes.
    EXPECT_TRUE(QDir(folder.file("clpcache")).entryList(QDir::Files).isEmpty());
}

TEST_F(PageCommands, EveryPageCommandMarksThePageSoExitAsks)
{
    windows().mainWindow->show();
    // The spy is set up before the first command, so its count at the end covers every attempt to
    // exit.
    QSignalSpy ending(windows().mainWindow, &MainWindow::programEnding);
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"flip", [] { trigger("FlipVertical1"); }},
        {"mirror", [] { trigger("MirrorHorizontal1"); }},
        {"rotate", [] { trigger("Rotate90Degrees1"); }},
        {"resize image", [] { answerResize(3, 2); trigger("ResizeImage1"); }},
        {"resize canvas", [] { answerResize(9, 9); trigger("ResizeCanvas1"); }},
        {"paste as new page",
         [] {
             QGuiApplication::clipboard()->setImage(numbered(5, 5));
             trigger("PasteAsNewPage1");
         }},
        {"undo", [] { trigger("Undo1"); }},
        {"redo", [] { trigger("Undo1"); windows().pageArea->page().markSaved(); trigger("Redo1"); }},
    };
    // Undo and redo count as changes like the others. The redo entry first undoes, to have
    // something to redo, and then marks the page saved, so the mark that is checked comes from the
    // redo alone. The plain undo has to mark the page even though setPage left the snapshot equal
    // to it.
    for (const auto& c : commands) {
        setPage(numbered(6, 4));
        windows().pageArea->page().markSaved();
        c.run();
        EXPECT_TRUE(windows().pageArea->isModified()) << c.name;

        QStringList asked;
        // Cancel keeps the program running, so the next command can use the same window.
        answerQuestions({"Cancel"}, &asked);
        trigger("Exit1");
        // The expected name is read from the caption after the command, since pasting as a new
        // page renames the page.
        EXPECT_EQ(asked, QStringList{"Save changes to " + fileNamePart(windows().mainWindow->windowTitle()) + "?"}) << c.name;
        EXPECT_TRUE(windows().mainWindow->isVisible()) << c.name;
    }
    EXPECT_EQ(ending.count(), 0);
}

TEST_F(PageCommands, ResizeToTheSameSizeLeavesThePageUnmodified)
{
    setPage(numbered(20, 12));
    windows().pageArea->page().markSaved();
    // The size typed is the page's own, so pressing OK does not by itself count as a change.
    answerResize(20, 12);
    trigger("ResizeImage1");
    EXPECT_FALSE(windows().pageArea->isModified());
}

// Both ways of replacing the page are tried with each of the three answers. The picture brought in
// is 9 x 7 and the page 4 x 4, so the bitmap afterwards shows at once whether it was replaced.
TEST_F(PageCommands, OpenAndDropAskFirstAndCancelKeepsThePage)
{
    ASSERT_TRUE(platform::writeBmp(numbered(9, 7), folder.file("opened.bmp")));
    const auto open = [] { trigger("OpenImageFile1"); };
    const auto drop = [this] {
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(folder.file("opened.bmp"))});
        // The event only points to the mime data, so both live until dropEvent has returned.
        // Calling the handler directly spares the test a real drag.
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        windows().mainWindow->dropEvent(&event);
    };
    const struct {
        const char* answer;
        const char* savedAs; // the Save As that Yes runs
        bool replaced;
    } answers[] = {{"Cancel", nullptr, false}, {"No", nullptr, true}, {"Yes", "kept.bmp", true}};
    const struct {
        const char* name;
        bool choosesAFile;
        std::function<void()> replace;
    } sources[] = {{"open", true, open}, {"drop", false, drop}};
    for (const auto& [name, choosesAFile, replace] : sources) {
        for (const auto& a : answers) {
            setPage(numbered(4, 4));
            windows().pageArea->setPageName(QStringLiteral("TEMP.BMP"));
            windows().pageArea->page().change(Page::Undo::Keep);
            // A file left by the round before would bring up the overwrite question, which has no
            // answer queued.
            QFile::remove(folder.file("kept.bmp"));
            QStringList asked;
            answerQuestions({a.answer}, &asked);
            // The file is chosen before the save question appears, so this dialog is used up even
            // when the answer is Cancel. A drop brings its file along and needs no dialog.
            if (choosesAFile)
                platform::ui::primeFileDialog(folder.file("opened.bmp"));
            // Queued second because Save As opens only after Yes has been given to the question.
            if (a.savedAs)
                platform::ui::primeFileDialog(folder.file(a.savedAs), 1);
            replace();
            EXPECT_EQ(asked, QStringList{"Save changes to TEMP.BMP?"}) << name << " " << a.answer;
            EXPECT_EQ(windows().pageArea->pageView()->bitmap(), a.replaced ? numbered(9, 7) : numbered(4, 4))
                << name << " " << a.answer;
            // The file holds the old 4 x 4 page, which proves that the save ran before the new
            // picture took its place.
            if (a.savedAs)
                EXPECT_EQ(platform::readBmp(folder.file(a.savedAs)), numbered(4, 4)) << name;
            // Nothing left over means that each dialog queued for this round was really shown.
            EXPECT_EQ(platform::ui::primedFileDialogCount(), 0) << name << " " << a.answer;
            // The check above lets the test go on after a failure, so leftovers are cleared to
            // keep one bad round from upsetting the next.
            platform::ui::clearPrimedFileDialogs();
        }
    }
}

TEST_F(PageCommands, UndoAfterRotateGivesThePageBeforeTheTurn)
{
    setPage(numbered(3, 2));
    trigger("Rotate90Degrees1");
    // The copy shares its pixels with the page only until one of them changes, so it still holds
    // the turned picture after the undo.
    const QImage turned = windows().pageArea->pageView()->bitmap();
    ASSERT_EQ(turned.size(), QSize(2, 3));

    trigger("Undo1");
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(3, 2));
    // The view has to take the old size again together with the bitmap, while its corner stays at
    // 10, 10.
    EXPECT_EQ(windows().pageArea->pageView()->geometry(), QRect(10, 10, 3, 2));
    trigger("Redo1");
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), turned);
    EXPECT_EQ(windows().pageArea->pageView()->geometry(), QRect(10, 10, 2, 3));
    // A second undo after the redo shows that redoing did not overwrite the snapshot with the
    // turned page.
    trigger("Undo1");
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(3, 2)) << "the redo kept the snapshot";
    EXPECT_EQ(windows().pageArea->clipView()->size(), QSize(3, 2));
}

TEST_F(PageCommands, RotateTurnsClockwiseAndFlipIsUndone)
{
    setPage(numbered(3, 2));
    trigger("Rotate90Degrees1");
    const QImage turned = windows().pageArea->pageView()->bitmap();
    ASSERT_EQ(turned.size(), QSize(2, 3));
    // A clockwise turn moves the pixel at x, y to height - 1 - y, x. With a height of 2 the upper
    // left pixel 0, 0 goes to 1, 0, and the lower right pixel 2, 1 goes to 0, 2.
    EXPECT_EQ(turned.pixel(1, 0), numbered(3, 2).pixel(0, 0));
    EXPECT_EQ(turned.pixel(0, 2), numbered(3, 2).pixel(2, 1));

    setPage(numbered(3, 2));
    trigger("FlipVertical1");
    // A vertical flip swaps the two rows, so the upper left pixel now comes from the row below.
    EXPECT_EQ(windows().pageArea->pageView()->bitmap().pixel(0, 0), numbered(3, 2).pixel(0, 1));
    EXPECT_TRUE(windows().pageArea->progressBar()->isHidden());
    frameControl<QToolButton>("undoButton")->click();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(3, 2));
}

TEST_F(PageCommands, ResizeCanvasGrowsWhiteAndShrinksWithoutWhitening)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    setPage(red);
    // With the brush as red as the page, white in the added area cannot have come from the brush
    // in use.
    windows().pageArea->pageTools->canvas.setBrushColor(0x0000FF); // red as TColor
    answerResize(60, 50);
    trigger("ResizeCanvas1");
    const QImage grown = windows().pageArea->pageView()->bitmap();
    ASSERT_EQ(grown.size(), QSize(60, 50));
    // This is the last pixel of the old 40 x 30 page, so the picture is kept up to its corner.
    EXPECT_EQ(grown.pixel(39, 29), qRgb(255, 0, 0));
    EXPECT_EQ(grown.pixel(58, 48), qRgb(255, 255, 255));
    // The snapshot is already the enlarged page, so an undo at this point would not bring the
    // smaller one back.
    EXPECT_EQ(windows().pageArea->undoCopy(), grown);

    answerResize(20, 20);
    trigger("ResizeCanvas1");
    ASSERT_EQ(windows().pageArea->pageView()->bitmap().size(), QSize(20, 20));
    // Close to the new corner the page is still red: shrinking cuts the picture and paints no
    // white edge.
    EXPECT_EQ(windows().pageArea->pageView()->bitmap().pixel(18, 18), qRgb(255, 0, 0));
}

TEST_F(PageCommands, PasteAsNewPageTakesTheClipboardAndKeepsThePageWithoutOne)
{
    setPage(numbered(4, 4));
    // With no picture on the clipboard the command has to leave the page alone and must not put an
    // empty one there.
    QGuiApplication::clipboard()->clear();
    trigger("PasteAsNewPage1");
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(4, 4));

    QGuiApplication::clipboard()->setImage(numbered(7, 5));
    windows().pageArea->page().markSaved();
    frameControl<QToolButton>("clipboardToPageButton")->click();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(7, 5));
    // A pasted page is named Temp.bmp, spelled differently from the TEMP.BMP that a new page gets.
    EXPECT_EQ(windows().mainWindow->windowTitle(), "Temp.bmp");
}

TEST_F(PageCommands, OpenPutsThePictureIntoThePage)
{
    ASSERT_TRUE(platform::writeBmp(numbered(9, 7), folder.file("opened.bmp")));
    platform::ui::primeFileDialog(folder.file("opened.bmp"));
    frameControl<QToolButton>("openImageButton")->click();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(9, 7));
    EXPECT_EQ(windows().mainWindow->windowTitle(), folder.file("opened.bmp"));

    QFile damaged(folder.file("damaged.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file starts with a bitmap's two letters but has no usable header after them, so it is
    // the reading that fails.
    damaged.write("BM not a bitmap");
    // Closing writes the buffered bytes out, so the program finds the whole text when it opens the
    // file.
    damaged.close();
    platform::ui::primeFileDialog(folder.file("damaged.bmp"));
    QStringList asked;
    answerQuestions({"OK"}, &asked);
    // The failed open returns false and shows one message, and the page keeps the picture opened
    // before.
    EXPECT_FALSE(windows().mainWindow->openPictureWithDialog());
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(9, 7));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("damaged")) << asked[0].toStdString();
}

// A picture cut short opens with what could be read of it, or the user is
// told that it is damaged and the page stays as it was.
TEST_F(PageCommands, OpenOfACutPictureShowsWhatWasReadOrSaysSo)
{
    // The two frames differ in colour, so the pixel checked later tells which of them reached the
    // page.
    QImage red(20, 10, QImage::Format_RGB32), blue(20, 10, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    blue.fill(qRgb(0, 0, 255));
    platform::GifAnimationWriter twoFrames;
    twoFrames.begin();
    twoFrames.addFrame(red, 100);
    twoFrames.addFrame(blue, 100);
    const QByteArray animation = twoFrames.end();
    const QByteArray single = platform::encodeGif(red);
    const QByteArray jpeg = platform::encodeJpeg(numbered(64, 48), 90, false);
    ASSERT_FALSE(animation.isEmpty());
    // The cuts fall in different places. Ten bytes end inside the GIF's 13-byte opening part,
    // before any picture. Six bytes off the single GIF cost only its end, and four off the
    // animation leave the first frame whole. These two open, while a JPEG cut to two thirds is
    // refused.
    const struct {
        const char* name;
        QByteArray bytes;
        bool opens; // else the damaged-file message and the page unchanged
    } cases[] = {
        {"cut.jpg", jpeg.left(jpeg.size() * 2 / 3), false},
        {"cutheader.gif", single.left(10), false},
        {"cutdata.gif", single.left(single.size() - 6), true},
        {"cutsecond.gif", animation.left(animation.size() - 4), true},
    };
    for (const auto& c : cases) {
        setPage(numbered(4, 4));
        // An unsaved page would bring up the save question, which would take the OK meant for the
        // message.
        windows().pageArea->page().markSaved();
        writeFile(folder.file(c.name), c.bytes);
        QStringList asked;
        // The OK is queued even where no message is expected. There the list of questions has to
        // stay empty, so an unexpected message is recorded and fails the case without leaving the
        // test hanging.
        answerQuestions({"OK"}, &asked);
        platform::ui::primeFileDialog(folder.file(c.name));
        trigger("OpenImageFile1");
        if (c.opens) {
            EXPECT_TRUE(asked.isEmpty()) << c.name;
            ASSERT_EQ(windows().pageArea->pageView()->bitmap().size(), QSize(20, 10)) << c.name;
            // Red is the first frame, so the damaged second frame has not replaced it.
            EXPECT_EQ(windows().pageArea->pageView()->bitmap().pixel(3, 3), qRgb(255, 0, 0)) << c.name;
        } else {
            ASSERT_EQ(asked.size(), 1) << c.name;
            EXPECT_TRUE(asked[0].contains("damaged")) << c.name << ": " << asked[0].toStdString();
            // The message has to give the full path in the platform's own notation, so the user
            // can tell which file is meant.
            EXPECT_TRUE(asked[0].contains(QDir::toNativeSeparators(folder.file(c.name)))) << c.name;
            EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(4, 4)) << c.name;
        }
        testenv::dropUnusedAnswers(); // an answer a case did not need is not left for the next
    }
}

// A picture whose extension is .jpg or .gif keeps its name, while .jpeg, .emf, .wmf and .ico give
// way to .bmp. The caption therefore names a bitmap next to the source file although none has been
// written there.
TEST_F(PageCommands, OpenNamesThePageAfterTheBitmapItBecomes)
{
    mftest::EmfBuilder emf(QSize(5, 4));
    mftest::WmfBuilder wmf(QRect(0, 0, 6, 4), 96);
    ASSERT_TRUE(platform::writeJpeg(numbered(8, 8), folder.file("photo.jpeg"), 90, false));
    ASSERT_TRUE(platform::writeJpeg(numbered(8, 8), folder.file("shot.jpg"), 90, false));
    ASSERT_TRUE(platform::writeGif(numbered(8, 8), folder.file("anim.gif")));
    writeFile(folder.file("art.emf"), emf.finish());
    writeFile(folder.file("clip.wmf"), wmf.finish());
    writeFile(folder.file("logo.ico"), oneDotIcon());
    const struct {
        const char* file;
        const char* caption;
    } cases[] = {{"photo.jpeg", "photo.bmp"}, {"shot.jpg", "shot.jpg"}, {"art.emf", "art.bmp"},
                 {"clip.wmf", "clip.bmp"},    {"logo.ico", "logo.bmp"}, {"anim.gif", "anim.gif"}};
    for (const auto& c : cases) {
        platform::ui::primeFileDialog(folder.file(c.file));
        EXPECT_TRUE(windows().mainWindow->openPictureWithDialog()) << c.file;
        EXPECT_EQ(windows().mainWindow->windowTitle(), folder.file(c.caption)) << c.file;
    }

    // Save As proposes the bitmap's name, which its starting type keeps as it is.
    platform::ui::primeFileDialog(folder.file("photo.jpeg"));
    ASSERT_TRUE(windows().mainWindow->openPictureWithDialog());
    QString proposed;
    // Here the dialog's proposed name is read before it is turned down, so saveAs returns false
    // and writes nothing.
    answerNextSaveDialog(&proposed, false);
    EXPECT_FALSE(windows().pageArea->saveAs());
    EXPECT_EQ(QFileInfo(proposed).fileName(), "photo.bmp");
}

TEST_F(PageCommands, PasteToFileStartsOnTheDefaultSaveType)
{
    QGuiApplication::clipboard()->setImage(numbered(7, 5));
    const struct {
        int saveType; // ".bmp", ".jpg", ".gif"
        const char* written;
        const char* magic;
    } cases[] = {{0, "clip.bmp", "BM"}, {1, "clip.jpg", "\xFF\xD8"}, {2, "clip.gif", "GIF8"}};
    for (const auto& c : cases) {
        // The preference counts from 0, and no filter is passed to the dialog below. The extension
        // and format written can therefore only come from this setting.
        control<platform::RadioGroup>(windows().preferencesWindow, "saveExtensionChoice")->setItemIndex(c.saveType);
        platform::ui::primeFileDialog(folder.file("clip")); // the type left as it started
        QStringList asked;
        if (c.saveType == 1)
            answerQuestions({"okButton"}, &asked); // the quality window's OK
        frameControl<QToolButton>("pasteToFileButton")->click();
        // Each type writes a file of its own name, so a result of an earlier case cannot be read
        // by mistake.
        EXPECT_EQ(head(folder.file(c.written), int(strlen(c.magic))), QByteArray(c.magic)) << c.written;
    }
}

// The three parts are saved in one state and then switched to the opposite, so loading has to
// change every one of them. One part is saved as shown and two as hidden, which catches a load
// that treats them all alike.
TEST_F(PageCommands, ToolsConfigurationRoundTrip)
{
    frameControl<QFrame>("innerToolBar")->hide();
    windows().mainWindow->findChild<QWidget*>("colorBar")->show();
    windows().pageArea->hide();
    windows().mainWindow->saveConfiguration();
    frameControl<QFrame>("innerToolBar")->show();
    windows().mainWindow->findChild<QWidget*>("colorBar")->hide();
    windows().pageArea->show();
    windows().mainWindow->loadConfiguration();
    // isHidden tells whether the widget itself was hidden, whatever its parents do, while
    // isVisible would also depend on the main window being shown.
    EXPECT_TRUE(frameControl<QFrame>("innerToolBar")->isHidden());
    EXPECT_FALSE(windows().mainWindow->findChild<QWidget*>("colorBar")->isHidden());
    EXPECT_TRUE(windows().pageArea->isHidden());
}

// The status bar follows the page through every command that gives it a new
// size, each in turn from the page the one before left.
TEST_F(PageCommands, StatusBarFollowsThePageSizeThroughEveryCommand)
{
    ASSERT_TRUE(platform::writeBmp(numbered(640, 480), folder.file("big.bmp")));
    const struct {
        const char* command;
        std::function<void()> run;
        QSize size;
    } steps[] = {
        {"Open", [this] {
             platform::ui::primeFileDialog(folder.file("big.bmp"));
             trigger("OpenImageFile1");
         }, {640, 480}},
        {"New", [] {
             // The answer is arranged before the menu item is triggered, because the size window
             // holds up the trigger until it closes.
             testenv::whenWindowWaits(windows().newImageSizeDialog, [] {
                 control<QLineEdit>(windows().newImageSizeDialog, "widthEdit")->setText(QStringLiteral("300"));
                 control<QLineEdit>(windows().newImageSizeDialog, "heightEdit")->setText(QStringLiteral("200"));
                 control<QPushButton>(windows().newImageSizeDialog, "okButton")->click();
             });
             trigger("NewImagePage1");
         }, {300, 200}},
        {"Resize", [] {
             answerResize(150, 90);
             trigger("ResizeImage1");
         }, {150, 90}},
        {"Rotate", [] { trigger("Rotate90Degrees1"); }, {90, 150}},
        {"Undo", [] { trigger("Undo1"); }, {150, 90}},
        {"Paste as New Page", [] {
             QGuiApplication::clipboard()->setImage(numbered(70, 50));
             trigger("PasteAsNewPage1");
         }, {70, 50}},
    };
    // The order of the steps is part of the test: Rotate turns the 150 x 90 left by Resize into 90
    // x 150, and Undo goes back exactly one step to 150 x 90.
    for (const auto& step : steps) {
        windows().pageArea->page().markSaved(); // no save question between the steps
        step.run();
        // Later steps build on this page, so a wrong size ends the test here.
        ASSERT_EQ(windows().pageArea->pageView()->bitmap().size(), step.size) << step.command;
        // Either of its two forms: "   640x480" or "Width:640 Height:480".
        const QRegularExpressionMatch shown =
            QRegularExpression(QStringLiteral("^(?:   (\\d+)x(\\d+)|Width:(\\d+) Height:(\\d+))$"))
                .match(frameControl<QLabel>("pageSizeLabel")->text());
        ASSERT_TRUE(shown.hasMatch()) << step.command << ": " << frameControl<QLabel>("pageSizeLabel")->text().toStdString();
        // The short form fills groups 1 and 2 and the long form groups 3 and 4. Groups of the form
        // that did not match are empty, which is how the right pair is picked.
        const QString width = shown.captured(1).isEmpty() ? shown.captured(3) : shown.captured(1);
        const QString height = shown.captured(2).isEmpty() ? shown.captured(4) : shown.captured(2);
        EXPECT_EQ(QSize(width.toInt(), height.toInt()), step.size) << step.command;
    }
}

// The quality window opened first from File > "JPEG Options" to preset the
// quality becomes the save's own question: while it is up nothing else of
// the program takes input, and what is written is what it was asked for.
TEST_F(PageCommands, EverySaveThatAsksTheJpegQualityAsksItModally)
{
    QGuiApplication::clipboard()->setImage(numbered(7, 5));
    // Pasting to a file passes no filter, so this preference is what makes it write a JPEG and ask
    // for the quality.
    control<platform::RadioGroup>(windows().preferencesWindow, "saveExtensionChoice")->setItemIndex(1); // ".jpg"
    const struct {
        const char* command;
        const char* written;
        bool savesThePage;
        std::function<void()> run;
    } cases[] = {
        {"Save Image As", "page.jpg", true,
         [this] {
             platform::ui::primeFileDialog(folder.file("page.jpg"), 2);
             trigger("SaveImageAs1");
         }},
        {"Paste To File", "clip.jpg", false,
         [this] {
             platform::ui::primeFileDialog(folder.file("clip"));
             frameControl<QToolButton>("pasteToFileButton")->click();
         }},
    };
    for (const auto& c : cases) {
        setPage(numbered(12, 10));
        // A modified page shows the difference at the end: saving the page clears the mark, while
        // pasting to a file leaves it.
        windows().pageArea->page().change(Page::Undo::Keep);
        trigger("JPEGOptions1");
        // The trigger returns with the window still up, so at this point it does not block the
        // program. That is the state from which the save has to take it over.
        ASSERT_TRUE(windows().jpegQualityDialog->isVisible()) << c.command;
        // Starts as null so that the check fails if the quality window never waits for an answer.
        QWidget* modalWhileAsked = nullptr;
        testenv::whenWindowWaits(windows().jpegQualityDialog, [&modalWhileAsked] {
            // The modal window has to be read while the question is up, since after the OK it is
            // no longer active.
            modalWhileAsked = QApplication::activeModalWidget();
            control<QPushButton>(windows().jpegQualityDialog, "okButton")->click();
        });
        c.run();
        EXPECT_EQ(modalWhileAsked, windows().jpegQualityDialog) << c.command;
        EXPECT_FALSE(windows().jpegQualityDialog->isVisible()) << c.command;
        EXPECT_EQ(head(folder.file(c.written), 2), QByteArray("\xFF\xD8")) << c.command;
        EXPECT_EQ(windows().pageArea->isModified(), !c.savesThePage) << c.command;
        // An answer the command did not use must not be taken by the next case.
        testenv::dropUnusedAnswers();
    }
}
