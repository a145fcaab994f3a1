// Every command that writes a picture writes the picture it was given, while
// the image browser's slide show keeps refilling the browser's picture view:
// during the JPEG quality question a slide comes up, and the file must still
// hold the page, the clipboard's picture or the frame, not the slide.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "testwindows.h"
#include "animation/frame_creator.h"
#include "app/jpeg_quality_dialog.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "framecontrol.h"
#include "model/page.h"
#include "modalanswers.h"
#include "paint/page_area.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "pointclick.h"
#include "scrambler/scrambler_window.h"
#include "windowcontrol.h"

namespace {

// Four flat quarters in colours far apart: a GIF keeps them exactly, a JPEG
// keeps each quarter's middle close, and the size tells the pictures apart.
QImage quarters(int width, int height, QRgb a, QRgb b, QRgb c, QRgb d)
{
    // RGB32 holds a pixel in one 32-bit word, which is what lets a scan line be filled as QRgb
    // values below.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = y < height / 2 ? (x < width / 2 ? a : b) : (x < width / 2 ? c : d);
    }
    return image;
}

// The three pictures differ in size, 48 x 32, 40 x 24 and 32 x 40, so holds() finds a mix-up
// before it looks at a colour. None is 8 pixels high, as the slides are.
QImage pagePicture()
{
    return quarters(48, 32, qRgb(200, 20, 20), qRgb(20, 200, 20), qRgb(20, 20, 200), qRgb(240, 240, 0));
}
QImage clipboardPicture()
{
    return quarters(40, 24, qRgb(0, 0, 0), qRgb(255, 128, 0), qRgb(128, 0, 255), qRgb(0, 160, 160));
}
QImage framePicture()
{
    return quarters(32, 40, qRgb(90, 90, 90), qRgb(250, 250, 250), qRgb(160, 40, 90), qRgb(40, 120, 40));
}

// The written file as read back, whatever its format.
QImage readBack(const QString& path)
{
    if (path.endsWith(QLatin1String(".jpg")))
        return platform::readJpeg(path);
    if (path.endsWith(QLatin1String(".bmp")))
        return platform::readBmp(path);
    // The GIFs come this way, and the conversion turns their palette into plain pixels. A file
    // that can't be read stays a null image of size 0 x 0, which holds() refuses.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Same size, and the middle of each quarter within a JPEG's rounding.
bool holds(const QImage& written, const QImage& picture)
{
    // Comes before the pixels are read, since the points below are worked out from the expected
    // picture and could lie outside a smaller one.
    if (written.size() != picture.size())
        return false;
    const int w = picture.width(), h = picture.height();
    // For the 48 x 32 page these are (12, 8), (36, 8), (12, 24) and (36, 24), well away from the
    // seams, where a JPEG blends neighbouring colours.
    for (const QPoint at : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                            QPoint(3 * w / 4, 3 * h / 4)}) {
        const QRgb a = written.pixel(at), b = picture.pixel(at);
        if (qAbs(qRed(a) - qRed(b)) > 12 || qAbs(qGreen(a) - qGreen(b)) > 12 || qAbs(qBlue(a) - qBlue(b)) > 12)
            return false;
    }
    return true;
}

template <class Control>
Control* mainControl(const char* name)
{
    return control<Control>(windows().mainWindow, name);
}

// How the JPEG quality question is met: with no answer made ready, with "OK", or with "Cancel".
enum class Quality { NotAsked, Ok, Cancel };

struct Writer {
    const char* name;
    const char* written; // under the program folder; a "*" stands for the day's date
    // A function and not an image, so no picture is built while the static table is set up.
    QImage (*picture)(); // what the file must hold; none: no file is written
    Quality quality;
    bool savesThePage;
    bool showsTheFile; // the command ends by showing the file in the browser
    // Called after SetUp has made the program folder the current one, so the paths built from
    // QDir::current() lie in it.
    std::function<void()> run;
};

// GoogleTest finds this by the argument's type and prints the row's name in its messages instead
// of the bytes of the struct.
void PrintTo(const Writer& writer, std::ostream* out)
{
    *out << writer.name;
}

// Gives the full path of the file a row should have written. With a "*" exactly one file must
// match: none, or two, give an empty path, which can't be read back, so the test fails.
QString writtenFile(const testenv::TempProgramFolder& folder, const QString& written)
{
    if (!written.contains(QLatin1Char('*')))
        return folder.file(written);
    // Used to split the path into folder and pattern, such as "clpcache" and "TMP_*.gif"; no file
    // of that very name has to exist.
    const QFileInfo pattern(folder.file(written));
    const QStringList found = pattern.dir().entryList({pattern.fileName()}, QDir::Files);
    return found.size() == 1 ? pattern.dir().filePath(found.front()) : QString();
}

