// The slide show driven tick by tick, the page list and the batch list.
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "testwindows.h"
#include "app/information_dialog.h"
#include "app/resize_dialog.h"
#include "browser/capture_box_controls.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "browser/slide_show.h"
#include "browserfixture.h"
#include "browserwindow.h"
#include "modalanswers.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"
#include "webpage.h"
#include "windowcontrol.h"

namespace {

// Runs act once control is enabled (at once when it is), as a user waits
// for a button that a window enables when it has settled.
class EnabledWatch : public QObject {
public:
    // The watcher is a child of the control, so it goes away with it if the control is never
    // enabled.
    EnabledWatch(QWidget* control, std::function<void()> act) : QObject(control), act_(std::move(act))
    {
        control->installEventFilter(this);
    }
    // Qt sends EnabledChange for disabling too, hence the second condition. Returning false lets
    // the control handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled()) {
            // Removed before the action is queued, so that a control toggled again does not run it
            // twice.
            watched->removeEventFilter(this);
            // Queued, so the action runs from the event loop after the window has finished the
            // change that enabled the control. The call holds its own copy of the action, which
            // therefore outlives this watcher.
            QMetaObject::invokeMethod(watched, act_, Qt::QueuedConnection);
            // Not a plain delete, since the object is still inside its own event handler.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> act_;
};

// The action may run before this returns or much later, so what it captures by reference must live
// until then.
void whenEnabled(QWidget* control, std::function<void()> act)
{
    if (control->isEnabled())
        act();
    else
        new EnabledWatch(control, std::move(act));
}

} // namespace


namespace {

// The shows are stepped by calling showNextSlide() instead of waiting for the timer, and the width
// of the picture on show tells which file it is.
class SlideTest : public BrowserTest {
protected:
    // Pictures of the widths given, so the one shown tells which it is; a
    // width of 0 writes a GIF.
    void folderOf(const QList<std::pair<QString, int>>& files)
    {
        // A folder that already exists is fine: mkdir() then just returns false, and a test may
        // have put files of its own there first.
        QDir(folder.path()).mkdir("slides");
        for (const auto& [name, width] : files) {
            const QString path = folder.file("slides/" + name);
            if (name.endsWith(".gif"))
                writeBytes("slides/" + name, QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13));
            else
                ASSERT_TRUE(platform::writeJpeg(quarteredPicture(width, 8), path, 90, false));
        }
        windows().imageBrowser->show();
        control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(folder.file("slides"));
        // A show is made from the selected files, so after this helper the whole folder is ready
        // to be shown.
        control<QListWidget>(windows().imageBrowser, "fileList")->selectAll();
    }

    // Gives the width after decoding, so at "1:2" a 20 pixel file reads as 10. An empty picture
    // box gives 0.
    int shownWidth() { return control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().width(); }
};

} // namespace

