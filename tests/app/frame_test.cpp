/*
 * Drives the main window through its tabs, menus, buttons and clipboard, and checks how its panes
 * and the other windows follow. Controls are found by object name, either on the frame or inside a
 * named part such as zoomTab, and the effect of a click, trigger or value change is often read
 * back from a different object. Several tests save a state first, act, and then show that what
 * ought to be left alone did not change. The search by name is also why the last test insists on
 * unique names.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

#include "testwindows.h"
#include "animation/frame_creator.h"
#include "animation/zoom_tab.h"
#include "app/about_box.h"
#include "app/clipboard_unavailable_dialog.h"
#include "app/main_window.h"
#include "appfixture.h"
#include "paint/page_area.h"
#include "partcontrol.h"
#include "browser/image_browser.h"
#include "controls/zoomimage.h"
#include "model/painttools.h"
#include "paint/tools_window.h"
#include "paint/image_fader.h"
#include "platform/codecs/picturereader.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/stayontop.h"
#include "platform/textfile.h"
#include "framecontrol.h"
#include "windowcontrol.h"

namespace {

// A separator has an empty text and would show up as an empty string, so the expected lists allow
// none.
QStringList captions(const QMenu* menu)
{
    QStringList list;
    for (const QAction* action : menu->actions())
        list << action->text();
    return list;
}

// Looks an item up by object name anywhere below the menu bar, so a changed caption does not break
// it. A name that is not there gives null.
QAction* toolsItem(const char* name)
{
    return frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QLatin1String(name));
}

// Sends the signal a real opening sends, without a popup on screen that would have to be closed
// again.
void openToolsMenu()
{
    emit frameControl<QMenuBar>("mainMenu")->findChild<QMenu*>(QStringLiteral("ToolsMenu"))->aboutToShow();
}

} // namespace

TEST_F(AppTest, TabChangeSetsSidePanelZoomViewToolCodeAndTextMenu)
{
    // One row for each tab, with the state expected once it is shown. The caption in name only
    // labels failures; the page is found by tab.
    const struct {
        const char* tab;
        const char* name;
        bool sidePanel;
        bool zoomview;
        bool textMenu;
    } cases[] = {
        {"zoomPage", "Zoom", true, true, false},
        {"paintPage", "Paint", true, false, false},
        {"animationTransferPage", "Animation Transfer", true, false, false},
        {"textPage", "Text", false, false, true},
        {"addonsPage", "Add ons", false, false, false},
        {"scramblePage", "Scramble", false, false, false},
        {"workgroupPage", "Workgroup", false, false, false},
        {"animationMethodsPage", "Animation Methods", false, false, false},
    };
    windows().mainWindow->show();
    for (const auto& c : cases) {
        // Back to 0 before each change, so a 31 can come only from the tab just shown. Otherwise
        // the code set in the Zoom row could still be there when the Paint row is checked.
        windows().toolsWindow->paintTools().setTool(0);
        showFrameTab(c.tab);
        EXPECT_EQ(!frameControl<QFrame>("sidePanel")->isHidden(), c.sidePanel) << c.name;
        EXPECT_EQ(frameControl<QAction>("sidePanelAction")->isChecked(), c.sidePanel) << c.name;
        EXPECT_EQ(windows().mainWindow->findChild<ZoomTab*>("zoomTab")->isViewing(), c.zoomview) << c.name;
        EXPECT_EQ(windows().toolsWindow->paintTools().tool(), c.zoomview ? 31 : 0) << c.name;
        EXPECT_EQ(frameControl<QMenu>("textMenu")->isEnabled(), c.textMenu) << c.name;
    }
}

TEST_F(AppTest, ZoomTabShowsThePageAroundItsCentreAndPaintLeavesIt)
{
    windows().mainWindow->show();
    auto* const zoom = partControl<QSpinBox>("zoomTab", "zoomSpin");
    auto* const view = partControl<TZoomImage>("zoomTab", "zoomView");
    auto* const centreX = partControl<QSpinBox>("zoomTab", "centreXSpin");
    auto* const centreY = partControl<QSpinBox>("zoomTab", "centreYSpin");
    zoom->setValue(200);
    showFrameTab("zoomPage");
    EXPECT_FALSE(partControl<QFrame>("zoomTab", "viewPanel")->isHidden());
    const QImage page = windows().pageArea->pageView()->bitmap();
    EXPECT_EQ(view->Bitmap(), page);
    EXPECT_EQ(centreX->value(), 222);
    EXPECT_EQ(centreY->value(), 160);
    EXPECT_EQ(view->XCenter(), 222);
    EXPECT_EQ(view->YCenter(), 160);
    EXPECT_EQ(view->zoomcode, 31);

    // The view holds the page already: a new zoom does not load it again.
    QImage changed = page.copy();
    // Painted on a copy, so page keeps the old picture. With the red one in the page area, a view
    // that reloaded on the zoom of 300 would differ from page.
    changed.fill(Qt::red);
    windows().pageArea->pageView()->setBitmap(changed);
    zoom->setValue(300);
    EXPECT_EQ(view->Bitmap(), page);
    windows().pageArea->pageView()->setBitmap(page);

    partControl<QSpinBox>("zoomTab", "stepSpin")->setValue(25);
    EXPECT_EQ(centreX->singleStep(), 25);
    EXPECT_EQ(partControl<QSpinBox>("zoomTab", "captureBoxTopSpin")->singleStep(), 25);

    // Leaving the tab undoes what entering it did: the code returns from 31 to 0, the picture is
    // released and the panel hides.
    showFrameTab("paintPage");
    EXPECT_FALSE(windows().mainWindow->findChild<ZoomTab*>("zoomTab")->isViewing());
    EXPECT_EQ(view->zoomcode, 0);
    EXPECT_TRUE(view->Bitmap().isNull());
    EXPECT_TRUE(partControl<QFrame>("zoomTab", "viewPanel")->isHidden());
}

TEST_F(AppTest, ZoomOffReturnsToThePaintTab)
{
    windows().mainWindow->show();
    showFrameTab("zoomPage");
    // Stopping the view is only half of it: the current tab has to change too, from zoomPage to
    // paintPage.
    partControl<QToolButton>("zoomTab", "zoomOffButton")->click();
    EXPECT_EQ(currentFrameTab(), frameControl("paintPage"));
    EXPECT_FALSE(windows().mainWindow->findChild<ZoomTab*>("zoomTab")->isViewing());
    EXPECT_TRUE(partControl<QFrame>("zoomTab", "viewPanel")->isHidden());
}

TEST_F(AppTest, MainMenuHasEveryCaptionInOrder)
{
    // Texts are compared letter for letter, with ampersands, leading spaces and trailing dots, and
    // in order. A menu item that is added, moved or reworded has to be entered here too.
    const QList<std::pair<QString, QStringList>> expected = {
        {"&File",
         {"&New Image Page", "&Open Image File ...", "&Browse Images", "&Save Image", "Save Image &As...",
          "&Load Bitmap Palette", "&JPEG Options", "&Print Options", "P&references", "E&xit"}},
        {"&Edit",
         {"&Undo", "&Redo", " Extra Clipboard &Holders", "Cu&t", "&Copy", "&Paste", "&Ghost Paste",
          "Disable/Enable Text Blending", "P&aste To File", "Paste &From File", "Paste as &New Page",
          "Capture &Box"}},
        {"&Image", {"&Resize Image", "Resize &Canvas", "&Flip vertical", "&Mirror horizontal", "Rotate 90 Degrees"}},
        {"&Tools",
         {"Upper Toolba&r", "Inner &Toolbars", "Inner &Colorbar", "&Side Panel", "T&ext Panel", "Text &Editor",
          "Tool &Palette", "&Image Editor", "&Save Configuration"}},
        {"Text",
         {"&Wordwrap", "&Font Color", "F&ont Type", "Copy &Text to Clipboard", "Paste Text Fro&m Clipboard",
          "&Copy to Paint", "&Save Text FIle", "Ope&n Text File", "&Print Text"}},
        {"&Other Areas",
         {"&Animation Manager - Previews", "&Image Browser", "&Animation Creation", "&Segmorph",
          "&Image Scrambler", "Usenet News"}},
        {"Making Movies", {"Example Movie Script", "&Movies on the WWW", "&Creating Animation"}},
        {"&Add ons", {"Utility &1", "Utility &2", "Utility &3", "Utility &4"}},
        {"&Help", {"&Help Text", "&On-line Manual", "&Support Services Website", "&About"}},
        {"&Window", {"&Roll Up", "Roll &Down", "&Free the clipboard...", "&None Stay on Top"}},
    };
    const QList<QAction*> menus = frameControl<QMenuBar>("mainMenu")->actions();
    // Stops the test on a different count, since the loop uses the menu's index on expected and
    // could run past its end.
    ASSERT_EQ(menus.size(), expected.size());
    for (int i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i]->text(), expected[i].first);
        EXPECT_EQ(captions(menus[i]->menu()), expected[i].second) << expected[i].first.toStdString();
    }
}

TEST_F(AppTest, ToolsMenuMarksFollowThePanesAndAreSaved)
{
    windows().mainWindow->show();
    windows().toolsWindow->show();
    // Closed outside the menu, so the mark cannot follow from the item's own trigger; it has to
    // match the window's state once the menu opens.
    windows().toolsWindow->close(); // its own close box
    openToolsMenu();
    EXPECT_FALSE(toolsItem("toolPaletteAction")->isChecked());
    EXPECT_TRUE(toolsItem("upperToolbarAction")->isChecked());

    toolsItem("upperToolbarAction")->trigger();
    EXPECT_TRUE(frameControl<QFrame>("pageToolBar")->isHidden());
    // The button is checked when the text area is hidden, so hiding the pane by the menu has to
    // press the button as well.
    toolsItem("textEditorAction")->trigger();
    EXPECT_TRUE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("richTextPane"))->isHidden());
    EXPECT_TRUE(frameControl<QToolButton>("toggleTextAreaButton")->isChecked());
    toolsItem("imageEditorAction")->trigger();
    EXPECT_TRUE(windows().pageArea->isHidden());
    EXPECT_TRUE(frameControl<QFrame>("innerToolBar")->isHidden());
    toolsItem("toolPaletteAction")->trigger();
    EXPECT_TRUE(windows().toolsWindow->isVisible());

    toolsItem("SaveConfiguration1")->trigger();
    const auto lines = platform::readLines(folder.file("bin/tools.cfg"));
    ASSERT_TRUE(lines);
    // The eight values are compared in order, one to a line, and reflect the switches made above;
    // the same values in another order would fail.
    EXPECT_EQ(*lines, QStringList({"true", "false", "false", "true", "false", "true", "false", "false"}));
}

TEST_F(AppTest, TextAreaButtonsToggleAndResizeTheTextArea)
{
    windows().mainWindow->show();
    frameControl<QToolButton>("toggleTextAreaButton")->click();
    EXPECT_TRUE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("richTextPane"))->isHidden());
    EXPECT_TRUE(frameControl<QToolButton>("toggleTextAreaButton")->isChecked());
    frameControl<QToolButton>("toggleTextAreaButton")->click();
    EXPECT_FALSE(windows().mainWindow->findChild<QWidget*>(QStringLiteral("richTextPane"))->isHidden());
    EXPECT_FALSE(frameControl<QToolButton>("toggleTextAreaButton")->isChecked());

    showFrameTab("paintPage");
    // Leaves enough height for the text area to grow beyond 98 on the second click; the short wait
    // lets the new layout settle first.
    windows().mainWindow->resize(800, 900);
    testenv::waitUntil([] { return false; }, 50);
    frameControl<QToolButton>("textAreaHeightButton")->click();
    EXPECT_EQ(windows().mainWindow->findChild<QWidget*>(QStringLiteral("richTextPane"))->height(), 98);
    frameControl<QToolButton>("textAreaHeightButton")->click();
    EXPECT_GT(windows().mainWindow->findChild<QWidget*>(QStringLiteral("richTextPane"))->height(), 98);
}

TEST_F(AppTest, RollUpEndsAt84AndRollDownReachesFortyAboveTheBottom)
{
    windows().mainWindow->show();
    windows().mainWindow->rollUp();
    EXPECT_EQ(windows().mainWindow->frameGeometry().height(), 84);
    // A second roll-up starts from a window already at 84 and must not shrink it further.
    windows().mainWindow->rollUp();
    EXPECT_EQ(windows().mainWindow->frameGeometry().height(), 84);
    windows().mainWindow->rollDown();
    // QRect::bottom() is one less than top plus height, hence the 1. On a screen 1080 high the
    // lower edge has to be at 1040.
    EXPECT_EQ(windows().mainWindow->frameGeometry().bottom() + 1, platform::screenSize().height() - 40);
}

TEST_F(AppTest, CreateAnimationHandsThePageAndItsSeriesToTheFrameCreator)
{
    windows().pageArea->pageView()->bitmap().fill(qRgb(10, 20, 30));
    // Remembered because the first press has no file to go by, so the folder must stay as it was
    // and the series stay empty.
    const QString startFolder = control<QLineEdit>(windows().frameCreator, "folderEdit")->text();
    frameControl<QToolButton>("createAnimationButton")->click(); // caption TEMP.BMP: no such file
    EXPECT_EQ(windows().frameCreator->picture(), windows().pageArea->pageView()->bitmap());
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "folderEdit")->text(), startFolder);
    EXPECT_TRUE(control<QLineEdit>(windows().frameCreator, "seriesNameEdit")->text().isEmpty());
    EXPECT_TRUE(windows().frameCreator->isVisible());

    const QString frame = folder.file("Bfly012.bmp");
    // An empty file is enough: the path only has to exist. The temporary QFile closes it at the
    // end of the statement.
    ASSERT_TRUE(QFile(frame).open(QIODevice::WriteOnly));
    windows().pageArea->setPageName(frame);
    frameControl<QToolButton>("createAnimationButton")->click();
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "folderEdit")->text(), folder.path());
    // Both the extension and the frame number go: Bfly012.bmp gives Bfly.
    EXPECT_EQ(control<QLineEdit>(windows().frameCreator, "seriesNameEdit")->text(), "Bfly");

    // This way in passes the full path on to the label, not just the folder and series.
    windows().mainWindow->openAnimationCreation();
    EXPECT_EQ(control<QLabel>(windows().frameCreator, "handedPathLabel")->text(), frame);
}

TEST_F(AppTest, PasteToFileWritesTheClipboardOrSaysItIsEmpty)
{
    // Emptied first, since the clipboard is shared by the whole program and may hold something
    // from an earlier test.
    QApplication::clipboard()->clear();
    frameControl<QToolButton>("pasteToFileButton")->click();
    EXPECT_TRUE(windows().clipboardUnavailableDialog->isVisible());
    EXPECT_EQ(control<QLabel>(windows().clipboardUnavailableDialog, "messageLabel")->text(), "Clipboard Not Available or Empty");
    EXPECT_EQ(platform::ui::primedFileDialogCount(), 0);

    QImage clip(7, 5, QImage::Format_RGB32);
    clip.fill(qRgb(200, 100, 50));
    QApplication::clipboard()->setImage(clip);
    const QString target = folder.file("clip.bmp");
    const QImage page = windows().pageArea->pageView()->bitmap();
    const QImage browsed = control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap();
    // The number picks the file type: 1 goes with the bitmap here, 3 with the GIF below.
    platform::ui::primeFileDialog(target, 1);
    frameControl<QToolButton>("pasteToFileButton")->click();
    // QImage's == also compares the format, and reading a file may give a different one, so the
    // picture is converted before the comparison.
    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), clip);
    EXPECT_EQ(windows().pageArea->clipView()->bitmap(), clip);
    // The file is written from the clipboard's picture itself, not handed
    // over through the browser's picture.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), browsed);
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), page);

    // The GIF type writes a GIF.
    platform::ui::primeFileDialog(folder.file("clip2.gif"), 3);
    frameControl<QToolButton>("pasteToFileButton")->click();
    const platform::PictureFile gif = platform::readPicture(folder.file("clip2.gif"));
    ASSERT_TRUE(gif.ok());
    EXPECT_TRUE(gif.isGif);
    // A single colour fits a GIF palette, so the picture can come back exactly as it was.
    EXPECT_EQ(gif.gif.picture(), clip);
}

TEST_F(AppTest, NoneStayOnTopDropsTheToolsWindowUntilItIsActivated)
{
    windows().mainWindow->show();
    windows().toolsWindow->show();
    // Staying on top is read from the transient parent of the native window. windowHandle() is
    // null until that native window exists, which is why both windows are shown first.
    ASSERT_EQ(windows().toolsWindow->windowHandle()->transientParent(), windows().mainWindow->windowHandle());
    windows().mainWindow->findChild<QAction*>(QStringLiteral("NoneStayOnTop1"))->trigger();
    EXPECT_EQ(windows().toolsWindow->windowHandle()->transientParent(), nullptr);
    // Sent straight to the window, so the result does not hang on the window system really giving
    // it the focus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(windows().toolsWindow, &activate);
    EXPECT_EQ(windows().toolsWindow->windowHandle()->transientParent(), windows().mainWindow->windowHandle());
}

TEST_F(AppTest, StayOnTopWindowsShowOffTheMenusAndToolBar)
{
    windows().mainWindow->show();
    const QWidget* menu = frameControl<QMenuBar>("mainMenu");
    const QWidget* toolBar = frameControl<QFrame>("pageToolBar");
    // Both rectangles are in global coordinates, as frameGeometry() of a top-level window is, so
    // they can be tested against each other.
    const QRect bar(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    const QRect tools(toolBar->mapToGlobal(QPoint(0, 0)), toolBar->size());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : std::initializer_list<QWidget*>{windows().toolsWindow, windows().imageFader}) {
        window->show(); // from now on its frame is known
        window->hide();
        // Puts the window's corner on the menu bar, 120 from its right end, so showing it has to
        // shift it clear.
        window->move(bar.right() - 120, bar.top());
        window->show();
        EXPECT_FALSE(window->frameGeometry().intersects(bar)) << window->objectName().toStdString();
        EXPECT_FALSE(window->frameGeometry().intersects(tools)) << window->objectName().toStdString();
        // The shift away from the bars must not push any part of the frame off the screen.
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->objectName().toStdString();
        window->hide();
    }
    // Elsewhere a window shows where it was put.
    const QPoint place(bar.left(), tools.bottom() + 40);
    // A point 40 below the tool bar is clear of both bars, so no shift is wanted and pos() has to
    // equal place exactly.
    windows().toolsWindow->move(place);
    windows().toolsWindow->show();
    EXPECT_EQ(windows().toolsWindow->pos(), place);
    windows().toolsWindow->hide();
}

// The picture table and everything that drives the window find a control by
// its name alone, so two parts must never give one name to two controls.
TEST_F(AppTest, EveryNamedControlOfTheMainWindowHasANameOfItsOwn)
{
    // Climbs from an action or other non-widget to the nearest widget above it. A dialog owned by
    // the main window is its own window(), so its controls, though found by findChildren, are left
    // out.
    const auto inMainWindow = [](const QObject* object) {
        while (object && !object->isWidgetType())
            object = object->parent();
        return object && static_cast<const QWidget*>(object)->window() == windows().mainWindow;
    };
    QMap<QString, int> uses;
    for (const QObject* child : windows().mainWindow->findChildren<QObject*>()) {
        const QString name = child->objectName();
        const bool control = child->isWidgetType() || qobject_cast<const QAction*>(child);
        // Qt names the insides of its own widgets alike, and so do our
        // arrow pairs: those are found through the control that owns them.
        const QObject* owner = child->parent();
        // inherits() compares class names given as text, so renaming an arrow class means changing
        // it here too.
        const bool inside = name.startsWith(QLatin1String("qt_")) || owner->inherits("UpDown") ||
                            owner->inherits("platform::SpinButton");
        if (control && !name.isEmpty() && !inside && inMainWindow(child))
            ++uses[name];
    }
    // Collects the clashes first, so one failure lists them all at once.
    QStringList shared;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (it.value() > 1)
            shared << it.key();
    EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char(' ')).toStdString();
}
