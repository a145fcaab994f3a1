// The print previewer on a screen of 1280 x 800: a full-scale sheet is taller
// than the screen, so the window stays on the screen and the sheet scrolls
// under the tool bar; stretched, the picture fills what the window shows.
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "../app/appfixture.h"
#include "app/pbook1.h"
#include "app/prinfrm.h"
#include "platform/imagecontrol.h"
#include "pointclick.h"
#include "screenwindows.h"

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
    Pbook1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Pbook1));
    Pbook1->ptbox1->setBitmap(page);
    screenwindows::trigger(Pbook1, "PrintOptions1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Prinfrm));
    auto* view = Prinfrm->findChild<QScrollArea*>(QStringLiteral("SheetView"));
    ASSERT_TRUE(view);

    ASSERT_TRUE(clickOn(Prinfrm->SpeedButton3)); // full scale: a sheet of 850 x 1100
    ASSERT_TRUE(Prinfrm->zoom->isChecked());
    QTest::qWait(20);
    const QRect outer = Prinfrm->frameGeometry();
    EXPECT_TRUE(screenwindows::available().contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_EQ(view->geometry().top(), Prinfrm->Panel2->geometry().bottom() + 1);
    EXPECT_TRUE(Prinfrm->rect().contains(view->geometry()));

    // Scrolled to its end, the sheet's foot is in sight and the picture is
    // where it was put on the sheet.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QRect sheet = inView(Prinfrm->Shape1, view);
    EXPECT_EQ(sheet.size(), QSize(850, 1100));
    EXPECT_LT(sheet.bottom(), view->viewport()->height());
    EXPECT_EQ(inView(Prinfrm->Image1, view), QRect(sheet.topLeft() + QPoint(100, 100), page.size()));

    ASSERT_TRUE(clickOn(Prinfrm->SpeedButton4)); // stretch
    EXPECT_TRUE(testenv::waitUntil([view] { return inView(Prinfrm->Image1, view) == view->viewport()->rect(); }, 2000))
        << Prinfrm->Image1->width() << "x" << Prinfrm->Image1->height();
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    Prinfrm->hide();
}