// Follows one show from start to close: what is taken into it, the wrap at the end, the delay, the
// pause and the resume.
TEST_F(SlideTest, ThreeJpegsAndAGifShowTheJpegsInTurn)
{
    folderOf({{"a.jpg", 10}, {"b.JPG", 20}, {"c.gif", 0}, {"d.jpeg", 30}});
    control<QToolButton>(windows().imageBrowser, "slidesButton")->click();
    // The GIF is dropped while b.JPG and d.jpeg stay, so neither capitals nor the longer ending
    // keep a JPEG out.
    EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "slideList")->count(), 3);
    // Row 2 is c.gif, whose selection the start of the show has taken away.
    EXPECT_FALSE(control<QListWidget>(windows().imageBrowser, "fileList")->item(2)->isSelected());
    EXPECT_EQ(control<QStatusBar>(windows().imageBrowser, "statusBar")->currentMessage(), "Only bitmap and jpg files can be shown as slides");
    EXPECT_TRUE(control<QFrame>(windows().imageBrowser, "slideShowPanel")->isVisible());
    EXPECT_TRUE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    // The timer starts at one second; after slides have been shown, the check further down finds
    // two seconds.
    EXPECT_EQ(control<QTimer>(windows().imageBrowser, "slideTimer")->interval(), 1000);

    QList<int> shown;
    // Five steps over three slides, so the fourth has to wrap to the first: 10, 20, 30, 10, 20.
    for (int i = 0; i < 5; ++i) {
        windows().imageBrowser->showNextSlide();
        shown << shownWidth();
    }
    EXPECT_EQ(shown, QList<int>({10, 20, 30, 10, 20}));
    EXPECT_EQ(control<QTimer>(windows().imageBrowser, "slideTimer")->interval(), 2000);

    // "1/10th second" takes effect at the next tick.
    control<platform::RadioGroup>(windows().imageBrowser, "delayTimesGroup")->findChildren<QRadioButton*>().at(0)->click();
    // The click changes only the value in the spin box here; the timer takes it over in the
    // showNextSlide() call that follows.
    EXPECT_EQ(control<QSpinBox>(windows().imageBrowser, "slideDelaySpin")->value(), 100);
    windows().imageBrowser->showNextSlide();
    EXPECT_EQ(control<QTimer>(windows().imageBrowser, "slideTimer")->interval(), 100);

    // A press on the picture pauses the show.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers the press before it returns, so the timer can be checked straight away.
    QApplication::sendEvent(control<platform::ImageControl>(windows().imageBrowser, "pictureBox"), &press);
    EXPECT_FALSE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    // The delay can be edited while the show is paused.
    EXPECT_TRUE(control<QToolButton>(windows().imageBrowser, "frameDelayButton")->isEnabled());
    control<QToolButton>(windows().imageBrowser, "playSlidesButton")->click();
    EXPECT_TRUE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());

    control<QToolButton>(windows().imageBrowser, "closeSlidesButton")->click();
    EXPECT_FALSE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "slideShowPanel")->isVisible());
    windows().imageBrowser->hide();
}

