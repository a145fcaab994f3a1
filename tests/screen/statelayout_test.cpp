// Windows in the states that once cut them short or pushed them off the
// screen, each opened as the user opens it: no control cut off or covering a
// sibling, and the window wholly on the screen.
#include <QTest>

#include "../app/appfixture.h"
#include "layoutfaults.h"
#include "openedwindows.h"
#include "wholewindow.h"

using namespace screenwindows;

TEST_F(AppTest, WindowsShowWholeInTheStatesTheUserLeavesThemIn)
{
    lookAtEachOpened(writeOpenedPictures(folder.path()), [](QWidget* window) {
        QStringList faults;
        // The window manager frames and settles a window in its own time.
        testenv::waitUntil([&] {
            faults = layoutfaults::cutOff(window) + layoutfaults::unexplained(window) + scrolledAway(window)
                     + offScreen(window);
            return faults.isEmpty();
        }, 3000);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    });
}
