// The slide show driven tick by tick, the page list and the batch list.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/information_dialog.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "browserfixture.h"
#include "browserwindow.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"
#include "webpage.h"

namespace {

class SlideTest : public BrowserTest {
protected:
    // Pictures of the widths given, so the one shown tells which it is; a
    // width of 0 writes a GIF.
    void folderOf(const QList<std::pair<QString, int>>& files)
    {
        QDir(folder.path()).mkdir("slides");
        for (const auto& [name, width] : files) {
            const QString path = folder.file("slides/" + name);
            if (name.endsWith(".gif"))
                writeBytes("slides/" + name, QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13));
            else
                ASSERT_TRUE(platform::writeJpeg(quarteredPicture(width, 8), path, 90, false));
        }
        imageBrowser->show();
        imageBrowser->DirectoryListBox1->setDirectory(folder.file("slides"));
        imageBrowser->FileListBox1->selectAll();
    }

    int shownWidth() { return imageBrowser->Image1->bitmap().width(); }
};

} // namespace

TEST_F(SlideTest, ThreeJpegsAndAGifShowTheJpegsInTurn)
{
    folderOf({{"a.jpg", 10}, {"b.JPG", 20}, {"c.gif", 0}, {"d.jpeg", 30}});
    imageBrowser->SpeedButton4->click();
    EXPECT_EQ(imageBrowser->ListBox1->count(), 3);
    EXPECT_FALSE(imageBrowser->FileListBox1->item(2)->isSelected());
    EXPECT_EQ(imageBrowser->StatusBar1->currentMessage(), "Only bitmap and jpg files can be shown as slides");
    EXPECT_TRUE(imageBrowser->Panel4->isVisible());
    EXPECT_TRUE(imageBrowser->Timer1->isActive());
    EXPECT_EQ(imageBrowser->Timer1->interval(), 1000);

    QList<int> shown;
    for (int i = 0; i < 5; ++i) {
        imageBrowser->Timer1Timer();
        shown << shownWidth();
    }
    EXPECT_EQ(shown, QList<int>({10, 20, 30, 10, 20}));
    EXPECT_EQ(imageBrowser->Timer1->interval(), 2000);

    // "1/10th second" takes effect at the next tick.
    imageBrowser->RadioGroup1->findChildren<QRadioButton*>().at(0)->click();
    EXPECT_EQ(imageBrowser->SpinEdit1->value(), 100);
    imageBrowser->Timer1Timer();
    EXPECT_EQ(imageBrowser->Timer1->interval(), 100);

    // A press on the picture pauses the show.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), imageBrowser->Image1->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(imageBrowser->Image1, &press);
    EXPECT_FALSE(imageBrowser->Timer1->isActive());
    EXPECT_TRUE(imageBrowser->SpeedButton9->isEnabled());
    imageBrowser->SpeedButton17->click();
    EXPECT_TRUE(imageBrowser->Timer1->isActive());

    imageBrowser->SpeedButton41->click();
    EXPECT_FALSE(imageBrowser->Timer1->isActive());
    EXPECT_FALSE(imageBrowser->Panel4->isVisible());
    imageBrowser->hide();
}

TEST_F(SlideTest, StepsBackAndForth)
{
    folderOf({{"a.jpg", 10}, {"b.jpg", 20}, {"c.jpg", 30}});
    imageBrowser->SpeedButton4->click();
    imageBrowser->Timer1Timer(); // slide 0
    // "<<" right after slide 0 goes below the first slide and shows it again.
    imageBrowser->SpeedButton19->click();
    EXPECT_FALSE(imageBrowser->Timer1->isActive());
    EXPECT_EQ(shownWidth(), 10);
    EXPECT_EQ(imageBrowser->slideindex, 0);

    struct Step {
        QToolButton* button;
        int width;
    };
    // After ">>" from a step back, ">>" goes on; "<<" goes back one at a time.
    for (const Step& step : {Step{imageBrowser->SpeedButton18, 20}, Step{imageBrowser->SpeedButton18, 30},
                             Step{imageBrowser->SpeedButton19, 20}, Step{imageBrowser->SpeedButton19, 10},
                             Step{imageBrowser->SpeedButton18, 20}}) {
        step.button->click();
        EXPECT_EQ(shownWidth(), step.width) << step.button->text().toStdString();
    }
    imageBrowser->SpeedButton41->click();
    imageBrowser->hide();
}