// A stopped show leaves its last slide in the picture box. Once another file is clicked, the
// picture view, the title, Resize, Save and Capture all have to work on that file and not on the
// old slide.
TEST_F(SlideTest, AfterAShowStopsTheFileChosenIsWhatEveryViewAndCommandShows)
{
    QDir(folder.path()).mkdir("slides");
    const QString from = folder.file("slides/from.bmp");
    const QImage chosen = quarteredPicture(36, 12);
    // Written before folderOf() points the list at the folder, so that it is listed along with the
    // two JPEGs.
    ASSERT_TRUE(platform::writeBmp(chosen, from));
    folderOf({{"a.jpg", 10}, {"b.jpg", 20}});
    clickOn(control<QToolButton>(windows().imageBrowser, "slidesButton"));
    // The names sort as a.jpg, b.jpg, from.bmp, so two steps end on b.jpg and from.bmp has not
    // been shown.
    windows().imageBrowser->showNextSlide();
    windows().imageBrowser->showNextSlide();
    ASSERT_EQ(shownWidth(), 20); // the last slide shown is b.jpg
    clickOn(control<QToolButton>(windows().imageBrowser, "stopProcessButton"));

    QListWidget* files = control<QListWidget>(windows().imageBrowser, "fileList");
    // Found by its text so that the test does not depend on its row; value(0) gives null when
    // there is no match, which the next line catches.
    QListWidgetItem* item = files->findItems("from.bmp", Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    clickAt(files->viewport(), files->visualItemRect(item).center());
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    EXPECT_EQ(windows().imageBrowser->windowTitle(), from);

    // The click on the file showed its page only. Switching to the picture view is the moment when
    // an old slide would come to light.
    clickOn(control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton"));
    EXPECT_TRUE(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->isVisible());
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), chosen);
    EXPECT_EQ(windows().imageBrowser->windowTitle(), from);

    // Resize offers the chosen picture's size; the caption stays with it.
    QSize offered;
    // Both answers are set up before the Resize button is clicked, because the dialogs open and
    // close within that click.
    testenv::whenWindowWaits(windows().resizeDialog, [&] {
        // OK is offered once the dialog has settled on the picture's size.
        whenEnabled(control<QPushButton>(windows().resizeDialog, "okButton"), [&] {
            // The offered size is read before the fields are overwritten with the doubled one, 36
            // by 12 becoming 72 by 24.
            offered = QSize(control<QSpinBox>(windows().resizeDialog, "widthField")->value(),
                            control<QSpinBox>(windows().resizeDialog, "heightField")->value());
            control<QLineEdit>(windows().resizeDialog, "widthEdit")->setText("72");
            control<QLineEdit>(windows().resizeDialog, "heightEdit")->setText("24");
            control<QPushButton>(windows().resizeDialog, "okButton")->click();
        });
    });
    QString question;
    testenv::whenWindowWaits(windows().informationDialog, [&] {
        question = control<QLabel>(windows().informationDialog, "line1Label")->text();
        // "No" declines only the file: the checks below still expect the resized picture in the
        // picture box.
        control<QToolButton>(windows().informationDialog, "noButton")->click();
    });
    clickOn(control<QToolButton>(windows().imageBrowser, "resizeButton"));
    EXPECT_EQ(offered, QSize(36, 12));
    EXPECT_EQ(question, "Save Resized Image?");
    EXPECT_EQ(windows().imageBrowser->windowTitle(), from);
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(72, 24));

    // Save writes it, and Capture works on it.
    const QString saved = folder.file("saved.bmp");
    platform::ui::primeFileDialog(saved);
    clickOn(control<QToolButton>(windows().imageBrowser, "saveButton"));
    // The file has the resized measures, so Save writes the picture as it stands and not the file
    // it came from.
    EXPECT_EQ(platform::readBmp(saved).size(), QSize(72, 24));
    clickOn(control<QToolButton>(windows().imageBrowser, "captureButton"));
    EXPECT_TRUE(windows().captureBoxControls->isVisible());
    windows().captureBoxControls->hide();
    windows().imageBrowser->hide();
}

// The slide on show when the user stops becomes the chosen file, in place of the one clicked
// before the show.
TEST_F(SlideTest, StoppingAShowLeavesItsSlideAsTheChosenFile)
{
    folderOf({{"a.jpg", 10}, {"b.jpg", 20}, {"c.jpg", 30}});
    QListWidget* files = control<QListWidget>(windows().imageBrowser, "fileList");
    clickAt(files->viewport(), files->visualItemRect(files->item(2)).center()); // c.jpg chosen first
    // The click above left only c.jpg selected, so the others have to be selected again to be in
    // the show.
    files->selectAll();
    clickOn(control<QToolButton>(windows().imageBrowser, "slidesButton"));
    windows().imageBrowser->showNextSlide();
    windows().imageBrowser->showNextSlide();
    clickOn(control<QToolButton>(windows().imageBrowser, "stopProcessButton"));
    // Two steps lead from a.jpg to b.jpg, while the click had chosen c.jpg.
    EXPECT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), folder.file("slides/b.jpg"));
    // The decode scale's reload keeps to it.
    QComboBox* scale = control<QComboBox>(windows().imageBrowser, "scaleBox");
    ASSERT_TRUE(scale->isVisible());
    scale->setFocus();
    QTest::keyClick(scale, Qt::Key_Down); // 1:2
    // Half of 20. A reload of c.jpg would have given 15 and one of a.jpg 5, so the width settles
    // which file was read.
    EXPECT_EQ(shownWidth(), 10); // b.jpg at 1:2
    windows().imageBrowser->hide();
}

