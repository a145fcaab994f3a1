// Where each window opens on a screen of 1280 x 800: wholly inside the
// screen's available area, title bar included, and off the menus and tool
// bars of the other windows shown.
#include <QTest>
#include <algorithm>

#include "testwindows.h"
#include "../app/appfixture.h"
#include "browser/image_browser.h"
#include "openedwindows.h"

using namespace screenwindows;

namespace {

class PlacementTest : public AppTest {};

} // namespace

TEST_F(PlacementTest, TheTestScreenIsAUsersScreen)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
}

TEST_F(PlacementTest, WindowsOpenOnTheScreenAndOffTheBarsOfTheOthers)
{
    lookAtEachOpened(writeOpenedPictures(folder.path()), [](QWidget* window) {
        // The window manager frames and settles a window in its own time.
        testenv::waitUntil([window] {
            const QRect outer = window->frameGeometry();
            const std::vector<QRect> bars = barsOfTheOthers(window);
            return available().contains(outer) && std::none_of(bars.begin(), bars.end(), [&outer](const QRect& bar) {
                       return outer.intersects(bar);
                   });
        }, 3000);
        const QRect outer = window->frameGeometry();
        EXPECT_TRUE(available().contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        EXPECT_GT(window->geometry().top(), outer.top()) << "the title bar is part of the frame";
        for (const QRect& bar : barsOfTheOthers(window))
            EXPECT_FALSE(outer.intersects(bar)) << "covers a bar at " << bar.x() << "," << bar.y() << " "
                                                << bar.width() << "x" << bar.height();
    });
}

// The browser is made narrower than its layout needs; it is centred across
// the screen by the size it really shows at, and its height is placed off the
// main window's bars.
TEST_F(PlacementTest, TheImageBrowserIsCentredByTheSizeItIsShownAt)
{
    windows().imageBrowser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().imageBrowser));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = windows().imageBrowser->frameGeometry();
    ASSERT_GT(frame.width(), 1000); // the layout's minimum is wider than the window was made
    // The window system may set the frame off by the width of its edge.
    const int edge = (frame.width() - windows().imageBrowser->width()) / 2 + 1;
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), edge) << frame.x() << " " << frame.width();

    // A later show keeps the place the user gave it.
    windows().imageBrowser->move(frame.topLeft() + QPoint(30, 20));
    const QPoint moved = windows().imageBrowser->pos();
    windows().imageBrowser->hide();
    windows().imageBrowser->show();
    EXPECT_EQ(windows().imageBrowser->pos(), moved);
    windows().imageBrowser->hide();
}