TEST_F(SlideTest, TooFewSlidesOrAnUnreadableOneEndTheShow)
{
    folderOf({{"a.jpg", 10}, {"b.gif", 0}});
    imageBrowser->SpeedButton4->click();
    EXPECT_FALSE(imageBrowser->Timer1->isActive());
    EXPECT_FALSE(imageBrowser->Panel4->isVisible());

    const QString bad = writeBytes("slides/c.jpg", "not a picture");
    imageBrowser->FileListBox1->clearSelection();
    imageBrowser->Label3Click();
    imageBrowser->FileListBox1->selectAll();
    imageBrowser->SpeedButton4->click();
    ASSERT_TRUE(imageBrowser->Timer1->isActive());
    imageBrowser->Timer1Timer();
    EXPECT_EQ(shownWidth(), 10);
    imageBrowser->Timer1Timer();
    EXPECT_FALSE(imageBrowser->Timer1->isActive());
    EXPECT_EQ(imageBrowser->StatusBar1->currentMessage(), "UNABLE TO DISPLAY " + bad);
    imageBrowser->SpeedButton41->click();
    imageBrowser->hide();
}

TEST_F(BrowserTest, PageListIsSavedLoadedAndShowsItsPictures)
{
    const QString a = folder.file("a.bmp"), b = folder.file("b c.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(4, 4), a));
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(4, 4), b));
    imageBrowser->ListBox3->addItems({a, b});
    const QString list = folder.file("pages.lst");
    platform::ui::primeFileDialog(list);
    imageBrowser->SaveFileList1->trigger();
    EXPECT_EQ(platform::readLines(list), QStringList({a, b}));

    imageBrowser->ClearFileList1->trigger();
    EXPECT_EQ(imageBrowser->ListBox3->count(), 0);
    platform::ui::primeFileDialog(list);
    imageBrowser->LoadFileList1->trigger();
    ASSERT_EQ(imageBrowser->ListBox3->count(), 2);

    imageBrowser->show();
    imageBrowser->SpeedButton33->click();
    EXPECT_TRUE(imageBrowser->Panel12->isVisible());
    imageBrowser->ListBox3->setCurrentRow(1);
    imageBrowser->ListBox3Click();
    EXPECT_FALSE(imageBrowser->Panel12->isVisible());
    const auto page = platform::readLines(folder.file("imview.html"));
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->join("\n").contains("src=\"file://" + b + "\""));
    imageBrowser->hide();
}

