// The windows besides the main one answer the desktop's standard keys for
// the menu items that mean the same, and no key serves two items of one
// window.
#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <functional>
#include <vector>

#include "testwindows.h"
#include "modalanswers.h"
#include "keyclashes.h"
#include "animation/animation_manager.h"
#include "animation/frame_creator.h"
#include "app/clipboard_unavailable_dialog.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "appfixture.h"
#include "browser/image_browser.h"
#include "platform/ui/menuitem.h"
#include "windowcontrol.h"

namespace {

// One row for each window under test. The two functions look the window and its menu bar up when a
// test calls them, not while the table is built, and open returns the window without showing it.
struct WindowKeys {
    const char* window;
    std::function<QWidget*()> open;
    std::function<QMenuBar*()> menuBar;
    // The object name of an action, paired with the standard key it has to carry.
    std::vector<std::pair<const char*, QKeySequence::StandardKey>> keys;
};

std::vector<WindowKeys> table()
{
    return {
        {"Animation Manager", [] { return static_cast<QWidget*>(windows().animationManager); }, [] { return control<QMenuBar>(windows().animationManager, "menuBar"); },
         {{"loadListAction", QKeySequence::Open},
          {"saveListAction", QKeySequence::Save},
          {"doneAction", QKeySequence::Close},
          {"copyCurrentImageAction", QKeySequence::Copy}}},
        {"Image Browser", [] { return static_cast<QWidget*>(windows().imageBrowser); }, [] { return control<QMenuBar>(windows().imageBrowser, "mainMenu"); },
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
            // The assertion leaves the test at a missing name, as the lines below use the pointer.
            ASSERT_NE(action, nullptr) << name;
            EXPECT_EQ(action->shortcuts(), platform::ui::standardKeys(key)) << name;
            // Save As must have no key here. Together with the comparison above, this passes only
            // when standardKeys gives an empty list for it.
            EXPECT_FALSE(action->shortcuts().isEmpty() && key == QKeySequence::SaveAs) << name;
        }
        // The actions of all the bar's menus go into one list, so that a key shared between two
        // menus is found as well as one repeated within a menu.
        QList<QAction*> actions;
        for (const QMenu* menu : row.menuBar()->findChildren<QMenu*>())
            actions << menu->actions();
        expectNoKeyTwice(actions);
    }
}

TEST_F(AppTest, TheCloseKeyClosesTheWindowItIsPressedIn)
{
    const QList<QKeySequence> close = QKeySequence::keyBindings(QKeySequence::Close);
    // The desktop may bind several sequences to Close, or none. The first one's first key
    // combination is used below, so an empty list has to stop the test here.
    ASSERT_FALSE(close.isEmpty());
    const QKeyCombination combination = close.first()[0];
    for (const WindowKeys& row : table()) {
        SCOPED_TRACE(row.window);
        QWidget* window = row.open();
        window->show();
        window->activateWindow();
        // Activation comes from the window system and takes time. A key sent earlier could miss
        // the window's shortcuts, which work in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, combination.key(), combination.keyboardModifiers());
        // The window may close a little after the key, so up to two seconds are allowed.
        EXPECT_TRUE(testenv::waitUntil([window] { return !window->isVisible(); }, 2000));
    }
}

TEST_F(AppTest, EscapeLeavesAWindowAsItsCloseDoes)
{
    // Preferences' Close stores the choices; Esc must too.
    const QString config = folder.file("bin/coconfig.fle");
    const struct {
        const char* window;
        QWidget* widget;
    } rows[] = {{"Preferences", windows().preferencesWindow},
                {"clipboard notice", windows().clipboardUnavailableDialog},
                {"frame creator", windows().frameCreator}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        row.widget->show();
        row.widget->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(row.widget));
        if (row.widget == windows().preferencesWindow) {
            // With the old file gone, finding one at the end proves that Esc wrote it. Unticking
            // the box gives the stored settings a value to be checked too.
            QFile::remove(config);
            control<QCheckBox>(windows().preferencesWindow, "copyTipCheck")->setChecked(false);
        }
        // A real key press goes to the widget with the focus, and the window sees it if that
        // widget passes it on. Without a focused widget the window gets it directly.
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : row.widget;
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_FALSE(row.widget->isVisible());
    }
    EXPECT_FALSE(windows().mainWindow->settings().preferences.copyTip);
    EXPECT_TRUE(QFile::exists(config));
}

TEST_F(AppTest, ReturnPressesTheInformationBoxsFirstButton)
{
    for (const int buttons : {int(InformationDialog::OkOnly), int(InformationDialog::YesNo),
                              int(InformationDialog::YesNoCancel)}) {
        // The answer is arranged before mbox is called, because mbox does not return until its box
        // has been answered.
        testenv::whenWindowWaits(windows().informationDialog, [] {
            windows().informationDialog->activateWindow();
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : windows().informationDialog;
            QTest::keyClick(focused, Qt::Key_Return);
            if (windows().informationDialog->isVisible())
                windows().informationDialog->reject(); // Return did nothing: the box answers Cancel
        });
        // The first button answers 0 in each of the three sets, be it OK or Yes.
        EXPECT_EQ(windows().informationDialog->mbox("line", "", "", "", "", buttons), 0) << buttons;
    }
}
