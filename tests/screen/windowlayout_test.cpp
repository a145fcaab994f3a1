// Every window at its default size on a screen of 1280 x 800: no control cut
// off or covering a sibling, and the window wholly on the screen.
#include <QTest>

#include "../app/appfixture.h"
#include "app/main_window.h"
#include "layoutfaults.h"
#include "paint/fade_worker.h"
#include "screenwindows.h"
#include "wholewindow.h"

using namespace screenwindows;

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
        settled(window);
        for (const QString& fault : layoutfaults::cutOff(window) + scrolledAway(window) + offScreen(window))
            faults << window->objectName() + ": " + fault;
        window->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