// Walks through three slides with the buttons, in particular at the lower end and where the
// direction changes.
TEST_F(SlideTest, StepsBackAndForth)
{
    folderOf({{"a.jpg", 10}, {"b.jpg", 20}, {"c.jpg", 30}});
    control<QToolButton>(windows().imageBrowser, "slidesButton")->click();
    windows().imageBrowser->showNextSlide(); // slide 0
    // "<<" right after slide 0 goes below the first slide and shows it again.
    control<QToolButton>(windows().imageBrowser, "previousSlideButton")->click();
    // Stepping by hand also stops the timer, so the show does not run on under the user's clicks.
    EXPECT_FALSE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    EXPECT_EQ(shownWidth(), 10);
    EXPECT_EQ(control<SlideShow>(windows().imageBrowser, "slideShow")->slideIndex(), 0);

    // Each step names the button and the width expected after it. Starting from slide 0, the steps
    // lead to slides 1, 2, 1, 0 and 1.
    struct Step {
        QToolButton* button;
        int width;
    };
    // After ">>" from a step back, ">>" goes on; "<<" goes back one at a time.
    for (const Step& step : {Step{control<QToolButton>(windows().imageBrowser, "nextSlideButton"), 20}, Step{control<QToolButton>(windows().imageBrowser, "nextSlideButton"), 30},
                             Step{control<QToolButton>(windows().imageBrowser, "previousSlideButton"), 20}, Step{control<QToolButton>(windows().imageBrowser, "previousSlideButton"), 10},
                             Step{control<QToolButton>(windows().imageBrowser, "nextSlideButton"), 20}}) {
        step.button->click();
        EXPECT_EQ(shownWidth(), step.width) << step.button->text().toStdString();
    }
    control<QToolButton>(windows().imageBrowser, "closeSlidesButton")->click();
    windows().imageBrowser->hide();
}

// Two ways for a show to end early: at the start, when fewer than two slides are left, and on the
// way, when a slide cannot be read.
TEST_F(SlideTest, TooFewSlidesOrAnUnreadableOneEndTheShow)
{
    folderOf({{"a.jpg", 10}, {"b.gif", 0}});
    control<QToolButton>(windows().imageBrowser, "slidesButton")->click();
    // Without the GIF only a.jpg remains, so the show does not start and its panel stays hidden.
    EXPECT_FALSE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "slideShowPanel")->isVisible());

    const QString bad = writeBytes("slides/c.jpg", "not a picture");
    control<QListWidget>(windows().imageBrowser, "fileList")->clearSelection();
    // The new file was written behind the list's back, so the list has to be refreshed before the
    // file can be selected.
    windows().imageBrowser->refreshFileList();
    control<QListWidget>(windows().imageBrowser, "fileList")->selectAll();
    control<QToolButton>(windows().imageBrowser, "slidesButton")->click();
    // The show starts with a.jpg and c.jpg: the contents of c.jpg are not looked at until its turn
    // comes.
    ASSERT_TRUE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    windows().imageBrowser->showNextSlide();
    EXPECT_EQ(shownWidth(), 10);
    windows().imageBrowser->showNextSlide();
    // The second step reaches the unreadable file, which stops the timer and names the file in the
    // status bar.
    EXPECT_FALSE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    EXPECT_EQ(control<QStatusBar>(windows().imageBrowser, "statusBar")->currentMessage(), "UNABLE TO DISPLAY " + bad);
    control<QToolButton>(windows().imageBrowser, "closeSlidesButton")->click();
    windows().imageBrowser->hide();
}