TEST_F(BrowserTest, BatchListTakesTheAddressBoxPictureOnly)
{
    const QString pic = folder.file("p.jpg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(8, 8), pic, 90, false));
    const QString text = writeBytes("notes.txt", "x");
    imageBrowser->Panel3->hide();
    struct Case {
        QString address;
        QString message; // first line of the message box; empty for none
        int entries;
    };
    const Case cases[] = {
        {"ab", "", 0},
        {"www.example.com/p.jpg", "File does not appear to be on disk", 0},
        {"HTTP://example.com/p.jpg", "File does not appear to be on disk", 0},
        {folder.file("missing.jpg"), "", 0},
        {text, "Click on image first", 0},
        {QUrl::fromLocalFile(pic).toString(), "", 1},
        {pic, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        MessageWatch watch;
        imageBrowser->edit1->setText(c.address);
        imageBrowser->bitbtn2->click();
        if (!c.message.isEmpty())
            EXPECT_TRUE(testenv::waitUntil([&] { return !watch.messages.isEmpty(); }, 3000));
        EXPECT_EQ(watch.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(imageBrowser->Listbox4->count(), c.entries);
    }
    EXPECT_EQ(imageBrowser->Listbox4->currentText(), pic);
    EXPECT_FALSE(imageBrowser->Panel3->isHidden());

    // Open File shows the picture's page; a vanished file is reported.
    imageBrowser->OpenFile1->trigger();
    EXPECT_EQ(imageBrowser->Label1->text(), pic);
    EXPECT_TRUE(QFile::exists(folder.file("imview.html")));
    imageBrowser->Listbox4->removeItem(1);
    imageBrowser->Listbox4->addItem(folder.file("gone.jpg"));
    imageBrowser->Listbox4->setCurrentIndex(1);
    {
        MessageWatch watch;
        imageBrowser->OpenFile1->trigger();
        EXPECT_EQ(watch.messages, QStringList{"File not found"});
    }
    imageBrowser->RemoveSelectedfilefromlist1->trigger();
    EXPECT_EQ(imageBrowser->Listbox4->count(), 1);
    imageBrowser->SpeedButton15->click();
    EXPECT_EQ(imageBrowser->Listbox4->count(), 0);
}

TEST_F(SlideTest, StopLeavesNoSlideButtonLiveAndTheDelayFree)
{
    folderOf({{"a.jpg", 10}, {"b.jpg", 20}, {"c.jpg", 30}});
    clickOn(imageBrowser->SpeedButton4);
    ASSERT_TRUE(imageBrowser->Timer1->isActive());
    EXPECT_FALSE(imageBrowser->SpeedButton9->isEnabled());
    imageBrowser->Timer1Timer();

    const QList<QToolButton*> slideButtons = {imageBrowser->SpeedButton3, imageBrowser->SpeedButton16, imageBrowser->SpeedButton17,
                                              imageBrowser->SpeedButton18, imageBrowser->SpeedButton19};
    clickOn(imageBrowser->SpeedButton3);
    EXPECT_FALSE(imageBrowser->Timer1->isActive());
    EXPECT_EQ(imageBrowser->slideshowing, 0);
    EXPECT_TRUE(imageBrowser->SpeedButton9->isEnabled());
    for (QToolButton* b : slideButtons)
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    // "Play" over the emptied list cannot start the timer.
    clickOn(imageBrowser->SpeedButton17);
    EXPECT_FALSE(imageBrowser->Timer1->isActive());

    // A contact-sheet run that follows offers only its own stop button.
    QList<bool> enabledDuringSheets;
    whenModal([&](QWidget* modal) {
        for (QToolButton* b : slideButtons)
            enabledDuringSheets << b->isEnabled();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Cancel)->click();
    });
    imageBrowser->humbnailintoimageswithfilenames1->trigger();
    EXPECT_EQ(enabledDuringSheets, QList<bool>({true, false, false, false, false}));
    imageBrowser->hide();
}

TEST_F(SlideTest, ScaleDuringAShowReloadsTheSlideOnShow)
{
    folderOf({{"a.jpg", 16}, {"b.jpg", 32}, {"c.jpg", 48}});
    // The file last clicked in the list is not the one on show.
    QListWidget* files = imageBrowser->FileListBox1;
    clickAt(files->viewport(), files->visualItemRect(files->item(0)).center());
    ASSERT_EQ(imageBrowser->Label1->text(), folder.file("slides/a.jpg"));
    files->selectAll();
    clickOn(imageBrowser->SpeedButton4);
    imageBrowser->Timer1Timer();
    imageBrowser->Timer1Timer();
    ASSERT_EQ(shownWidth(), 32);

    // "1:2" chosen with the keys in the Scale box.
    ASSERT_TRUE(imageBrowser->Scale->isVisible());
    imageBrowser->Scale->setFocus();
    QTest::keyClick(imageBrowser->Scale, Qt::Key_Down);
    ASSERT_EQ(imageBrowser->Scale->currentIndex(), 1);
    EXPECT_EQ(shownWidth(), 16);
    EXPECT_EQ(imageBrowser->windowTitle(), folder.file("slides/b.jpg"));
    imageBrowser->SpeedButton41->click();
    imageBrowser->hide();
}

TEST_F(SlideTest, AStatusMessageStaysUntilTheUserActs)
{
    folderOf({{"a.jpg", 10}, {"b.jpg", 20}, {"c.gif", 0}});
    const QString message = "Only bitmap and jpg files can be shown as slides";
    clickOn(imageBrowser->SpeedButton4);
    ASSERT_EQ(imageBrowser->StatusBar1->currentMessage(), message);
    QTest::qWait(1000);
    imageBrowser->repaint(); // the window painted again, as when uncovered
    EXPECT_EQ(imageBrowser->StatusBar1->currentMessage(), message);

    // Once the user acts in the window, the memory line comes back.
    clickOn(imageBrowser->StatusBar1);
    imageBrowser->repaint();
    EXPECT_TRUE(imageBrowser->StatusBar1->currentMessage().startsWith("Total physical memory available:"))
        << imageBrowser->StatusBar1->currentMessage().toStdString();
    imageBrowser->SpeedButton41->click();
    imageBrowser->hide();
}
