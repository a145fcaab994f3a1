/*
 * Drives the transfer tab through its real buttons, boxes and drop sites and checks what reaches
 * the disk, the page and the neighbouring tabs. The fixture puts a known 48 by 36 picture on the
 * page and copies it into the tab, so a test starts from a saved page, a filled copy and frame
 * number 0. Save dialogs and questions block the click or drop that raises them, so their answers
 * are queued beforehand. Saved files are judged by their first bytes and by reading them back.
 */
#include <QAbstractButton>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "testwindows.h"
#include "../app/appfixture.h"
#include "../app/partcontrol.h"
#include "animation/animation_manager.h"
#include "animation/imagedrag.h"
#include "animation/frame_creator.h"
#include "app/information_dialog.h"
#include "app/pagecontrol.h"
#include "app/main_window.h"
#include "browser/image_browser.h"
#include "frames.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "pointclick.h"
#include "platform/imagecontrol.h"
#include "savedialogs.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

template <class Control>
Control* tabControl(const char* name)
{
    return partControl<Control>("transferTab", name);
}

// A file that cannot be opened gives an empty array, so a comparison with the expected signature
// fails instead of the test stopping here.
QByteArray fileStart(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// A real drop of mime data on a site: true when the site accepted it.
bool dropOn(QWidget* site, QMimeData* data)
{
    const QPoint centre = site->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(site, &enter);
    // A site that refuses the enter event gets no drop event, just as in a real drag, so refusal
    // at either stage gives false.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(site, &drop);
    return drop.isAccepted();
}

bool dropImageOn(QWidget* site, const QImage& image)
{
    // The data can live on the stack because sendEvent delivers both events before dropOn returns.
    QMimeData data;
    data.setImageData(image);
    return dropOn(site, &data);
}

// Holds the working folder that was current before the test and gives the tests a page whose copy
// is already in the tab.
class TransferTabTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        oldCurrent_ = QDir::currentPath();
        // A folder the user chose: the save dialogs start there.
        QDir(folder.path()).mkpath(QStringLiteral("work"));
        // The working folder belongs to the whole process, so TearDown has to put the old one back
        // for the tests that follow.
        QDir::setCurrent(folder.file(QStringLiteral("work")));
        windows().pageArea->pageView()->setBitmap(frames::frameImage(3, 48, 36));
        windows().pageArea->refitPage();
        // With the page marked as saved, loading a picture over it raises no question unless a
        // test changes the page first.
        windows().pageArea->page().markSaved();
        // Takes the page into the tab; without this the save button and the page copy would not
        // hold the picture the tests compare with.
        tabControl<QToolButton>("getFromPaintButton")->click();
    }
    void TearDown() override
    {
        QDir::setCurrent(oldCurrent_);
        AppTest::TearDown();
    }

    // Presses the save button, noting the proposed name; Save or Cancel.
    QString saveByButton(bool save)
    {
        QString proposed;
        // The answer is queued before the click because the click returns only once the dialog has
        // closed. By then the proposed name has been filled in, whether the dialog was accepted or
        // cancelled.
        answerNextSaveDialog(&proposed, save);
        tabControl<QToolButton>("saveFrameButton")->click();
        return QFileInfo(proposed).fileName();
    }

    QString oldCurrent_;
};

TEST_F(TransferTabTest, ButtonSavesNumberedFramesAndTheManagerFollows)
{
    EXPECT_TRUE(tabControl<QFrame>("savePanel")->isHidden());
    EXPECT_EQ(saveByButton(true), "MyAnimation000.bmp");
    EXPECT_FALSE(tabControl<QFrame>("savePanel")->isHidden());
    const QString saved = folder.file("work/MyAnimation000.bmp");
    EXPECT_EQ(fileStart(saved, 2), "BM");
    // Reading a BMP may give another pixel format, and QImage equality also compares formats, so
    // the image is converted before the comparison.
    EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_RGB32), windows().pageArea->pageView()->bitmap());
    EXPECT_EQ(tabControl<ImageDropSite>("saveDropSite")->bitmap(), windows().pageArea->pageView()->bitmap());
    EXPECT_EQ(tabControl<QLabel>("savedWidthLabel")->text(), "Width: 48");
    EXPECT_EQ(tabControl<QLabel>("savedHeightLabel")->text(), "Height: 36");
    // Comparing QDir objects rather than strings lets a trailing slash or a similar difference in
    // spelling pass.
    EXPECT_EQ(QDir(windows().animationManager->directory()), QDir(folder.file("work")));
    // The save used number 0 and moved it on to 1, which both the spin box and the edit must show.
    EXPECT_EQ(tabControl<QSpinBox>("frameNumberSpin")->value(), 1);
    EXPECT_EQ(tabControl<QLineEdit>("frameNumberEdit")->text(), "1");

    EXPECT_EQ(saveByButton(false), "MyAnimation001.bmp");
    EXPECT_EQ(tabControl<QSpinBox>("frameNumberSpin")->value(), 1); // Cancel keeps the number
    EXPECT_FALSE(QFile::exists(folder.file("work/MyAnimation001.bmp")));

    // Typing into the edit alone must reach the next proposal. The number fills three digits, so 1
    // gave 001 and 100 needs no padding.
    tabControl<QLineEdit>("frameNumberEdit")->setText("100");
    EXPECT_EQ(saveByButton(false), "MyAnimation100.bmp");
}

