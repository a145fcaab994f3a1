// The commands that read a picture file for themselves ask for the decode
// scale they need (the page, the fader and the colour map its full size) and take the picture straight from the file: the image
// browser's picture, caption and decode scale stay as the user left them.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "testwindows.h"
#include "app/main_window.h"
#include "app/resize_dialog.h"
#include "appfixture.h"
#include "browser/image_browser.h"
#include "framecontrol.h"
#include "modalanswers.h"
#include "paint/image_fader.h"
#include "paint/page_area.h"
#include "paint/selected_colors_window.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/ui/filedialog.h"
#include "pointclick.h"
#include "testpictures.h"
#include "windowcontrol.h"

TEST_F(AppTest, CommandsReadingAFileLeaveTheBrowsersPictureCaptionAndScale)
{
    const QString shown = folder.file("shown.bmp");
    ASSERT_TRUE(platform::writeBmp(filled(30, 20, qRgb(10, 120, 30)), shown));
    const QString wide = folder.file("wide.jpg");
    ASSERT_TRUE(platform::writeJpeg(filled(64, 48, qRgb(200, 100, 50)), wide, 90, false));

    const struct {
        const char* command;
        std::function<void()> run;
        std::function<void()> check; // what the command itself made of the file
    } cases[] = {
        {"Resize Image at Best Quality",
         [] {
             windows().pageArea->pageView()->setBitmap(checkerboard(800, 600));
             windows().pageArea->refitPage();
             control<platform::RadioGroup>(windows().resizeDialog, "halvingChoice")->setItemIndex(0); // Best Quality
             testenv::whenWindowWaits(windows().resizeDialog, [] {
                 control<QLineEdit>(windows().resizeDialog, "widthEdit")->setText("400");
                 control<QLineEdit>(windows().resizeDialog, "heightEdit")->setText("300");
                 control<QPushButton>(windows().resizeDialog, "okButton")->click();
             });
             frameControl<QMenuBar>("mainMenu")->findChild<QAction*>("ResizeImage1")->trigger();
         },
         [] {
             // Read back at 1:2, whatever scale the browser shows its JPEGs at.
             const QImage& page = windows().pageArea->pageView()->bitmap();
             ASSERT_EQ(page.size(), QSize(400, 300));
             EXPECT_GT(qRed(page.pixel(10, 10)), 60);
             EXPECT_LT(qRed(page.pixel(10, 10)), 200);
         }},
        {"Image Fader's Load image",
         [&wide] {
             windows().imageFader->show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().imageFader));
             platform::ui::primeFileDialog(wide);
             ASSERT_TRUE(clickOn(control<QWidget>(windows().imageFader, "loadImageButton")));
             windows().imageFader->hide();
         },
         [] {
             // Its own full size, not the browser's 1:4.
             EXPECT_EQ(control<platform::ImageControl>(windows().imageFader, "targetPicture")->bitmap().size(), QSize(64, 48));
         }},
        {"Edit > Paste From File",
         [&wide] {
             platform::ui::primeFileDialog(wide);
             frameControl<QMenuBar>("mainMenu")->findChild<QAction*>("PasteFromFile1")->trigger();
         },
         [] { EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(64, 48)); }},
        {"Selected colours' Open",
         [&wide] {
             windows().selectedColors->show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().selectedColors));
             platform::ui::primeFileDialog(wide);
             ASSERT_TRUE(clickOn(control<QWidget>(windows().selectedColors, "openButton")));
             windows().selectedColors->hide();
         },
         [] {
             // The picture's colours are plotted on the map.
             const QImage map = control<platform::ImageControl>(windows().selectedColors, "colorMap")->bitmap();
             EXPECT_NE(map, filled(map.width(), map.height(), qRgb(255, 255, 255)));
         }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(windows().imageBrowser->openPictureFile(shown));
        control<QComboBox>(windows().imageBrowser, "scaleBox")->setCurrentIndex(2); // the browser shows JPEGs at 1:4
        const QImage picture = control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap();
        const QString caption = windows().imageBrowser->windowTitle();

        c.run();
        c.check();
        EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), picture) << c.command;
        EXPECT_EQ(windows().imageBrowser->windowTitle(), caption) << c.command;
        EXPECT_EQ(windows().imageBrowser->currentFile, caption) << c.command;
        EXPECT_EQ(control<QComboBox>(windows().imageBrowser, "scaleBox")->currentIndex(), 2) << c.command;
    }
}
