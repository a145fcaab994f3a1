/*
 * Checks that tool buttons and menu items carry a picture unless listed as exceptions, that the
 * tools window copes without an icon theme, and that a hint shows over an inactive window. The
 * helpers walk the child buttons or actions of an area and return the names of those lacking a
 * picture, so a failure prints the culprits and not a bare count. The tests work on the live
 * windows reached through windows(), and one of them puts a new tools window in place there.
 */
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "testwindows.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "paint/tools_window.h"
#include "framecontrol.h"

namespace {

// Buttons whose caption says it best: pen widths, page numbers, the window
// size, help, the spray variants, the panels' way back and the clip's angles.
const QSet<QString> kCaptionButtons = {"1",      "2",       "3",     "5",   "20",    "30", "640", "?",   "Back", "OK",
                                       "Normal", "Mixing ", "Plain", "Mix", "Fancy", "45", "90",  "180", "270"};
// Menu items without a common picture; items with a check mark show the mark.
const QSet<QString> kPlainItems = {"TextBlending1", "utility1Action", "utility2Action", "utility3Action", "utility4Action"};

bool showsPicture(const QIcon& icon)
{
    // An icon made from a file that cannot be loaded is not null yet gives no pixmap, so a 16 x 16
    // rendering is asked for as well.
    return !icon.isNull() && !icon.pixmap(16, 16).isNull();
}

// Captions are compared letter for letter, so "Mixing " passes only with its trailing space. The
// hint is reported beside the object name, which may be empty.
QStringList buttonsWithoutPicture(const QWidget* area)
{
    QStringList missing;
    for (const QToolButton* button : area->findChildren<QToolButton*>())
        if (!kCaptionButtons.contains(button->text()) && !showsPicture(button->icon()))
            missing << button->objectName() + " '" + button->toolTip() + "'";
    return missing;
}

QStringList itemsWithoutPicture(const QMenuBar* bar)
{
    QStringList missing;
    for (const QAction* action : bar->findChildren<QAction*>()) {
        // An item that opens a submenu, a separator or a checkable item needs no picture. An
        // action without an object name is passed over too, as the report could not name it.
        if (action->menu() || action->isSeparator() || action->isCheckable()
            || kPlainItems.contains(action->objectName()) || action->objectName().isEmpty())
            continue;
        if (!showsPicture(action->icon()))
            missing << action->objectName();
    }
    return missing;
}

// The hint must match exactly and the first match wins; null when no button has it.
QToolButton* buttonWithHint(const QWidget* window, const QString& hint)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->toolTip() == hint)
            return button;
    return nullptr;
}

} // namespace

TEST_F(AppTest, ButtonsAndMenuItemsWithACommonMeaningShowAPicture)
{
    // The tools window is a window of its own, so it is passed directly, while the frame's parts
    // go through frameControl. The lists are joined so that one failure names everything missing.
    const QStringList missing = buttonsWithoutPicture(frameControl<QFrame>("pageToolBar"))
                                + buttonsWithoutPicture(frameControl<QFrame>("sidePanelColumn"))
                                + buttonsWithoutPicture(frameControl<QFrame>("innerToolBar"))
                                + buttonsWithoutPicture(windows().toolsWindow)
                                + itemsWithoutPicture(frameControl<QMenuBar>("mainMenu"));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();

    // The picture stands in for the caption; the hint stays.
    const QToolButton* save = windows().mainWindow->findChild<QToolButton*>("saveBitmapButton");
    EXPECT_EQ(save->toolTip(), "Save -  bitmap");
    EXPECT_EQ(save->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(AppTest, WithoutTheIconThemeTheToolsShowTheProgramsOwnPicturesOrTheirCaptions)
{
    // Nothing makes this folder, so no theme is found. The path must change before the tools
    // window is built again, so that the new buttons choose their pictures without a theme.
    QIcon::setThemeSearchPaths({folder.file("no themes here")});
    // The reference is taken through the old window but used after its deletion, so the tools must
    // outlive the window.
    PaintTools& tools = windows().toolsWindow->paintTools();
    delete windows().toolsWindow;
    windows().toolsWindow = new ToolsWindow(tools, *windows().mainFrame, *windows().pageArea, windows().frameCreator, windows().gradientStretch, windows().captureBox);

    EXPECT_TRUE(showsPicture(buttonWithHint(windows().toolsWindow, "Rectangle")->icon()));
    // The two fallbacks: Rectangle still has a picture, while the eraser has none and shows its
    // caption.
    const QToolButton* eraser = buttonWithHint(windows().toolsWindow, "Eraser");
    EXPECT_TRUE(eraser->icon().isNull());
    EXPECT_EQ(eraser->text(), "Er");
}

TEST_F(AppTest, ToolHintShowsOnHoverWhileTheToolsWindowIsInactive)
{
    windows().mainWindow->show();
    windows().toolsWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().toolsWindow));
    // Qt by default shows hints only in the active window, so the tools window must be proven
    // inactive first, or the hint would prove nothing.
    QApplication::setActiveWindow(windows().mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows().mainWindow));
    ASSERT_FALSE(windows().toolsWindow->isActiveWindow());

    const QToolButton* pencil = buttonWithHint(windows().toolsWindow, "Pencil");
    // The moves are sent to the window, so the button's centre is converted to the window's
    // coordinates.
    const QPoint over = pencil->mapTo(windows().toolsWindow, pencil->rect().center());
    // Moves through the window, as the pointer's do; a second one so that the
    // pointer really moves.
    QTest::mouseMove(windows().toolsWindow->windowHandle(), over - QPoint(2, 2));
    QTest::mouseMove(windows().toolsWindow->windowHandle(), over);
    // A hint appears only after a delay, hence the polling for up to five seconds.
    ASSERT_TRUE(testenv::waitUntil([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), "Pencil");
    // The hint belongs to the whole application, so it is taken down before another test can find
    // it.
    QToolTip::hideText();
}
