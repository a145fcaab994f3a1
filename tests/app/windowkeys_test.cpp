// The windows besides the main one answer the desktop's standard keys for
// the menu items that mean the same, and no key serves two items of one
// window.
#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <vector>

#include "keyclashes.h"
#include "animation/animation_manager.h"
#include "appfixture.h"
#include "browser/image_browser.h"
#include "windowcontrol.h"

namespace {

struct WindowKeys {
    const char* window;
    std::function<QWidget*()> open;
    std::function<QMenuBar*()> menuBar;
    std::vector<std::pair<const char*, QKeySequence::StandardKey>> keys;
};

std::vector<WindowKeys> table()
{
    return {
        {"Animation Manager", [] { return static_cast<QWidget*>(animationManager); }, [] { return control<QMenuBar>(animationManager, "menuBar"); },
         {{"loadListAction", QKeySequence::Open},
          {"saveListAction", QKeySequence::Save},
          {"doneAction", QKeySequence::Close},
          {"copyCurrentImageAction", QKeySequence::Copy}}},
        {"Image Browser", [] { return static_cast<QWidget*>(imageBrowser); }, [] { return control<QMenuBar>(imageBrowser, "mainMenu"); },
         {{"saveAsAction", QKeySequence::SaveAs},
          {"exitAction", QKeySequence::Close},
          {"copyImageAction", QKeySequence::Copy},
          {"pasteOntoImageAction", QKeySequence::Paste}}},
    };
}

} // namespace

TEST_F(AppTest, OtherWindowsCarryTheStandardKeysWithoutClashes)
{
    for (const WindowKeys& row : table()) {
        SCOPED_TRACE(row.window);
        for (const auto& [name, key] : row.keys) {
            const QAction* action = row.menuBar()->findChild<QAction*>(QLatin1String(name));
            ASSERT_NE(action, nullptr) << name;
            EXPECT_EQ(action->shortcuts(), QKeySequence::keyBindings(key)) << name;
        }
        QList<QAction*> actions;
        for (const QMenu* menu : row.menuBar()->findChildren<QMenu*>())
            actions << menu->actions();
        expectNoKeyTwice(actions);
    }
}

TEST_F(AppTest, TheCloseKeyClosesTheWindowItIsPressedIn)
{
    const QList<QKeySequence> close = QKeySequence::keyBindings(QKeySequence::Close);
    ASSERT_FALSE(close.isEmpty());
    const QKeyCombination combination = close.first()[0];
    for (const WindowKeys& row : table()) {
        SCOPED_TRACE(row.window);
        QWidget* window = row.open();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, combination.key(), combination.keyboardModifiers());
        EXPECT_TRUE(testenv::waitUntil([window] { return !window->isVisible(); }, 2000));
    }
}