// Brings each row to the same start: a slide show running with a slide in view, a modified page
// named TEMP.BMP, and a different picture on the clipboard.
class SaveWhileSlides : public AppTest, public ::testing::WithParamInterface<Writer> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The current folder belongs to the whole process, so it is kept here and put back in
        // TearDown for the tests that follow.
        oldCurrent_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("slides")));
        // The slides are white, 8 pixels high and 10, 20 or 30 wide; showsASlide() knows them by
        // these sizes, so both places have to change together.
        for (int width : {10, 20, 30})
            ASSERT_TRUE(platform::writeJpeg(quarters(width, 8, qRgb(255, 255, 255), qRgb(255, 255, 255),
                                                     qRgb(255, 255, 255), qRgb(255, 255, 255)),
                                            folder.file(QStringLiteral("slides/s%1.jpg").arg(width)), 90, false));
        windows().imageBrowser->show();
        control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file(QStringLiteral("slides")));
        control<QListWidget>(windows().imageBrowser, "fileList")->selectAll();
        ASSERT_TRUE(clickOn(control<QToolButton>(windows().imageBrowser, "slidesButton")));
        ASSERT_TRUE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
        // Called directly, so the test doesn't have to wait for the timer.
        windows().imageBrowser->showNextSlide(); // the first tick: a slide is on show
        ASSERT_TRUE(showsASlide());

        windows().pageArea->pageView()->setBitmap(pagePicture());
        windows().pageArea->refitPage();
        // Marks the page as modified. The test expects the mark to go in the rows that save the
        // page and to stay in the others.
        windows().pageArea->page().change(Page::Undo::Keep);
        windows().pageArea->setPageName(QStringLiteral("TEMP.BMP"));
        QGuiApplication::clipboard()->setImage(clipboardPicture());
    }
    void TearDown() override
    {
        QDir::setCurrent(oldCurrent_);
        AppTest::TearDown();
    }

    // True while the browser's view holds one of the slides. The pictures to be saved are at least
    // 24 pixels high, so none of them can pass for a slide.
    static bool showsASlide()
    {
        const QImage shown = control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap();
        return shown.height() == 8 && QList<int>({10, 20, 30}).contains(shown.width());
    }

    QString oldCurrent_;
};

// The dialog's answer is primed before the click, which asks for it. The click's own result is not
// looked at: had it missed, the file would be absent and the row would fail.
void saveFrameOfFrameCreator(const char* name, int filter)
{
    windows().frameCreator->setPicture(framePicture());
    windows().frameCreator->show();
    platform::ui::primeFileDialog(QDir::current().filePath(QLatin1String(name)), filter);
    clickOn(control<QToolButton>(windows().frameCreator, "saveFrameButton"));
}

