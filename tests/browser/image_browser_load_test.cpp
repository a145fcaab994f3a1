/*
 * Opens files through the image browser's openPictureFile and checks what a load leaves in the
 * picture box, in currentFile and, for some kinds, in the window title. A good file fills the box
 * as a bitmap or a GIF, with the JPEG options taken from the combo boxes as they stand when the
 * file is opened, so they are set first. Failures fall into groups: an unknown kind changes
 * nothing, a damaged bitmap, JPEG or icon empties the box, and a file that is missing, special,
 * too large or a bad GIF brings a message and leaves picture and name alone. Tests of failure
 * therefore put a known picture in the box first.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QToolButton>
#include <vector>

#include "testwindows.h"
#include "../platform/codecs/hugeclaims.h"
#include "../platform/codecs/metafile/metafilebuilder.h"
#include "answering.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "nonregularfiles.h"
#include "windowcontrol.h"

using Kind = platform::ImageControl::PictureKind;

// Two loads with different options and different JPEG types, then the options applied with no load
// going on.
TEST_F(BrowserTest, JpegLoadsAsABitmapWithTheDecodeOptions)
{
    const QString jpeg = folder.file("a.jpeg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(1600, 1200), jpeg, 90, true));
    // Index 2 is "1:4", so the 1600 by 1200 picture must arrive as 400 by 300.
    control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(2);
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(jpeg));
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->pictureKind(), Kind::Bitmap);
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(400, 300));
    // The name kept for a.jpeg ends in .bmp, and the title follows it; b.jpg further down keeps
    // its own name.
    EXPECT_EQ(windows().imageBrowser->currentFile, folder.file("a.bmp"));
    EXPECT_EQ(windows().imageBrowser->windowTitle(), folder.file("a.bmp"));
    // The file was written as progressive (the last argument of writeJpeg), which is what makes
    // this box available.
    EXPECT_TRUE(control<QCheckBox>(windows().imageBrowser, "progressiveDisplayBox")->isEnabled());
    EXPECT_TRUE(control<QComboBox>(windows().imageBrowser, "pixelFormatBox")->isEnabled());

    // Grayscale at full size; a baseline file offers no progressive display.
    const QString jpg = folder.file("b.jpg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(64, 48), jpg, 95, false));
    // Back to "1:1", since the choice of the first load would still stand; index 1 of the colour
    // space box is "Grayscale".
    control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(0);
    control<QComboBox>(windows().imageBrowser, "colorSpaceBox")->setCurrentIndex(1);
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(jpg));
    EXPECT_EQ(windows().imageBrowser->currentFile, jpg);
    const QImage& grey = control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap();
    ASSERT_EQ(grey.size(), QSize(64, 48));
    // A point near the top right corner. Grey means equal red, green and blue, so the test need
    // not know the level that the decoder arrives at.
    const QRgb corner = grey.pixel(60, 4);
    EXPECT_EQ(qRed(corner), qGreen(corner));
    EXPECT_EQ(qGreen(corner), qBlue(corner));
    EXPECT_FALSE(control<QCheckBox>(windows().imageBrowser, "progressiveDisplayBox")->isEnabled());

    // Outside a load the buffer holds no JPEG: only the scale stays choosable.
    windows().imageBrowser->applyJpegOptions();
    EXPECT_TRUE(control<QComboBox>(windows().imageBrowser, "scaleBox")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(windows().imageBrowser, "pixelFormatBox")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(windows().imageBrowser, "colorSpaceBox")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(windows().imageBrowser, "performanceBox")->isEnabled());
}

// The other tests choose decode options by index, so the order of the items matters as much as
// their texts: index 2 of the scale box has to be "1:4".
TEST_F(BrowserTest, DecodeOptionsStartAtTheirFirstItems)
{
    const struct {
        QComboBox* box;
        QStringList items;
    } boxes[] = {{control<QComboBox>(windows().imageBrowser, "pixelFormatBox"), {"True Color", "256 Colors"}},
                 {control<QComboBox>(windows().imageBrowser, "scaleBox"), {"1:1", "1:2", "1:4", "1:8"}},
                 {control<QComboBox>(windows().imageBrowser, "colorSpaceBox"), {"RGB", "Grayscale"}},
                 {control<QComboBox>(windows().imageBrowser, "performanceBox"), {"Quality", "Speed"}}};
    for (const auto& b : boxes) {
        QStringList items;
        for (int i = 0; i < b.box->count(); ++i)
            items << b.box->itemText(i);
        EXPECT_EQ(items, b.items) << b.box->objectName().toStdString();
        EXPECT_EQ(b.box->currentIndex(), 0);
        // Looking the name up again must lead to the same box, which would fail if another combo
        // box with that name were found first.
        EXPECT_EQ(windows().imageBrowser->findChild<QComboBox*>(b.box->objectName()), b.box);
    }
    EXPECT_EQ(control<QCheckBox>(windows().imageBrowser, "progressiveDisplayBox")->text(), "Progressive JPEG");
    EXPECT_EQ(control<QCheckBox>(windows().imageBrowser, "incrementalDisplayBox")->text(), "Incremental Display");
}

// A GIF is held as a GIF, with the stop button enabled for it, until convertToBitmap() turns it
// into pixels.
TEST_F(BrowserTest, GifStaysAGifUntilConverted)
{
    const QString gif = folder.file("anim.gif");
    ASSERT_TRUE(platform::writeGif(quarteredPicture(40, 30), gif));
    // Checked before the load as well, so that the enabled button afterwards is known to come from
    // the GIF.
    EXPECT_FALSE(control<QToolButton>(windows().imageBrowser, "stopProcessButton")->isEnabled());
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(gif));
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->pictureKind(), Kind::Gif);
    EXPECT_TRUE(control<QToolButton>(windows().imageBrowser, "stopProcessButton")->isEnabled());
    EXPECT_EQ(windows().imageBrowser->windowTitle(), gif);
    EXPECT_EQ(windows().imageBrowser->currentFile, gif);

    windows().imageBrowser->convertToBitmap();
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->pictureKind(), Kind::Bitmap);
    // Exact equality is fair here: the few flat colours of the picture fit a GIF palette, and GIF
    // compression loses nothing.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), quarteredPicture(40, 30));
}

// Both metafile kinds are drawn into a bitmap on loading, and currentFile takes the .bmp ending,
// so it no longer names the metafile itself.
TEST_F(BrowserTest, MetafilesOpenAsBitmapsNamedBmp)
{
    // The dot in the folder's name would catch an ending that is cut at the first dot of the path
    // instead of the last.
    QDir(folder.path()).mkdir("my.pics");
    mftest::EmfBuilder emf(QSize(33, 21));
    mftest::WmfBuilder wmf(QRect(0, 0, 60, 40), 96);
    const struct {
        QString file;
        QByteArray bytes;
        QSize size;
    } cases[] = {{"my.pics/cat.emf", emf.finish(), {33, 21}}, {"my.pics/dog.WMF", wmf.finish(), {60, 40}}};
    for (const auto& c : cases) {
        const QString path = writeBytes(c.file, c.bytes);
        ASSERT_TRUE(windows().imageBrowser->openPictureFile(path)) << c.file.toStdString();
        EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->pictureKind(), Kind::Bitmap);
        EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), c.size);
        // Both endings are four characters long, so my.pics/dog.WMF must become my.pics/dog.bmp;
        // the capitals also show that the kind is recognised in either case.
        EXPECT_EQ(windows().imageBrowser->currentFile, path.left(path.size() - 4) + ".bmp");
    }
}

// Separates two failures that both return false: a kind the browser does not open leaves the
// picture, while a known kind with bad contents empties the box.
TEST_F(BrowserTest, DamagedFilesEmptyTheBufferAndUnknownKindsChangeNothing)
{
    control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->setBitmap(quarteredPicture(8, 8));
    EXPECT_FALSE(windows().imageBrowser->openPictureFile(writeBytes("pic.png", "\x89PNG\r\n")));
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), quarteredPicture(8, 8));
    // No file has been loaded in this test yet, so this is the name that the window starts with.
    EXPECT_EQ(windows().imageBrowser->currentFile, "TEMP.BMP");

    // The lengths are passed because the bytes hold zeros, at which a plain string literal would
    // end: "BM", 0x10 and three zeros make 6 bytes, and five times "junk" brings bad.bmp to 26.
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {{"bad.bmp", QByteArray("BM\x10\0\0\0junkjunkjunkjunkjunk", 26)},
                   {"bad.jpg", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)},
                   {"bad.ico", QByteArray(6, '\0')}};
    for (const auto& d : damaged) {
        // Filled again for each file; otherwise the box emptied by the one before would let the
        // next pass without doing anything.
        control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->setBitmap(quarteredPicture(8, 8));
        EXPECT_FALSE(windows().imageBrowser->openPictureFile(writeBytes(d.name, d.bytes))) << d.name;
        EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->pictureKind(), Kind::Empty) << d.name;
        EXPECT_TRUE(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().isNull()) << d.name;
    }
}

// Unlike the damaged files of the test above, these leave the picture and its name in place and
// tell the user which file failed. A bad GIF belongs to this group.
TEST_F(BrowserTest, UnreadableFilesAndBadGifsShowTheErrorText)
{
    const QString bmp = folder.file("keep.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(8, 8), bmp));
    // A successful load gives both a picture and a name that the failures can be checked against.
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(bmp));
    const QString bad[] = {folder.file("missing.jpg"), folder.file("missing.emf"),
                           writeBytes("bad.gif", "GIF89a-not-really")};
    for (const QString& file : bad) {
        // Starts as true, so the test also fails if the call under test is not run.
        bool opened = true;
        const QString shown = messageShownBy([&] { opened = windows().imageBrowser->openPictureFile(file); });
        EXPECT_FALSE(opened) << file.toStdString();
        // The message shows the path as the platform writes it, hence the conversion before the
        // search.
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(file))) << shown.toStdString();
        EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), quarteredPicture(8, 8));
        EXPECT_EQ(windows().imageBrowser->currentFile, bmp);
    }
}

// Files that must be turned down before they are read or decoded in full. Each gives its reason in
// the message, and the picture loaded first survives all of them.
TEST_F(BrowserTest, SpecialOversizedAndOverclaimingFilesSayWhyAndLeaveTheBuffer)
{
    const QString bmp = folder.file("keep.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(8, 8), bmp));
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(bmp));
    struct Case {
        QString file;
        const char* why;
    };
    // The claimed 16000 by 16000 is 256 million pixels, or about 1 GB at four bytes a pixel.
    std::vector<Case> cases = {{writeBytes("claim.bmp", codectest::rle8Claim(16000, 16000)), "too large"},
                               {writeBytes("claim.jpg", codectest::jpegClaim(16000, 16000)), "too large"}};
    // Each special file is tried under six endings, since the ending may lead to a different
    // decoder and each has to refuse it. The number in the name keeps the paths apart, as in
    // special0.bmp and special1.bmp.
    for (const testenv::SpecialFile special : testenv::kSpecialFiles) {
        for (const char* ext : {".bmp", ".ico", ".emf", ".wmf", ".jpg", ".gif"}) {
            const QString file = folder.file(QString("special%1%2").arg(int(special)).arg(ext));
            ASSERT_TRUE(testenv::makeSpecialFile(special, file));
            // The two-gigabyte file is refused for its size, the other kinds for what they are.
            cases.push_back({file, special == testenv::SpecialFile::TwoGigabytes ? "too large" : "not a picture file"});
        }
    }
    for (const Case& c : cases) {
        bool opened = true;
        const QString shown = messageShownBy([&] { opened = windows().imageBrowser->openPictureFile(c.file); });
        EXPECT_FALSE(opened) << c.file.toStdString();
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(c.file))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.why)) << shown.toStdString();
        EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), quarteredPicture(8, 8));
        EXPECT_EQ(windows().imageBrowser->currentFile, bmp);
    }
}

// With an empty name, the file comes from the list's current row and the folder that the list
// shows.
TEST_F(BrowserTest, EmptyNameLoadsTheFileSelectedInTheList)
{
    QDir(folder.path()).mkdir("list");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(10, 6), folder.file("list/one.bmp")));
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(12, 8), folder.file("list/two.bmp")));
    writeBytes("list/notes.txt", "not a picture");
    windows().imageBrowser->setFileListFolder(folder.file("list"));
    // Three files were written, so a count of 2 shows that notes.txt is left out.
    ASSERT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 2);
    // Row 1 is two.bmp by name order. The two pictures differ in size, so 12 by 8 proves which one
    // was loaded.
    control<QListWidget>(windows().imageBrowser, "fileList")->setCurrentRow(1);
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(QString()));
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(12, 8));
    EXPECT_EQ(windows().imageBrowser->currentFile, folder.file("list/two.bmp"));
}
