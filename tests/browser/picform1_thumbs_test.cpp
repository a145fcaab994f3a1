// The thumbnail pages in the real web engine.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "browser/folderlistbox.h"
#include "browser/picform1.h"
#include "browserfixture.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/textfile.h"
#include "webpage.h"

namespace {

QString clickNthAddToList(int n)
{
    // arg() replaces both occurrences of %1, so the bounds check and the click use the same index.
    // Buttons are found by their visible text and counted from 0 in document order. With too few
    // of them the script returns false, which fails the caller's check instead of raising a script
    // error.
    return QStringLiteral("(function(){var b=[...document.querySelectorAll('button')]"
                          ".filter(function(x){return x.textContent=='Add to list';}); if(b.length<=%1) return false;"
                          " b[%1].click(); return true;})()")
        .arg(n);
}

} // namespace

TEST_F(BrowserTest, AddToListOnAThumbnailPagePutsThePathIntoTheBatchList)
{
    QDir(folder.path()).mkdir("pics");
    // The second name holds an apostrophe, an ampersand and double quotes, characters that would
    // break the page's attributes or its script if they were written unescaped.
    const QString plain = folder.file("pics/a.bmp"), odd = folder.file("pics/b's & \"c\".bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 10), plain));
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 10), odd));
    picform1->show();
    picform1->DirectoryListBox1->setDirectory(folder.file("pics"));
    ASSERT_EQ(picform1->FileListBox1->count(), 2);

    picform1->SpeedButton6->click();
    // The buttons can only be queried once the page has loaded, so a failure here ends the test.
    ASSERT_TRUE(pageLoaded(QUrl::fromLocalFile(folder.file("clpcache/thumbs1.html"))));
    EXPECT_TRUE(picform1->RadioButton1->isChecked());
    EXPECT_EQ(evaluateInPage("document.querySelectorAll('img').length").toInt(), 2);
    for (const auto& [index, path] : {std::pair{0, plain}, std::pair{1, odd}}) {
        EXPECT_TRUE(evaluateInPage(clickNthAddToList(index)).toBool());
        // The click happens in the page and its effect on the list may come later, hence the wait.
        // The path must come back exactly, with its special characters restored.
        EXPECT_TRUE(testenv::waitUntil([&] { return picform1->Listbox4->currentText() == path; })) << path.toStdString();
    }
    EXPECT_EQ(picform1->Listbox4->count(), 2);
    picform1->hide();
}

TEST_F(BrowserTest, ThumbnailPagesOfNothingSelectedWriteNothing)
{
    QDir(folder.path()).mkdir("pics");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(4, 4), folder.file("pics/a.bmp")));
    picform1->DirectoryListBox1->setDirectory(folder.file("pics"));
    // The folder has a picture but none is selected, so the call has to report false and leave no
    // page behind.
    picform1->FileListBox1->clearSelection();
    EXPECT_FALSE(picform1->makethumbpages(false));
    EXPECT_FALSE(QFile::exists(folder.file("clpcache/thumbs1.html")));

    picform1->FileListBox1->item(0)->setSelected(true);
    EXPECT_TRUE(picform1->makethumbpages(false));
    const auto page = platform::readLines(folder.file("clpcache/thumbs1.html"));
    ASSERT_TRUE(page.has_value());
    // One selected picture gives one line with the button's label.
    EXPECT_EQ(page->filter("Add to list").size(), 1);
}