// Saves the list, clears it, loads it back and then shows an entry's page.
TEST_F(BrowserTest, PageListIsSavedLoadedAndShowsItsPictures)
{
    // The space in the second name checks that a line of the saved list is taken as one whole
    // path, and that the page names the file correctly.
    const QString a = folder.file("a.bmp"), b = folder.file("b c.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(4, 4), a));
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(4, 4), b));
    control<QListWidget>(windows().imageBrowser, "pageList")->addItems({a, b});
    const QString list = folder.file("pages.lst");
    platform::ui::primeFileDialog(list);
    control<QAction>(windows().imageBrowser, "saveFileListAction")->trigger();
    EXPECT_EQ(platform::readLines(list), QStringList({a, b}));

    // Emptied first, so the two entries found after loading can only come from the file.
    control<QAction>(windows().imageBrowser, "clearFileListAction")->trigger();
    EXPECT_EQ(control<QListWidget>(windows().imageBrowser, "pageList")->count(), 0);
    platform::ui::primeFileDialog(list);
    control<QAction>(windows().imageBrowser, "loadFileListAction")->trigger();
    ASSERT_EQ(control<QListWidget>(windows().imageBrowser, "pageList")->count(), 2);

    windows().imageBrowser->show();
    control<QToolButton>(windows().imageBrowser, "pageListButton")->click();
    EXPECT_TRUE(control<QFrame>(windows().imageBrowser, "pageListPanel")->isVisible());
    control<QListWidget>(windows().imageBrowser, "pageList")->setCurrentRow(1);
    windows().imageBrowser->showListedPage();
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "pageListPanel")->isVisible());
    // The page is a file in the test's folder and is read from disk, which spares waiting for the
    // web view.
    const auto page = platform::readLines(folder.file("imview.html"));
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->join("\n").contains("src=\"file://" + b + "\""));
    windows().imageBrowser->hide();
}

// One click on an entry must also leave the picture view; otherwise the page would load out of
// sight.
TEST_F(BrowserTest, ChoosingAPageListEntryShowsItsPageFromThePictureView)
{
    const QString a = folder.file("a.bmp");
    ASSERT_TRUE(platform::writeBmp(quarteredPicture(4, 4), a));
    ASSERT_TRUE(windows().imageBrowser->openPictureFile(a));
    windows().imageBrowser->show();
    control<QListWidget>(windows().imageBrowser, "pageList")->addItems({a});
    clickOn(control<QRadioButton>(windows().imageBrowser, "cropZoomModeButton"));
    // The starting state matters: with the web panel already open, its being visible at the end
    // would prove nothing.
    ASSERT_TRUE(control<QFrame>(windows().imageBrowser, "webPanel")->isHidden());

    clickOn(control<QToolButton>(windows().imageBrowser, "pageListButton"));
    QListWidget* pages = control<QListWidget>(windows().imageBrowser, "pageList");
    // The first click opens the panel, so only now does the row have a place on the screen to be
    // clicked.
    clickAt(pages->viewport(), pages->visualItemRect(pages->item(0)).center());
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "pageListPanel")->isVisible());
    EXPECT_TRUE(control<QFrame>(windows().imageBrowser, "webPanel")->isVisible());
    EXPECT_FALSE(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->isVisible());
    EXPECT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    const auto page = platform::readLines(folder.file("imview.html"));
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->join("\n").contains("src=\"file://" + a + "\""));
    windows().imageBrowser->hide();
}