// The filter number follows the dialog: saving the page or pasting to a file takes 1 for BMP, 2
// for JPEG and 3 for GIF, while the frame creator takes 6 for GIF and 7 for JPEG.
const Writer kWriters[] = {
    {"PageSaveAsJpeg", "page.jpg", pagePicture, Quality::Ok, true, false,
     [] {
         platform::ui::primeFileDialog(QDir::current().filePath("page.jpg"), 2);
         mainControl<QMenuBar>("mainMenu")->findChild<QAction*>("SaveImageAs1")->trigger();
     }},
    {"PageSaveAsJpegCancelled", "cancelled.jpg", nullptr, Quality::Cancel, false, false,
     [] {
         // The file dialog does give a name and the quality question alone is cancelled, so no
         // file may appear and the page stays modified under its old name.
         platform::ui::primeFileDialog(QDir::current().filePath("cancelled.jpg"), 2);
         mainControl<QMenuBar>("mainMenu")->findChild<QAction*>("SaveImageAs1")->trigger();
     }},
    {"PageSaveAsGif", "page.gif", pagePicture, Quality::NotAsked, true, false,
     [] {
         platform::ui::primeFileDialog(QDir::current().filePath("page.gif"), 3);
         mainControl<QMenuBar>("mainMenu")->findChild<QAction*>("SaveImageAs1")->trigger();
     }},
    {"PageSaveAsBmp", "page.bmp", pagePicture, Quality::NotAsked, true, false,
     [] {
         platform::ui::primeFileDialog(QDir::current().filePath("page.bmp"), 1);
         mainControl<QMenuBar>("mainMenu")->findChild<QAction*>("SaveImageAs1")->trigger();
     }},
    {"PasteToFileJpeg", "clip.jpg", clipboardPicture, Quality::Ok, false, false,
     [] {
         platform::ui::primeFileDialog(QDir::current().filePath("clip.jpg"), 2);
         frameControl<QToolButton>("pasteToFileButton")->click();
     }},
    {"PasteToFileGif", "clip.gif", clipboardPicture, Quality::NotAsked, false, false,
     [] {
         platform::ui::primeFileDialog(QDir::current().filePath("clip.gif"), 3);
         frameControl<QToolButton>("pasteToFileButton")->click();
     }},
    {"FrameCreatorSaveJpeg", "frame.jpg", framePicture, Quality::Ok, false, false,
     [] { saveFrameOfFrameCreator("frame.jpg", 7); }},
    {"FrameCreatorSaveGif", "frame.gif", framePicture, Quality::NotAsked, false, false,
     [] { saveFrameOfFrameCreator("frame.gif", 6); }},
    {"TransferTabSaveJpeg", "copy.jpg", pagePicture, Quality::Ok, false, false,
     [] {
         // Brings the page into the tab first, which is why this row expects the page's picture
         // though the tab's own button saves it.
         frameControl<QToolButton>("getFromPaintButton")->click();
         platform::ui::primeFileDialog(QDir::current().filePath("copy.jpg"));
         frameControl<QToolButton>("saveFrameButton")->click();
     }},
    {"ScramblerPrepareToSendJpeg", "clpcache/TMPSCRAMBLE.jpg", framePicture, Quality::Ok, false, true,
     [] {
         // No file dialog is primed in this row: the command writes to a fixed name in the scratch
         // folder.
         control<platform::ImageControl>(windows().scramblerWindow, "targetImage")->setBitmap(framePicture());
         control<QRadioButton>(windows().scramblerWindow, "sendAsJpgButton")->setChecked(true);
         control<QPushButton>(windows().scramblerWindow, "prepareToSendButton")->click();
     }},
    {"TextTabEmailPictureGif", "clpcache/TMP_*.gif", pagePicture, Quality::NotAsked, false, true,
     [] { mainControl<QToolButton>("emailPictureButton")->click(); }},
};

} // namespace

TEST_P(SaveWhileSlides, TheFileHoldsThePictureTheCommandWasGiven)
{
    const Writer& writer = GetParam();
    // Both are set by the answer below, which runs while writer.run() has the dialog open, so the
    // locals it holds by reference are still alive.
    bool modifiedWhileAsked = false;
    bool asked = false;
    if (writer.quality != Quality::NotAsked)
        testenv::whenWindowWaits(windows().jpegQualityDialog, [&] {
            asked = true;
            // Taken before the button is pressed, to show that the page doesn't count as saved
            // merely because the command has begun.
            modifiedWhileAsked = windows().pageArea->isModified();
            // The slide show's tick, as its timer gives it while the user thinks.
            windows().imageBrowser->showNextSlide();
            EXPECT_TRUE(showsASlide());
            control<QPushButton>(windows().jpegQualityDialog, writer.quality == Quality::Ok ? "okButton" : "cancelButton")
                ->click();
        });
    writer.run();
    EXPECT_EQ(asked, writer.quality != Quality::NotAsked);
    // Looked up after the run, since a name with the date in it can be found only once the file
    // exists.
    const QString written = writtenFile(folder, QString::fromLatin1(writer.written));
    if (writer.picture) {
        EXPECT_TRUE(holds(readBack(written), writer.picture())) << written.toStdString();
    } else {
        EXPECT_FALSE(QFile::exists(folder.file(QString::fromLatin1(writer.written))));
    }
    // The page counts as saved only once the file is there.
    if (asked)
        EXPECT_TRUE(modifiedWhileAsked);
    EXPECT_EQ(windows().pageArea->isModified(), !writer.savesThePage);
    // A saved page puts its full path in the title; after the other commands, and after the
    // cancelled save, the title is still "TEMP.BMP".
    EXPECT_EQ(windows().mainWindow->windowTitle(), writer.savesThePage ? written : QStringLiteral("TEMP.BMP"));
    // No command hands its picture over through the browser's view.
    if (!writer.showsTheFile)
        EXPECT_TRUE(showsASlide());
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveWhileSlides, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });
