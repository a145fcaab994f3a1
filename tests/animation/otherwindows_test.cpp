// Every command of the animation windows and tabs that opens another window
// opens that one, whether it was made before or after the window the command
// is in; the commands that leave for another area close their own window.
#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "testwindows.h"
#include "../app/appfixture.h"
#include "../app/framecontrol.h"
#include "../app/partcontrol.h"
#include "animation/animation_manager.h"
#include "animation/frame_creator.h"
#include "animation/in_between_maker.h"
#include "animation/script_writer.h"
#include "app/main_window.h"
#include "browser/image_browser.h"
#include "paint/capture_box.h"
#include "paint/segmorph_about_box.h"
#include "pointclick.h"
#include "scrambler/scrambler_window.h"
#include "windowcontrol.h"

namespace {

// An item of a window's menu bar, chosen with the mouse: the title, then the item.
bool chooseFromMenu(QWidget* window, const char* bar, const char* title, const char* item)
{
    // A missing menu bar, title or item ends in false instead of a click on a null pointer, and
    // the calling row then fails.
    auto* menuBar = control<QMenuBar>(window, bar);
    // The item is found by object name among all descendants of the window, not through its menu,
    // so the title has to be looked up separately for the mouse to open it.
    auto* action = window->findChild<QAction*>(QString::fromLatin1(item));
    QAction* menu = menuBar ? menuTitle(menuBar, QString::fromLatin1(title)) : nullptr;
    // A null menu also covers a missing menu bar, so menuBar is valid by the time clickMenu gets
    // it.
    return action && menu && clickMenu(menuBar, menu, action);
}

// Clicks a control that sits directly in a window, where no tab has to be shown first; false if
// the name is not found.
bool clickInWindow(QWidget* window, const char* name)
{
    auto* button = control(window, name);
    return button && clickOn(button);
}

// A button of one of the main window's tabs, the tab brought to the front first.
bool clickInTab(const char* page, const char* part, const char* name)
{
    showFrameTab(page);
    auto* button = partControl(part, name);
    // The row's own assertion would only report that the clicks failed; this adds which control
    // was missing.
    EXPECT_NE(button, nullptr) << "no control named " << name;
    return button && clickOn(button);
}

// One row of the table. The windows are held as functions rather than pointers, so each is looked
// up when its row runs and not while the table is being built.
struct Opening {
    const char* command;
    std::function<QWidget*()> from; // the window the command is in
    std::function<bool()> give;     // the user's clicks
    std::function<QWidget*()> opened;
    // Whether the command's own window must be gone afterwards. The target does not decide this:
    // the manager stays open after Database > Browse but closes after Other Areas > Image Browser,
    // and both open the image browser.
    bool fromCloses;
};

TEST_F(AppTest, EachCommandOpensItsWindowAndLeavingClosesItsOwn)
{
    // Takes the address of a window pointer and returns a function that reads it at call time, so
    // a pointer set later is still seen. The cast to QWidget* needs the full class, which is why
    // the header of each window is included.
    const auto window = [](auto* const* slot) { return [slot] { return static_cast<QWidget*>(*slot); }; };
    const auto manager = window(&windows().animationManager);
    const auto creator = window(&windows().frameCreator);
    const auto inBetweens = window(&windows().inBetweenMaker);
    const auto frame = window(&windows().mainWindow);
    const Opening openings[] = {
        {"Manager: Database > Browse", manager,
         [] { return chooseFromMenu(windows().animationManager, "menuBar", "&Database", "browseDatabaseAction"); },
         window(&windows().imageBrowser), false},
        {"Manager: Other Areas > Paint", manager,
         [] { return chooseFromMenu(windows().animationManager, "menuBar", "&Other Areas", "paintAction"); }, frame, true},
        {"Manager: Other Areas > Image Browser", manager,
         [] { return chooseFromMenu(windows().animationManager, "menuBar", "&Other Areas", "imageBrowserAction"); },
         window(&windows().imageBrowser), true},
        {"Manager: Other Areas > Animation Creation", manager,
         [] { return chooseFromMenu(windows().animationManager, "menuBar", "&Other Areas", "animationCreationAction"); },
         creator, true},
        {"Manager: Other Areas > Segmorph", manager,
         [] { return chooseFromMenu(windows().animationManager, "menuBar", "&Other Areas", "segmorphAction"); }, inBetweens,
         false},
        {"Manager: Other Areas > Image Scrambler", manager,
         [] { return chooseFromMenu(windows().animationManager, "menuBar", "&Other Areas", "imageScramblerAction"); },
         window(&windows().scramblerWindow), false},
        {"Manager: Browser", manager, [] { return clickInWindow(windows().animationManager, "browserButton"); },
         window(&windows().imageBrowser), true},
        {"Manager: Creator", manager, [] { return clickInWindow(windows().animationManager, "creatorButton"); }, creator, true},
        {"frame creator: Other Areas > Image Browser", creator,
         [] { return chooseFromMenu(windows().frameCreator, "mainMenu", "Other Areas", "ImageBrowser1"); },
         window(&windows().imageBrowser), true},
        {"frame creator: Other Areas > Paint", creator,
         [] { return chooseFromMenu(windows().frameCreator, "mainMenu", "Other Areas", "Paint1"); }, frame, true},
        {"frame creator: Other Areas > Animated Gif Maker", creator,
         [] { return chooseFromMenu(windows().frameCreator, "mainMenu", "Other Areas", "AnimatedGifMaker1"); }, manager,
         true},
        {"in-between maker: Help > About", inBetweens,
         [] { return chooseFromMenu(windows().inBetweenMaker, "mainMenu", "&Help", "aboutAction"); },
         window(&windows().segmorphAboutBox), false},
        {"Animation Transfer tab: Preview", frame,
         [] { return clickInTab("animationTransferPage", "transferTab", "previewButton"); }, manager, false},
        {"Animation Transfer tab: send to Animation Creation", frame,
         [] { return clickInTab("animationTransferPage", "transferTab", "sendToCreationButton"); }, creator, false},
        {"Animation Methods tab: Animation Manager", frame,
         [] { return clickInTab("animationMethodsPage", "methodsTab", "animationManagerLink"); }, manager, false},
        {"Zoom tab: top-left corner", frame, [] { return clickInTab("zoomPage", "zoomTab", "topLeftButton"); },
         window(&windows().captureBox), false},
        {"Zoom tab: Script Writer", frame,
         [] {
             // Two clicks in order: && looks up and clicks scriptWriterButton only after the click
             // on captureToolsButton has succeeded.
             return clickInTab("zoomPage", "zoomTab", "captureToolsButton")
                    && clickOn(partControl("zoomTab", "scriptWriterButton"));
         },
         window(&windows().scriptWriter), false},
    };
    // The rows run in one test on the same windows, so each sets the visibility it needs and hides
    // both windows at the end. A failed ASSERT stops the remaining rows; a failed EXPECT lets them
    // run.
    for (const Opening& row : openings) {
        SCOPED_TRACE(row.command);
        QWidget* from = row.from();
        QWidget* opened = row.opened();
        // The target has to start hidden, or one left visible earlier would pass the check below
        // without the command doing anything.
        opened->hide();
        from->show();
        // Simulated clicks need a window that is really on screen, and show() alone does not wait
        // for that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(from));
        ASSERT_TRUE(row.give());
        EXPECT_TRUE(opened->isVisible());
        // Both pointers are used after the command, so closing must only hide a window, not delete
        // it. Rows with fromCloses false also check that the window did not vanish.
        EXPECT_EQ(from->isVisible(), !row.fromCloses);
        opened->hide();
        from->hide();
    }
}

} // namespace
