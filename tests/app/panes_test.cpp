/*
 * Checks the state of the windows around their first showing: which panes bin/tools.cfg shows or
 * hides, when the palette timer runs, and which pictures the in-between maker begins with. The
 * windows already exist when a test body starts, and the pane file takes effect when the main
 * window is shown. A test must therefore write the file before it calls show().
 */
#include <QCheckBox>
#include <QFrame>
#include <QScrollArea>
#include <QTimer>

#include "testwindows.h"
#include "animation/in_between_maker.h"
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "appfixture.h"
#include "paint/page_area.h"
#include "paint/tools_window.h"
#include "platform/imagecontrol.h"
#include "platform/textfile.h"
#include "framecontrol.h"
#include "windowcontrol.h"

TEST_F(AppTest, FirstShowAppliesThePaneFile)
{
    // Lines one and five are true, matching the tools window and the side panel. The six false
    // lines match the six panes expected to be hidden.
    ASSERT_TRUE(platform::writeLines(folder.file("bin/tools.cfg"),
                                     {"true", "false", "false", "false", "true", "false", "false", "false"}));
    windows().mainWindow->show();
    EXPECT_TRUE(windows().toolsWindow->isVisible());
    // isHidden() reports the widget's own state, whereas isVisible() would also be false just
    // because a parent is hidden.
    EXPECT_TRUE(frameControl<QFrame>("pageToolBar")->isHidden());
    EXPECT_TRUE(frameControl<QFrame>("innerToolBar")->isHidden());
    EXPECT_TRUE(windows().mainWindow->findChild<QWidget*>("colorBar")->isHidden());
    EXPECT_FALSE(frameControl<QFrame>("sidePanel")->isHidden());
    EXPECT_TRUE(frameControl<QFrame>("textPanel")->isHidden());
    EXPECT_TRUE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("richTextPane"))->isHidden());
    EXPECT_TRUE(windows().pageArea->isHidden());
}

TEST_F(AppTest, AShortPaneFileSetsOnlyThePanesItNames)
{
    // These two lines reach the tools window and the page tool bar. The inner tool bar and the
    // rich text pane have no line here and stay shown.
    ASSERT_TRUE(platform::writeLines(folder.file("bin/tools.cfg"), {"false", "false"}));
    windows().mainWindow->show();
    EXPECT_FALSE(windows().toolsWindow->isVisible());
    EXPECT_TRUE(frameControl<QFrame>("pageToolBar")->isHidden());
    EXPECT_FALSE(frameControl<QFrame>("innerToolBar")->isHidden());
    EXPECT_FALSE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("richTextPane"))->isHidden());
}

TEST_F(AppTest, PaletteTimerRunsExactlyWhileLowColourIsTicked)
{
    EXPECT_FALSE(frameControl<QTimer>("paletteTimer")->isActive());
    EXPECT_EQ(frameControl<QTimer>("paletteTimer")->interval(), 1000);
    // setChecked() does not emit clicked(), so the test calls followLowColour() itself to bring
    // the timer in line with the box.
    control<QCheckBox>(windows().preferencesWindow, "lowColourCheck")->setChecked(true);
    windows().preferencesWindow->followLowColour();
    EXPECT_TRUE(frameControl<QTimer>("paletteTimer")->isActive());
    control<QCheckBox>(windows().preferencesWindow, "lowColourCheck")->setChecked(false);
    windows().preferencesWindow->followLowColour();
    EXPECT_FALSE(frameControl<QTimer>("paletteTimer")->isActive());
}

TEST_F(AppTest, InBetweenMakerStartsWithTheStartPictures)
{
    EXPECT_EQ(windows().inBetweenMaker->pos(), QPoint(5, 5));
    // QImage comparison also looks at the pixel format, so the file's picture is converted to
    // RGB32 first.
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "fromImage")->bitmap(), QImage(folder.file("ps.bmp")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "fromThumbnail")->bitmap(), control<platform::ImageControl>(windows().inBetweenMaker, "fromImage")->bitmap());
    EXPECT_EQ(control<platform::ImageControl>(windows().inBetweenMaker, "intoThumbnail")->bitmap(),
              QImage(folder.file("ps2.bmp")).convertToFormat(QImage::Format_RGB32));
}