TEST_F(TransferTabTest, FrameNumberBoxTakesDigitsWithinRange)
{
    // Leading zeros are dropped, so 0042 becomes 42. Text with a letter counts as 0 rather than as
    // its leading digits, and 20000 is cut to the upper limit of 10000. The edit is rewritten to
    // show the value that was taken.
    const struct {
        const char* typed;
        int number;
        const char* shown;
    } cases[] = {{"12", 12, "12"}, {"0042", 42, "42"}, {"4x", 0, "0"}, {"20000", 10000, "10000"}};
    for (const auto& c : cases) {
        tabControl<QLineEdit>("frameNumberEdit")->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(tabControl<QSpinBox>("frameNumberSpin")->value(), c.number) << c.typed;
        EXPECT_EQ(tabControl<QLineEdit>("frameNumberEdit")->text(), c.shown) << c.typed;
    }
}

TEST_F(TransferTabTest, NameExtensionChoosesTheFormatTheProgramReadsBack)
{
    // The signature shows which format was really written, whatever the name says. A .png name
    // yields a BMP file, which starts with BM, and that row skips the reading back.
    const struct {
        const char* name;
        QByteArray start;
        bool readByName; // the program's reader takes this extension
    } cases[] = {{"f.bmp", "BM", true},
                 {"f.jpg", "\xFF\xD8", true},
                 {"f.jpeg", "\xFF\xD8", true},
                 {"f.gif", "GIF8", true},
                 {"f.png", "BM", false}};
    for (const auto& c : cases) {
        const QString path = folder.file(QString::fromLatin1(c.name));
        platform::ui::primeFileDialog(path);
        // Both JPEG rows start with the byte FF, so this test picks them out. Their second window
        // opens during the click and needs its own queued answer.
        if (c.start.startsWith('\xFF'))
            testenv::answerNextModal("okButton"); // the JPEG quality window's OK
        tabControl<QToolButton>("saveFrameButton")->click();
        EXPECT_EQ(fileStart(path, c.start.size()), c.start) << c.name;
        if (!c.readByName)
            continue;
        // Stops the test on failure, since the conversion and the size check below depend on a
        // picture having been opened.
        ASSERT_TRUE(windows().imageBrowser->openPictureFile(path)) << c.name;
        windows().imageBrowser->convertToBitmap();
        EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(48, 36)) << c.name;
    }
    // Five files were saved, the .png one included, and each moved the number on by one even
    // though the chosen names carried no number.
    EXPECT_EQ(tabControl<QSpinBox>("frameNumberSpin")->value(), 5);
}

TEST_F(TransferTabTest, FailedWriteNamesTheFileAndKeepsTheNumber)
{
    // The folder "missing" is not created, so the write has to fail after the dialog has already
    // accepted the path.
    const QString path = folder.file("missing/f.bmp");
    platform::ui::primeFileDialog(path);
    testenv::answerNextModal("okYesButton");
    tabControl<QToolButton>("saveFrameButton")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line2Label")->text(), path);
    // The number moves on only after a successful write, so a retry would propose the same frame
    // again.
    EXPECT_EQ(tabControl<QSpinBox>("frameNumberSpin")->value(), 0);
    EXPECT_EQ(tabControl<QLineEdit>("frameNumberEdit")->text(), "0");
}

TEST_F(TransferTabTest, SaveSiteSavesTheDroppedImageOnly)
{
    // Points the manager away from the work folder, so that a save which wrongly moved it there
    // would show up below.
    windows().animationManager->setDirectory(QDir::tempPath());
    const QString before = windows().animationManager->directory();
    // The 20 by 10 size differs from the 48 by 36 page, so saving the page instead of the dropped
    // picture could not pass.
    const QImage dropped = frames::frameImage(9, 20, 10);
    QString proposed;
    answerNextSaveDialog(&proposed, true);
    EXPECT_TRUE(dropImageOn(tabControl<ImageDropSite>("saveDropSite"), dropped));
    EXPECT_EQ(QFileInfo(proposed).fileName(), "MyAnimation000.bmp");
    EXPECT_EQ(QImage(folder.file("work/MyAnimation000.bmp")).convertToFormat(QImage::Format_RGB32), dropped);
    EXPECT_EQ(windows().animationManager->directory(), before);
    EXPECT_EQ(tabControl<QSpinBox>("frameNumberSpin")->value(), 1);

    QMimeData text;
    text.setText("not a picture");
    EXPECT_FALSE(dropOn(tabControl<ImageDropSite>("saveDropSite"), &text));
    EXPECT_FALSE(dropOn(tabControl<ImageDropSite>("loadBackDropSite"), &text));
}

