// The windows that stay above the main window, on an X server with a window
// manager: they stay above it for the whole session, also once the Workgroup
// tab's web view has been shown in it.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <set>

#include "testwindows.h"
#include "../../app/appfixture.h"
#include "../../app/framecontrol.h"
#include "animation/frame_creator.h"
#include "animation/media_player_window.h"
#include "animation/movie_window.h"
#include "animation/preview_window.h"
#include "app/information_dialog.h"
#include "app/main_window.h"
#include "app/resize_dialog.h"
#include "browser/capture_box_controls.h"
#include "browser/paste_positioner.h"
#include "paint/capture_box.h"
#include "paint/color_tint_window.h"
#include "paint/gradient_stretch_window.h"
#include "paint/image_fader.h"
#include "paint/morf_shapes_window.h"
#include "paint/polygon_options_window.h"
#include "paint/segmorph_about_box.h"
#include "paint/tools_window.h"
#include "platform/screenplace.h"
#include "platform/webview.h"
#include "pointclick.h"
#include "screenwindows.h"

namespace {

// One row of the table that both tests below go through: the first compares its windows with those
// the platform layer marks as staying on top, the second shows each one and checks its tie to the
// main window. A window marked without a row here fails the first test, so the second cannot
// quietly pass it over.
struct StayOnTop {
    const char* name;
    // Asked for at each call, so a row holds no pointer of its own.
    std::function<QWidget*()> window;
};

std::vector<StayOnTop> stayOnTopWindows()
{
    // The casts to QWidget need each window's full type, hence the header included for each.
    return {
        {"Tools", [] { return static_cast<QWidget*>(windows().toolsWindow); }},
        {"Morf Shapes", [] { return static_cast<QWidget*>(windows().morfShapesWindow); }},
        {"Resize", [] { return static_cast<QWidget*>(windows().resizeDialog); }},
        {"Options", [] { return static_cast<QWidget*>(windows().polygonOptions); }},
        {"Image Fader", [] { return static_cast<QWidget*>(windows().imageFader); }},
        {"Capture Box", [] { return static_cast<QWidget*>(windows().captureBox); }},
        {"colour tint", [] { return static_cast<QWidget*>(windows().colorTint); }},
        {"gradient stretch", [] { return static_cast<QWidget*>(windows().gradientStretch); }},
        {"Preview", [] { return static_cast<QWidget*>(windows().previewWindow); }},
        {"INFORMATION", [] { return static_cast<QWidget*>(windows().informationDialog); }},
        {"Mediaplayer", [] { return static_cast<QWidget*>(windows().mediaPlayerWindow); }},
        {"Movie display", [] { return static_cast<QWidget*>(windows().movieWindow); }},
        {"Paste positioner", [] { return static_cast<QWidget*>(windows().pastePositioner); }},
        {"Capture Box Controls", [] { return static_cast<QWidget*>(windows().captureBoxControls); }},
        {"Segmorph about box", [] { return static_cast<QWidget*>(windows().segmorphAboutBox); }},
        {"frame creator", [] { return static_cast<QWidget*>(windows().frameCreator); }},
    };
}

} // namespace

TEST_F(AppTest, TheTableHoldsEveryWindowThatStaysOnTop)
{
    // Sets, as the order of the top-level widgets does not matter. Compared whole, they differ
    // both for a marked window without a row and for a row whose window is not marked; a row given
    // twice would go unnoticed.
    std::set<QWidget*> marked, listed;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (platform::staysOnTop(window))
            marked.insert(window);
    for (const StayOnTop& row : stayOnTopWindows())
        listed.insert(row.window());
    EXPECT_EQ(marked, listed);
}

// Showing the web view must not give the main window a new native window: a
// window kept above the old one would be left below the new one.
TEST_F(AppTest, WindowsOnTopStayAboveTheMainWindowOnceTheWorkgroupTabHasShown)
{
    windows().mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));
    ASSERT_TRUE(clickMenu(windows().mainWindow->menuBar(), menuTitle(windows().mainWindow->menuBar(), QStringLiteral("&Tools")),
                          windows().mainWindow->findChild<QAction*>(QStringLiteral("toolPaletteAction"))));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().toolsWindow));
    const std::vector<StayOnTop> table = stayOnTopWindows();
    std::vector<WId> ids;
    // The ids are kept in the order of the rows: ids[i] belongs to table[i] in the checks at the
    // end.
    for (const StayOnTop& row : table) {
        row.window()->show();
        ids.push_back(row.window()->winId());
    }
    // Taken before the web view is first shown; read later, it would only be compared with itself.
    const WId mainId = windows().mainWindow->winId();

    // The tab shown, and a page in its browser: the engine makes its view's
    // drawing surface for the first page it shows.
    ASSERT_TRUE(clickOn(frameControl<QWidget>("workgroupPageTab")));
    auto* web = frameControl<QWidget>("workgroupPage")->findChild<platform::WebView*>();
    ASSERT_TRUE(web && web->isVisible());
    // The spy records only what is emitted after it is made, so it has to stand before the click
    // that starts the loading.
    QSignalSpy shown(web, &platform::WebView::navigateComplete);
    ASSERT_TRUE(clickOn(frameControl<QWidget>("exampleSiteButton")));
    // Up to a minute for the page; the wait ends as soon as the signal comes.
    ASSERT_TRUE(shown.wait(60000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));

    // A new id would mean that the native window was made anew.
    EXPECT_EQ(windows().mainWindow->winId(), mainId);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        QWidget* window = table[i].window();
        ASSERT_TRUE(window->windowHandle());
        // The transient parent is what a window manager goes by to keep one window above another,
        // so it must still be the main window's present handle.
        EXPECT_EQ(window->windowHandle()->transientParent(), windows().mainWindow->windowHandle());
        EXPECT_EQ(window->winId(), ids[i]);
        window->hide();
    }
}
