#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QToolButton>
#include <vector>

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

TEST_F(BrowserTest, JpegLoadsAsABitmapWithTheDecodeOptions)
{
    const QString jpeg = folder.file("a.jpeg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(1600, 1200), jpeg, 90, true));
    control<QComboBox>(imageBrowser, "scaleBox")->setCurrentIndex(2);
    ASSERT_TRUE(imageBrowser->openPictureFile(jpeg));
    EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->pictureKind(), Kind::Bitmap);
    EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap().size(), QSize(400, 300));
    EXPECT_EQ(imageBrowser->currentFile, folder.file("a.bmp"));
    EXPECT_EQ(imageBrowser->windowTitle(), folder.file("a.bmp"));
    EXPECT_TRUE(control<QCheckBox>(imageBrowser, "progressiveDisplayBox")->isEnabled());
    EXPECT_TRUE(control<QComboBox>(imageBrowser, "pixelFormatBox")->isEnabled());

    // Grayscale at full size; a baseline file offers no progressive display.
    const QString jpg = folder.file("b.jpg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(64, 48), jpg, 95, false));
    control<QComboBox>(imageBrowser, "scaleBox")->setCurrentIndex(0);
    control<QComboBox>(imageBrowser, "colorSpaceBox")->setCurrentIndex(1);
    ASSERT_TRUE(imageBrowser->openPictureFile(jpg));
    EXPECT_EQ(imageBrowser->currentFile, jpg);
    const QImage& grey = control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap();
    ASSERT_EQ(grey.size(), QSize(64, 48));
    const QRgb corner = grey.pixel(60, 4);
    EXPECT_EQ(qRed(corner), qGreen(corner));
    EXPECT_EQ(qGreen(corner), qBlue(corner));
    EXPECT_FALSE(control<QCheckBox>(imageBrowser, "progressiveDisplayBox")->isEnabled());

    // Outside a load the buffer holds no JPEG: only the scale stays choosable.
    imageBrowser->applyJpegOptions();
    EXPECT_TRUE(control<QComboBox>(imageBrowser, "scaleBox")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(imageBrowser, "pixelFormatBox")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(imageBrowser, "colorSpaceBox")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(imageBrowser, "performanceBox")->isEnabled());
}

TEST_F(BrowserTest, DecodeOptionsStartAtTheirFirstItems)
{
    const struct {
        QComboBox* box;
        QStringList items;
    } boxes[] = {{control<QComboBox>(imageBrowser, "pixelFormatBox"), {"True Color", "256 Colors"}},
                 {control<QComboBox>(imageBrowser, "scaleBox"), {"1:1", "1:2", "1:4", "1:8"}},
                 {control<QComboBox>(imageBrowser, "colorSpaceBox"), {"RGB", "Grayscale"}},
                 {control<QComboBox>(imageBrowser, "performanceBox"), {"Quality", "Speed"}}};
    for (const auto& b : boxes) {
        QStringList items;
        for (int i = 0; i < b.box->count(); ++i)
            items << b.box->itemText(i);
        EXPECT_EQ(items, b.items) << b.box->objectName().toStdString();
        EXPECT_EQ(b.box->currentIndex(), 0);
        EXPECT_EQ(imageBrowser->findChild<QComboBox*>(b.box->objectName()), b.box);
    }
    EXPECT_EQ(control<QCheckBox>(imageBrowser, "progressiveDisplayBox")->text(), "Progressive JPEG");
    EXPECT_EQ(control<QCheckBox>(imageBrowser, "incrementalDisplayBox")->text(), "Incremental Display");
}

TEST_F(BrowserTest, GifStaysAGifUntilConverted)
{
    const QString gif = folder.file("anim.gif");
    ASSERT_TRUE(platform::writeGif(quarteredPicture(40, 30), gif));
    EXPECT_FALSE(control<QToolButton>(imageBrowser, "stopProcessButton")->isEnabled());
    ASSERT_TRUE(imageBrowser->openPictureFile(gif));
    EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->pictureKind(), Kind::Gif);
    EXPECT_TRUE(control<QToolButton>(imageBrowser, "stopProcessButton")->isEnabled());
    EXPECT_EQ(imageBrowser->windowTitle(), gif);
    EXPECT_EQ(imageBrowser->currentFile, gif);

    imageBrowser->convertToBitmap();
    EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->pictureKind(), Kind::Bitmap);
    EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap(), quarteredPicture(40, 30));
}