TEST_F(TransferTabTest, LoadBackSiteAsksAboutAnUnsavedPage)
{
    const QImage page = windows().pageArea->pageView()->bitmap();
    const QImage dropped = frames::frameImage(5, 30, 20);
    // Takes back the saved state set up by the fixture, so the drop has something to ask about.
    windows().pageArea->page().change(Page::Undo::Keep);
    testenv::answerNextModal("Cancel");
    dropImageOn(tabControl<ImageDropSite>("loadBackDropSite"), dropped);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), page);

    // Cancel left the page unsaved, so the second drop asks again. No gives up the changes and
    // lets the dropped picture in.
    testenv::answerNextModal("No");
    dropImageOn(tabControl<ImageDropSite>("loadBackDropSite"), dropped);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), dropped);
    EXPECT_EQ(windows().mainWindow->windowTitle(), "temp.bmp");
}

TEST_F(TransferTabTest, DropSitesShowTheirOutlinesBeforeAnythingIsDropped)
{
    windows().mainWindow->show();
    const PageControl* tabs = frameControl<PageControl>("tabs");
    const QString tab = tabs->tabText(tabs->indexOf(frameControl("animationTransferPage")));
    // The tab's button is found by its caption and clicked as a user would, and the check after
    // the loop proves that the click changed the tab.
    for (QAbstractButton* page : tabs->findChildren<QAbstractButton*>())
        if (page->text() == tab)
            ASSERT_TRUE(clickOn(page));
    ASSERT_EQ(currentFrameTab(), frameControl("animationTransferPage"));
    ASSERT_TRUE(clickOn(tabControl<QToolButton>("savePanelButton"))); // the save panel
    for (const char* name : {"saveDropSite", "loadBackDropSite"}) {
        ImageDropSite* site = tabControl<ImageDropSite>(name);
        ASSERT_TRUE(site->isVisible());
        ASSERT_TRUE(site->bitmap().isNull());
        const QImage shown = site->grab().toImage();
        // The site is still empty, so its centre shows the plain ground against which the border
        // pixels are compared.
        const QRgb ground = shown.pixel(shown.rect().center());
        int edge = 0, marked = 0;
        const auto look = [&](int x, int y) {
            ++edge;
            marked += shown.pixel(x, y) != ground;
        };
        for (int x = 0; x < shown.width(); ++x) {
            look(x, 0);
            look(x, shown.height() - 1);
        }
        // The rows start at 1 and stop one short because the corners were already counted. A site
        // of 100 by 50 has 200 + 96 = 296 border pixels.
        for (int y = 1; y < shown.height() - 1; ++y) {
            look(0, y);
            look(shown.width() - 1, y);
        }
        // An outline may have gaps, so more than a third of the border is enough. With 296 border
        // pixels at least 99 must differ from the ground.
        EXPECT_GT(marked, edge / 3) << site->objectName().toStdString();
    }
}

TEST_F(TransferTabTest, CopyGoesBackToThePageAndOnToTheFrameCreator)
{
    const QImage copy = tabControl<ImageDragSource>("pageCopy")->bitmap();
    tabControl<QToolButton>("sendToCreationButton")->click();
    EXPECT_EQ(windows().frameCreator->picture(), copy);
    EXPECT_TRUE(windows().frameCreator->isVisible());

    // Puts a different picture on the page, so that finding the copy there afterwards proves that
    // the button loaded it. Marking the page as saved avoids a question for which no answer is
    // queued.
    windows().pageArea->pageView()->setBitmap(frames::frameImage(1, 10, 10));
    windows().pageArea->refitPage();
    windows().pageArea->page().markSaved();
    // Sending the copy brought up the frame creator, so the transfer tab is shown again before its
    // next button is pressed.
    showFrameTab("animationTransferPage");
    tabControl<QToolButton>("loadBackButton")->click();
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), copy);
    EXPECT_EQ(windows().mainWindow->windowTitle(), "temp.bmp");
    EXPECT_EQ(currentFrameTab(), frameControl("paintPage"));
}

} // namespace
