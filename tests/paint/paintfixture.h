// Paint tests run with freshly created windows in their own program folder,
// the main window shown on its Paint tab.
#pragma once

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include "testwindows.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "model/painttools.h"
#include "paint/page_area.h"
#include "paint/tools_window.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "testenv.h"
#include "../app/framecontrol.h"

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createWindows(windows());
        windows().mainWindow->show();
        showFrameTab("paintPage");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));
    }
    void TearDown() override { destroyWindows(windows()); }

    // A blank page of the given size in the given colour, taken as the undo state.
    static void newPage(int width, int height, platform::TColor colour = platform::colors::white)
    {
        windows().pageArea->pageView()->setBitmap(platform::makeBitmap(width, height, colour));
        windows().pageArea->refitPage();
    }
    static const QImage& page() { return windows().pageArea->pageView()->bitmap(); }
    static QWidget* pageWidget() { return windows().pageArea->pageView(); }
    // The curve tool's round handles, 1 to 4 over P0, P3, P1 and P2; none
    // until the first curve is placed.
    static QWidget* curveHandle(int n)
    {
        return windows().pageArea->findChild<QWidget*>(QStringLiteral("curveHandle%1").arg(n));
    }

    static void click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(pageWidget(), button, {}, p);
        QTest::mouseRelease(pageWidget(), button, {}, p);
    }
    static void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(pageWidget(), Qt::LeftButton, {}, from);
        QTest::mouseMove(pageWidget(), (from + to) / 2);
        QTest::mouseMove(pageWidget(), to);
        QTest::mouseRelease(pageWidget(), Qt::LeftButton, {}, to);
    }

    testenv::TempProgramFolder folder;
};