TEST_F(BrowserTest, MetafilesOpenAsBitmapsNamedBmp)
{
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
        ASSERT_TRUE(imageBrowser->openPictureFile(path)) << c.file.toStdString();
        EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->pictureKind(), Kind::Bitmap);
        EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap().size(), c.size);
        EXPECT_EQ(imageBrowser->currentFile, path.left(path.size() - 4) + ".bmp");
    }
}

TEST_F(BrowserTest, DamagedFilesEmptyTheBufferAndUnknownKindsChangeNothing)
{
    control<platform::ImageControl>(imageBrowser, "pictureBox")->setBitmap(quarteredPicture(8, 8));
    EXPECT_FALSE(imageBrowser->openPictureFile(writeBytes("pic.png", "\x89PNG\r\n")));
    EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap(), quarteredPicture(8, 8));
    EXPECT_EQ(imageBrowser->currentFile, "TEMP.BMP");

    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {{"bad.bmp", QByteArray("BM\x10\0\0\0junkjunkjunkjunkjunk", 26)},
                   {"bad.jpg", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)},
                   {"bad.ico", QByteArray(6, '\0')}};
    for (const auto& d : damaged) {
        control<platform::ImageControl>(imageBrowser, "pictureBox")->setBitmap(quarteredPicture(8, 8));
        EXPECT_FALSE(imageBrowser->openPictureFile(writeBytes(d.name, d.bytes))) << d.name;
        EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->pictureKind(), Kind::Empty) << d.name;
        EXPECT_TRUE(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap().isNull()) << d.name;
    }
}

TEST_F(BrowserTest, UnreadableFilesAndBadGifsShowTheErrorText)
{
    const QString bmp = folder.file("keep.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(8, 8), bmp));
    ASSERT_TRUE(imageBrowser->openPictureFile(bmp));
    const QString bad[] = {folder.file("missing.jpg"), folder.file("missing.emf"),
                           writeBytes("bad.gif", "GIF89a-not-really")};
    for (const QString& file : bad) {
        bool opened = true;
        const QString shown = messageShownBy([&] { opened = imageBrowser->openPictureFile(file); });
        EXPECT_FALSE(opened) << file.toStdString();
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(file))) << shown.toStdString();
        EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap(), quarteredPicture(8, 8));
        EXPECT_EQ(imageBrowser->currentFile, bmp);
    }
}

TEST_F(BrowserTest, SpecialOversizedAndOverclaimingFilesSayWhyAndLeaveTheBuffer)
{
    const QString bmp = folder.file("keep.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(8, 8), bmp));
    ASSERT_TRUE(imageBrowser->openPictureFile(bmp));
    struct Case {
        QString file;
        const char* why;
    };
    std::vector<Case> cases = {{writeBytes("claim.bmp", codectest::rle8Claim(16000, 16000)), "too large"},
                               {writeBytes("claim.jpg", codectest::jpegClaim(16000, 16000)), "too large"}};
    for (const testenv::SpecialFile special : testenv::kSpecialFiles) {
        for (const char* ext : {".bmp", ".ico", ".emf", ".wmf", ".jpg", ".gif"}) {
            const QString file = folder.file(QString("special%1%2").arg(int(special)).arg(ext));
            ASSERT_TRUE(testenv::makeSpecialFile(special, file));
            cases.push_back({file, special == testenv::SpecialFile::TwoGigabytes ? "too large" : "not a picture file"});
        }
    }
    for (const Case& c : cases) {
        bool opened = true;
        const QString shown = messageShownBy([&] { opened = imageBrowser->openPictureFile(c.file); });
        EXPECT_FALSE(opened) << c.file.toStdString();
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(c.file))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.why)) << shown.toStdString();
        EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap(), quarteredPicture(8, 8));
        EXPECT_EQ(imageBrowser->currentFile, bmp);
    }
}

TEST_F(BrowserTest, EmptyNameLoadsTheFileSelectedInTheList)
{
    QDir(folder.path()).mkdir("list");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(10, 6), folder.file("list/one.bmp")));
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(12, 8), folder.file("list/two.bmp")));
    writeBytes("list/notes.txt", "not a picture");
    imageBrowser->setFileListFolder(folder.file("list"));
    ASSERT_EQ(control<QListWidget>(imageBrowser, "fileList")->count(), 2);
    control<QListWidget>(imageBrowser, "fileList")->setCurrentRow(1);
    ASSERT_TRUE(imageBrowser->openPictureFile(QString()));
    EXPECT_EQ(control<platform::ImageControl>(imageBrowser, "pictureBox")->bitmap().size(), QSize(12, 8));
    EXPECT_EQ(imageBrowser->currentFile, folder.file("list/two.bmp"));
}
