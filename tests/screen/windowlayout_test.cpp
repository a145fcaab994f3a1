// Every window at its default size on a screen of 1280 x 800: no control cut
// off or covering a sibling, and the window wholly on the screen.
#include <QTest>

#include "../app/appfixture.h"
#include "app/main_window.h"
#include "layoutfaults.h"
#include "paint/fade_worker.h"
#include "screenwindows.h"

TEST_F(AppTest, EveryWindowShowsWholeAtItsDefaultSize)
{
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    QStringList faults;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The fade worker is never shown; menus and tips are not windows of ours.
        if (window == fadeWorker || window == mainWindow || window->windowType() == Qt::Popup
            || window->windowType() == Qt::ToolTip || window->objectName().isEmpty())
            continue;
        window->show();
        QTest::qWait(30);
        for (const QString& fault : layoutfaults::cutOff(window))
            faults << window->objectName() + ": " + fault;
        const QRect outer = window->frameGeometry();
        if (!screenwindows::available().contains(outer))
            faults << QStringLiteral("%1 at (%2,%3 %4x%5) leaves the screen")
                          .arg(window->objectName())
                          .arg(outer.x())
                          .arg(outer.y())
                          .arg(outer.width())
                          .arg(outer.height());
        window->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
