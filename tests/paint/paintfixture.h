// Paint tests run with freshly created windows in their own program folder,
// the main window shown on its Paint tab.
#pragma once

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include "app/pbook1.h"
#include "app/windows.h"
#include "paint/form3.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "testenv.h"

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createWindows();
        Pbook1->show();
        Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Pbook1));
    }
    void TearDown() override { destroyWindows(); }

    // A blank page of the given size in the given colour, taken as the undo state.
    static void newPage(int width, int height, platform::TColor colour = platform::colors::white)
    {
        Pbook1->ptbox1->setBitmap(platform::makeBitmap(width, height, colour));
        Pbook1->initpages();
    }
    static const QImage& page() { return Pbook1->ptbox1->bitmap(); }
    static QWidget* pageWidget() { return Pbook1->ptbox1; }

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
