// Where each window opens on a screen of 1280 x 800: wholly inside the
// screen's available area, title bar included, and off the menus and tool
// bar of the window it is opened from.
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../app/appfixture.h"
#include "animation/animation_manager.h"
#include "animation/preview_window.h"
#include "animation/frame_creator.h"
#include "animation/in_between_maker.h"
#include "app/preferences_window.h"
#include "app/print_previewer.h"
#include "browser/capture_box_controls.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "scrambler/scrambler_window.h"
#include "screenwindows.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

using namespace screenwindows;

namespace {

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(30, 90, 200));
    return image;
}

class PlacementTest : public AppTest {};

} // namespace

TEST_F(PlacementTest, TheTestScreenIsAUsersScreen)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
}

TEST_F(PlacementTest, WindowsOpenOnTheScreenAndOffTheirOwnersBars)
{
    const QString frame = folder.file("walk000.bmp");
    ASSERT_TRUE(platform::writeBmp(picture(120, 90), frame));
    const std::vector<Opened> table = {
        {"Print Previewer", [] { return static_cast<QWidget*>(printPreviewer); }, [] { return static_cast<QWidget*>(mainWindow); },
         [] { trigger(mainWindow, "PrintOptions1"); }},
        {"frame creator", [] { return static_cast<QWidget*>(frameCreator); }, [] { return static_cast<QWidget*>(mainWindow); },
         [] { trigger(mainWindow, "AnimationCreation1"); }},
        {"Preferences", [] { return static_cast<QWidget*>(preferencesWindow); }, [] { return static_cast<QWidget*>(mainWindow); },
         [] { trigger(mainWindow, "Preferences1"); }},
        {"in-between frame maker", [] { return static_cast<QWidget*>(inBetweenMaker); },
         [] { return static_cast<QWidget*>(mainWindow); }, [] { trigger(mainWindow, "Segmorph1"); }},
        {"Animation Manager", [] { return static_cast<QWidget*>(animationManager); },
         [] { return static_cast<QWidget*>(mainWindow); }, [] { trigger(mainWindow, "AnimationManager1"); }},
        {"Image Browser", [] { return static_cast<QWidget*>(imageBrowser); }, [] { return static_cast<QWidget*>(mainWindow); },
         [] { trigger(mainWindow, "ImageBrowser1"); }},
        {"Image Scrambler", [] { return static_cast<QWidget*>(scramblerWindow); }, [] { return static_cast<QWidget*>(mainWindow); },
         [] { trigger(mainWindow, "ImageScrambler1"); }},
        {"Preview", [] { return static_cast<QWidget*>(previewWindow); }, [] { return static_cast<QWidget*>(animationManager); },
         [frame] {
             animationManager->show();
             auto* playList = control<QListWidget>(animationManager, "playList");
             auto* previewButton = control<QPushButton>(animationManager, "previewButton");
             auto* previewTimer = control<QTimer>(animationManager, "previewTimer");
             ASSERT_TRUE(playList && previewButton && previewTimer);
             playList->clear();
             playList->addItem(frame);
             const QRect first = playList->visualItemRect(playList->item(0));
             QTest::mouseClick(playList->viewport(), Qt::LeftButton, {}, first.center());
             previewButton->click();
             previewTimer->stop();
         }},
        {"Capture Box Controls", [] { return static_cast<QWidget*>(captureBoxControls); },
         [] { return static_cast<QWidget*>(imageBrowser); },
         [frame] {
             imageBrowser->show();
             ASSERT_TRUE(imageBrowser->openPictureFile(frame));
             imageBrowser->selectPictureView();
             control<QToolButton>(imageBrowser, "captureButton")->click();
         }},
    };
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    for (const Opened& row : table) {
        SCOPED_TRACE(row.name);
        QWidget* owner = row.owner();
        owner->show();
        row.open();
        QWidget* window = row.window();
        ASSERT_TRUE(window->isVisible());
        QTest::qWait(20);
        const QRect outer = window->frameGeometry();
        EXPECT_TRUE(available().contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        EXPECT_GT(window->geometry().top(), outer.top()) << "the title bar is part of the frame";
        std::vector<const QWidget*> toolBars;
        if (owner == mainWindow)
            toolBars.push_back(frameControl<QFrame>("pageToolBar"));
        if (owner == imageBrowser)
            toolBars.push_back(control<QFrame>(imageBrowser, "toolBarPanel"));
        for (const QRect& bar : barsOf(owner, toolBars))
            EXPECT_FALSE(outer.intersects(bar)) << "covers a bar at " << bar.x() << "," << bar.y() << " "
                                                << bar.width() << "x" << bar.height();
        window->hide();
        if (owner != mainWindow)
            owner->hide();
    }
}

// The browser is made narrower than its layout needs; it is centred across
// the screen by the size it really shows at, and its height is placed off the
// main window's bars.
TEST_F(PlacementTest, TheImageBrowserIsCentredByTheSizeItIsShownAt)
{
    imageBrowser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(imageBrowser));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = imageBrowser->frameGeometry();
    ASSERT_GT(frame.width(), 1000); // the layout's minimum is wider than the window was made
    // The window system may set the frame off by the width of its edge.
    const int edge = (frame.width() - imageBrowser->width()) / 2 + 1;
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), edge) << frame.x() << " " << frame.width();

    // A later show keeps the place the user gave it.
    imageBrowser->move(frame.topLeft() + QPoint(30, 20));
    const QPoint moved = imageBrowser->pos();
    imageBrowser->hide();
    imageBrowser->show();
    EXPECT_EQ(imageBrowser->pos(), moved);
    imageBrowser->hide();
}
