// Every window at its default size on a screen of 1280 x 800: no control cut
// off or covering a sibling, and the window wholly on the screen.
#include <QTest>

#include "testwindows.h"
#include "../app/appfixture.h"
#include "../app/framecontrol.h"
#include "app/main_window.h"
#include "browser/image_browser.h"
#include "pointclick.h"
#include "layoutfaults.h"
#include "paint/fade_worker.h"
#include "screenwindows.h"
#include "wholewindow.h"

using namespace screenwindows;

TEST_F(AppTest, EveryWindowShowsWholeAtItsDefaultSize)
{
    windows().mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));
    QStringList faults;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The fade worker is never shown; menus and tips are not windows of ours.
        if (window == windows().fadeWorker || window == windows().mainWindow || window->windowType() == Qt::Popup
            || window->windowType() == Qt::ToolTip || window->objectName().isEmpty())
            continue;
        window->show();
        settled(window);
        for (const QString& fault : layoutfaults::cutOff(window) + layoutfaults::unexplained(window)
                                        + scrolledAway(window) + offScreen(window))
            faults << window->objectName() + ": " + fault;
        window->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The main window at the smallest size the user can give it, once rolled up
// and down again: every tab and pane whole, and the window on the screen.
TEST_F(AppTest, TheMainWindowShowsEveryTabWholeAtItsSmallestSize)
{
    windows().mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));
    windows().mainWindow->rollUp();
    windows().mainWindow->rollDown();
    windows().mainWindow->resize(1, 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(windows().mainWindow->size(), windows().mainWindow->minimumSize());
    auto* tabs = frameControl<PageControl>("tabs");
    QStringList faults;
    for (int i = 0; i < tabs->count(); ++i) {
        ASSERT_TRUE(clickOn(frameControl(qPrintable(tabs->widget(i)->objectName() + QStringLiteral("Tab")))));
        QCoreApplication::processEvents();
        // A tab that shows the side panel finds its room kept.
        EXPECT_EQ(windows().mainWindow->size(), windows().mainWindow->minimumSize()) << tabs->tabText(i).toStdString();
        for (const QString& fault :
             layoutfaults::cutOff(windows().mainWindow) + offScreen(windows().mainWindow))
            faults << tabs->tabText(i) + ": " + fault;
    }

    // The extra clipboards, which float over the page as a palette does.
    ASSERT_TRUE(clickOn(frameControl("holdersButton")));
    QCoreApplication::processEvents();
    for (const QString& fault : layoutfaults::cutOff(windows().mainWindow))
        if (!fault.endsWith(QStringLiteral("pageTextSplitter and clipboardHolders cover each other")))
            faults << QStringLiteral("Extra Clipboards: ") + fault;
    // Every button of every tab and pane, shown or not.
    faults << layoutfaults::unexplained(windows().mainWindow);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The image browser at the smallest width it lets the user give it: its
// address row keeps every control on the one row, none cut off.
TEST_F(AppTest, TheImageBrowserShowsWholeAtItsSmallestSize)
{
    windows().mainWindow->show();
    windows().imageBrowser->show();
    ASSERT_TRUE(settled(windows().imageBrowser));
    windows().imageBrowser->resize(1, 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(windows().imageBrowser->size(), windows().imageBrowser->minimumSize());
    const QStringList faults = layoutfaults::cutOff(windows().imageBrowser);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    const QWidget* row = windows().imageBrowser->findChild<QWidget*>(QStringLiteral("AddressBar"));
    ASSERT_TRUE(row);
    const int middle = row->rect().center().y();
    for (const QWidget* control : layoutfaults::shownChildren(row))
        EXPECT_TRUE(control->geometry().top() <= middle && control->geometry().bottom() >= middle)
            << control->objectName().toStdString() << " is not on the row";
}
