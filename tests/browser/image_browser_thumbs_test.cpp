// The thumbnail pages in the real web engine.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "testwindows.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/textfile.h"
#include "webpage.h"
#include "windowcontrol.h"

namespace {

// Builds a script that returns false instead of throwing when the button is missing, so a caller
// can tell a missing button from a click. Matching is on the exact button text and n counts from
// 0: with two such buttons, 1 clicks the second and 2 returns false.
QString clickNthAddToList(int n)
{
    return QStringLiteral("(function(){var b=[...document.querySelectorAll('button')]"
                          ".filter(function(x){return x.textContent=='Add to list';}); if(b.length<=%1) return false;"
                          " b[%1].click(); return true;})()")
        .arg(n);
}

} // namespace

TEST_F(BrowserTest, AddToListOnAThumbnailPagePutsThePathIntoTheBatchList)
{
    QDir(folder.path()).mkdir("pics");
    // The second name holds an apostrophe, a space, an ampersand and double quotes, characters
    // with a meaning in HTML or script strings, so the path has to survive being written into the
    // page and sent back.
    const QString plain = folder.file("pics/a.bmp"), odd = folder.file("pics/b's & \"c\".bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 10), plain));
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 10), odd));
    windows().imageBrowser->show();
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("pics"));
    ASSERT_EQ(control<QListWidget>(windows().imageBrowser, "fileList")->count(), 2);

    control<QToolButton>(windows().imageBrowser, "thumbnailsButton")->click();
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(folder.file("clpcache/thumbs1.html"))));
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    EXPECT_EQ(evaluateInPage("document.querySelectorAll('img').length").toInt(), 2);
    // The indexes rely on the page keeping a.bmp ahead of the odd name.
    for (const auto& [index, path] : {std::pair{0, plain}, std::pair{1, odd}}) {
        EXPECT_TRUE(evaluateInPage(clickNthAddToList(index)).toBool());
        // The click returns before the window has heard of it, so the new entry is waited for.
        EXPECT_TRUE(testenv::waitUntil([&] { return control<QComboBox>(windows().imageBrowser, "batchList")->currentText() == path; })) << path.toStdString();
    }
    // Two entries after two clicks shows that each click added its path once; the current text
    // alone would not reveal a duplicate.
    EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "batchList")->count(), 2);
    windows().imageBrowser->hide();
}

TEST_F(BrowserTest, ThumbnailPagesOfNothingSelectedWriteNothing)
{
    QDir(folder.path()).mkdir("pics");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(4, 4), folder.file("pics/a.bmp")));
    control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("pics"));
    control<QListWidget>(windows().imageBrowser, "fileList")->clearSelection();
    EXPECT_FALSE(windows().imageBrowser->makeThumbnailPages(false));
    EXPECT_FALSE(QFile::exists(folder.file("clpcache/thumbs1.html")));

    // The same folder with one row selected does write the page, which ties the missing file above
    // to the empty selection and to no other cause.
    control<QListWidget>(windows().imageBrowser, "fileList")->item(0)->setSelected(true);
    EXPECT_TRUE(windows().imageBrowser->makeThumbnailPages(false));
    const auto page = platform::readLines(folder.file("clpcache/thumbs1.html"));
    ASSERT_TRUE(page.has_value());
    // filter keeps the lines that contain the text, so one line stands for the one selected
    // picture.
    EXPECT_EQ(page->filter("Add to list").size(), 1);
}