// An entry is taken from the address box only when it leads to a picture on disk. The addresses
// tried run from useless text to a valid file.
TEST_F(BrowserTest, BatchListTakesTheAddressBoxPictureOnly)
{
    const QString pic = folder.file("p.jpg");
    ASSERT_TRUE(platform::writeJpeg(quarteredPicture(8, 8), pic, 90, false));
    const QString text = writeBytes("notes.txt", "x");
    // Hidden at the start so that its return, checked after the loop, is due to the entries added.
    control<QFrame>(windows().imageBrowser, "resizeAllPanel")->hide();
    // The count is the running total of the batch list, not what one address adds: it stays at 0
    // for five addresses, then the file URL makes it 1 and the plain path 2. The same picture may
    // thus be listed twice.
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
        // A new watcher for each address, so that messages of an earlier one are not counted
        // again.
        MessageWatch watch;
        control<QLineEdit>(windows().imageBrowser, "addressBox")->setText(c.address);
        control<QToolButton>(windows().imageBrowser, "addToBatchButton")->click();
        // The box may come up after the click has returned, so an expected message gets up to
        // three seconds.
        if (!c.message.isEmpty())
            EXPECT_TRUE(testenv::waitUntil([&] { return !watch.messages.isEmpty(); }, 3000));
        EXPECT_EQ(watch.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "batchList")->count(), c.entries);
    }
    EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "batchList")->currentText(), pic);
    // isHidden() looks at the panel's own state; isVisible() would also depend on the browser
    // window being shown, which this test does not ask for.
    EXPECT_FALSE(control<QFrame>(windows().imageBrowser, "resizeAllPanel")->isHidden());

    // Open File shows the picture's page; a vanished file is reported.
    control<QAction>(windows().imageBrowser, "openBatchFileAction")->trigger();
    EXPECT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), pic);
    EXPECT_TRUE(QFile::exists(folder.file("imview.html")));
    // The second entry is exchanged for a file that does not exist and made current, while the
    // first stays valid.
    control<QComboBox>(windows().imageBrowser, "batchList")->removeItem(1);
    control<QComboBox>(windows().imageBrowser, "batchList")->addItem(folder.file("gone.jpg"));
    control<QComboBox>(windows().imageBrowser, "batchList")->setCurrentIndex(1);
    {
        MessageWatch watch;
        control<QAction>(windows().imageBrowser, "openBatchFileAction")->trigger();
        EXPECT_EQ(watch.messages, QStringList{"File not found"});
    }
    control<QAction>(windows().imageBrowser, "removeFromBatchAction")->trigger();
    // The entry removed is the current one, gone.jpg, which leaves one of the two.
    EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "batchList")->count(), 1);
    control<QToolButton>(windows().imageBrowser, "clearBatchButton")->click();
    EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "batchList")->count(), 0);
}

// After Stop there is no show to pause, resume or step, so those buttons must be off, while the
// delay can be set again.
TEST_F(SlideTest, StopLeavesNoSlideButtonLiveAndTheDelayFree)
{
    folderOf({{"a.jpg", 10}, {"b.jpg", 20}, {"c.jpg", 30}});
    clickOn(control<QToolButton>(windows().imageBrowser, "slidesButton"));
    ASSERT_TRUE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    // While the show runs the delay button is locked.
    EXPECT_FALSE(control<QToolButton>(windows().imageBrowser, "frameDelayButton")->isEnabled());
    windows().imageBrowser->showNextSlide();

    // The stop button comes first because the list of states at the end is compared by position.
    // It is the one that slide shows and contact sheets have in common.
    const QList<QToolButton*> slideButtons = {control<QToolButton>(windows().imageBrowser, "stopProcessButton"), control<QToolButton>(windows().imageBrowser, "pauseSlidesButton"), control<QToolButton>(windows().imageBrowser, "playSlidesButton"),
                                              control<QToolButton>(windows().imageBrowser, "nextSlideButton"), control<QToolButton>(windows().imageBrowser, "previousSlideButton")};
    clickOn(control<QToolButton>(windows().imageBrowser, "stopProcessButton"));
    EXPECT_FALSE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());
    EXPECT_FALSE(control<SlideShow>(windows().imageBrowser, "slideShow")->isShowing());
    EXPECT_TRUE(control<QToolButton>(windows().imageBrowser, "frameDelayButton")->isEnabled());
    for (QToolButton* b : slideButtons)
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    // "Play" over the emptied list cannot start the timer.
    clickOn(control<QToolButton>(windows().imageBrowser, "playSlidesButton"));
    EXPECT_FALSE(control<QTimer>(windows().imageBrowser, "slideTimer")->isActive());

    // A contact-sheet run that follows offers only its own stop button.
    QList<bool> enabledDuringSheets;
    // Set up before the action is triggered. It runs while the contact sheet's question is open,
    // notes the buttons at that moment and answers Cancel so that the action can return.
    whenModal([&](QWidget* modal) {
        for (QToolButton* b : slideButtons)
            enabledDuringSheets << b->isEnabled();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Cancel)->click();
    });
    control<QAction>(windows().imageBrowser, "contactSheetsAction")->trigger();
    // A run in progress enables the stop button, first in the list, and must not bring the four
    // slide buttons back to life.
    EXPECT_EQ(enabledDuringSheets, QList<bool>({true, false, false, false, false}));
    windows().imageBrowser->hide();
}

