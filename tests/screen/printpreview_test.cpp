// The print previewer on a screen of 1280 x 800: a full-scale sheet is taller
// than the screen, so the window stays on the screen and the sheet scrolls
// under the tool bar; stretched, the picture fills what the window shows.
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "testwindows.h"
#include "../app/appfixture.h"
#include "app/main_window.h"
#include "app/print_previewer.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "pointclick.h"
#include "screenwindows.h"
#include "windowcontrol.h"

namespace {

QRect inView(const QWidget* control, const QScrollArea* view)
{
    return {control->mapTo(view->viewport(), QPoint(0, 0)), control->size()};
}

} // namespace

TEST_F(AppTest, ThePreviewersSheetScrollsUnderItsBarOnTheScreen)
{
    QImage page(640, 480, QImage::Format_RGB32);
    page.fill(qRgb(200, 40, 40));
    windows().mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));
    windows().pageArea->pageView()->setBitmap(page);
    screenwindows::trigger(windows().mainWindow, "PrintOptions1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().printPreviewer));
    auto* view = windows().printPreviewer->findChild<QScrollArea*>(QStringLiteral("SheetView"));
    ASSERT_TRUE(view);

    ASSERT_TRUE(clickOn(control<QToolButton>(windows().printPreviewer, "fullScaleButton"))); // full scale: a sheet of 850 x 1100
    ASSERT_TRUE(control<QCheckBox>(windows().printPreviewer, "fullScaleCheck")->isChecked());
    QTest::qWait(20);
    const QRect outer = windows().printPreviewer->frameGeometry();
    EXPECT_TRUE(screenwindows::available().contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_EQ(view->geometry().top(), control<QFrame>(windows().printPreviewer, "buttonBar")->geometry().bottom() + 1);
    EXPECT_TRUE(windows().printPreviewer->rect().contains(view->geometry()));

    // Scrolled to its end, the sheet's foot is in sight and the picture is
    // where it was put on the sheet.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QRect sheet = inView(control<QWidget>(windows().printPreviewer, "sheetOutline"), view);
    EXPECT_EQ(sheet.size(), QSize(850, 1100));
    EXPECT_LT(sheet.bottom(), view->viewport()->height());
    EXPECT_EQ(inView(control<platform::ImageControl>(windows().printPreviewer, "previewImage"), view), QRect(sheet.topLeft() + QPoint(100, 100), page.size()));

    ASSERT_TRUE(clickOn(control<QToolButton>(windows().printPreviewer, "stretchButton"))); // stretch
    EXPECT_TRUE(testenv::waitUntil([view] { return inView(control<platform::ImageControl>(windows().printPreviewer, "previewImage"), view) == view->viewport()->rect(); }, 2000))
        << control<platform::ImageControl>(windows().printPreviewer, "previewImage")->width() << "x" << control<platform::ImageControl>(windows().printPreviewer, "previewImage")->height();
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    windows().printPreviewer->hide();
}
