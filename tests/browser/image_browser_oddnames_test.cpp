// A picture whose file name is not UTF-8, listed in the browser and opened
// into the page, is saved back under its own name: the same file on disk
// changes and no look-alike file appears.
#include <QFile>
#include <QListWidget>
#include <QTest>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "testwindows.h"
#include "answeronshow.h"
#include "app/main_window.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "paint/page_area.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/localnames.h"
#include "platform/ui/filedialog.h"
#include "webpage.h"
#include "windowcontrol.h"

namespace {

// Reads the names with readdir() to get the bytes as they are on disk; a listing through QString
// could change the very bytes being tested. Names starting with a dot are skipped, among them "."
// and "..". A folder that cannot be opened gives an empty list.
QList<QByteArray> rawNames(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.')
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    // readdir() promises no order, and the result is compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(BrowserTest, APictureWhoseNameIsNotUtf8IsSavedUnderItsOwnName)
{
    const QByteArray odd = QFile::encodeName(folder.file("odd"));
    ASSERT_EQ(::mkdir(odd.constData(), 0755), 0);
    // Neither name is valid UTF-8: 0xE9 opens a three-byte sequence that "." cannot continue, and
    // 0xFF does not occur in UTF-8 at all. They stand in sorted order, to match what rawNames()
    // returns.
    const QList<QByteArray> names = {"caf\xe9.bmp", "pic\xff.bmp"};
    for (const QByteArray& name : names)
        ASSERT_TRUE(platform::writeBmp(quarteredPicture(28, 14), platform::decodeLocalName(odd + '/' + name)));

    windows().imageBrowser->show();
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("odd"));
    QListWidget* list = control<QListWidget>(windows().imageBrowser, "fileList");
    ASSERT_EQ(list->count(), names.size());
    for (int row = 0; row < list->count(); ++row) {
        // The list's text must carry the odd bytes through decoding and back, or this path would
        // name no file.
        const QByteArray raw = odd + '/' + platform::encodeLocalName(list->item(row)->text());
        // The page gets a small picture first, so that the wait for the 28 by 14 one cannot be met
        // by what the previous row left there.
        windows().pageArea->pageView()->setBitmap(QImage(4, 4, QImage::Format_RGB32));
        windows().imageBrowser->show();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(pageLoaded(imview(folder))) << raw.toStdString();
        EXPECT_TRUE(evaluateInPage(clickButton("Load image into Paint Area")).toBool());
        ASSERT_TRUE(testenv::waitUntil([] { return windows().pageArea->pageView()->bitmap() == quarteredPicture(28, 14); }));
        // The window title serves as the proposed name for the save below, so it has to encode
        // back to the exact bytes.
        ASSERT_EQ(platform::encodeLocalName(windows().mainWindow->windowTitle()), raw);

        // The page must differ from the file on disk, or a save that wrote elsewhere would go
        // unnoticed.
        windows().pageArea->clearPage();
        const QImage changed = windows().pageArea->pageView()->bitmap();
        ASSERT_NE(changed, quarteredPicture(28, 14));
        platform::ui::primeFileDialog(windows().mainWindow->windowTitle(), 1); // the proposed name, as it stands
        AnswerOnShow answers({"Yes"});
        EXPECT_TRUE(windows().pageArea->saveAs()) << raw.toStdString();
        // The overwrite question shows that the save met the existing file; a look-alike name
        // would have been new and raised no question.
        EXPECT_EQ(answers.asked(), QStringList{"File Exists Overwrite?"});
        EXPECT_EQ(platform::readBmp(platform::decodeLocalName(raw)), changed) << raw.toStdString();
        // Read back from the bytes on disk: the same two names, with nothing added or renamed.
        EXPECT_EQ(rawNames(odd), names);
    }
    for (const QByteArray& name : names)
        std::remove((odd + '/' + name).constData()); // the temporary folder cannot see them
}