// Changing the decode scale reads the picture again. During a show that has to be the slide on
// display, not the file last clicked.
TEST_F(SlideTest, ScaleDuringAShowReloadsTheSlideOnShow)
{
    folderOf({{"a.jpg", 16}, {"b.jpg", 32}, {"c.jpg", 48}});
    // The file last clicked in the list is not the one on show.
    QListWidget* files = control<QListWidget>(windows().imageBrowser, "fileList");
    // The click makes a.jpg the chosen file, so that it differs from the slide that the show
    // reaches.
    clickAt(files->viewport(), files->visualItemRect(files->item(0)).center());
    ASSERT_EQ(control<QLabel>(windows().imageBrowser, "chosenFileLabel")->text(), folder.file("slides/a.jpg"));
    files->selectAll();
    clickOn(control<QToolButton>(windows().imageBrowser, "slidesButton"));
    windows().imageBrowser->showNextSlide();
    // The second step brings b.jpg, which is 32 pixels wide at full size.
    windows().imageBrowser->showNextSlide();
    ASSERT_EQ(shownWidth(), 32);

    // "1:2" chosen with the keys in the scale box.
    ASSERT_TRUE(control<QComboBox>(windows().imageBrowser, "scaleBox")->isVisible());
    control<QComboBox>(windows().imageBrowser, "scaleBox")->setFocus();
    // The Down key moves the closed box from index 0 to 1, as a user would do it, so the change
    // goes through the same signals.
    QTest::keyClick(control<QComboBox>(windows().imageBrowser, "scaleBox"), Qt::Key_Down);
    ASSERT_EQ(control<QComboBox>(windows().imageBrowser, "scaleBox")->currentIndex(), 1);
    EXPECT_EQ(shownWidth(), 16);
    // The title is needed as well as the width: b.jpg at "1:2" is 16 pixels wide, but so is a.jpg
    // at full size.
    EXPECT_EQ(windows().imageBrowser->windowTitle(), folder.file("slides/b.jpg"));
    control<QToolButton>(windows().imageBrowser, "closeSlidesButton")->click();
    windows().imageBrowser->hide();
}

// A message must outlast both the passing of time and repainting, and give way only after the user
// has done something in the window.
TEST_F(SlideTest, AStatusMessageStaysUntilTheUserActs)
{
    folderOf({{"a.jpg", 10}, {"b.jpg", 20}, {"c.gif", 0}});
    const QString message = "Only bitmap and jpg files can be shown as slides";
    // The GIF in the selection is what brings up the message; the two JPEGs are enough for the
    // show to start.
    clickOn(control<QToolButton>(windows().imageBrowser, "slidesButton"));
    ASSERT_EQ(control<QStatusBar>(windows().imageBrowser, "statusBar")->currentMessage(), message);
    // Lets the event loop run for a second, so that anything that would clear the message on a
    // timer gets its chance.
    QTest::qWait(1000);
    windows().imageBrowser->repaint(); // the window painted again, as when uncovered
    EXPECT_EQ(control<QStatusBar>(windows().imageBrowser, "statusBar")->currentMessage(), message);

    // Once the user acts in the window, the memory line comes back.
    clickOn(control<QStatusBar>(windows().imageBrowser, "statusBar"));
    // repaint() paints at once instead of waiting for the event loop, so the text can be checked
    // on the next line.
    windows().imageBrowser->repaint();
    // Only the beginning is compared, since the amount of memory differs from one machine to the
    // next.
    EXPECT_TRUE(control<QStatusBar>(windows().imageBrowser, "statusBar")->currentMessage().startsWith("Total physical memory available:"))
        << control<QStatusBar>(windows().imageBrowser, "statusBar")->currentMessage().toStdString();
    control<QToolButton>(windows().imageBrowser, "closeSlidesButton")->click();
    windows().imageBrowser->hide();
}
