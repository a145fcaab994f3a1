// The Script Writer as a real window manager frames it: its controls whole
// within their parents, in the fonts and frames users have.
#include <QTest>

#include "testwindows.h"
#include "../../app/appfixture.h"
#include "animation/script_writer.h"
#include "app/main_window.h"
#include "layoutfaults.h"
#include "screenwindows.h"

TEST_F(AppTest, TheScriptWriterShowsWholeOnADesktop)
{
    windows().mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));
    windows().scriptWriter->show();
    ASSERT_TRUE(screenwindows::settled(windows().scriptWriter));
    QStringList faults;
    // The window manager frames and settles a window in its own time.
    testenv::waitUntil([&] {
        faults = layoutfaults::cutOff(windows().scriptWriter);
        return faults.isEmpty();
    }, 3000);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
