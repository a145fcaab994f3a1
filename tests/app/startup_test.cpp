/*
 * Starts the program in a scratch folder and checks what stands afterwards: the windows with their
 * class, caption, layer and parent, the main window's first state and place, and the defaults kept
 * when settings files can't be read. Tests on the AppTest fixture find the windows already made.
 * The others start from a folder of their own, make the windows through createWindows() or through
 * startProgram() followed by showProgram(), and must hide the main window and destroy the set
 * themselves, as windows() is shared by the whole process.
 */
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>

#include "testwindows.h"
#include "animation/animation_manager.h"
#include "animation/movie_window.h"
#include "animation/preview_window.h"
#include "animation/script_writer.h"
#include "animation/media_player_window.h"
#include "animation/frame_creator.h"
#include "animation/in_between_maker.h"
#include "app/about_box.h"
#include "app/clipboard_unavailable_dialog.h"
#include "app/folder_chooser.h"
#include "app/jpeg_quality_dialog.h"
#include "app/link_finder.h"
#include "app/mainwindowplacement.h"
#include "app/information_dialog.h"
#include "app/new_image_size_dialog.h"
#include "app/main_window.h"
#include "app/programstart.h"
#include "app/preferences_window.h"
#include "app/print_previewer.h"
#include "app/resize_dialog.h"
#include "browser/paste_positioner.h"
#include "browser/capture_box_controls.h"
#include "browser/group_rename_dialog.h"
#include "browser/image_browser.h"
#include "browser/database_structure_dialog.h"
#include "paint/page_area.h"
#include "paint/segmorph_about_box.h"
#include "paint/capture_box.h"
#include "paint/color_bar.h"
#include "paint/color_tint_window.h"
#include "model/painttools.h"
#include "paint/tools_window.h"
#include "paint/fade_worker.h"
#include "paint/gradient_stretch_window.h"
#include "paint/morf_shapes_window.h"
#include "paint/polygon_options_window.h"
#include "paint/selected_colors_window.h"
#include "paint/clip_rotation_window.h"
#include "paint/image_fader.h"
#include "scrambler/open_scrambled_dialog.h"
#include "scrambler/save_scrambled_dialog.h"
#include "scrambler/scrambler_window.h"
#include "text/font_tags_dialog.h"
#include "appfixture.h"
#include "platform/screenplace.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/richtext/richedit.h"
#include "nonregularfiles.h"
#include "framecontrol.h"
#include "layoutfaults.h"
#include "pointclick.h"
#include "windowcontrol.h"

namespace {

// What one window should be at start. The window is given as a function, so its pointer is read
// when the row is checked and not when the table is built.
struct WindowRow {
    QWidget* (*window)();
    const char* className;
    const char* caption;
    bool staysOnTop;
};

// A macro because the class name is needed as text, through #cls. The cast compiles only where the
// window's class is fully known, so a new row needs that class's header above.
#define ROW(global, cls, caption, top) {[] { return static_cast<QWidget*>(global); }, #cls, caption, top}

} // namespace

TEST_F(AppTest, StartUpCreatesEveryWindowHiddenWithItsClassCaptionAndLayer)
{
    const WindowRow table[] = {
        ROW(windows().mainWindow, MainWindow, "TEMP.BMP", false),
        ROW(windows().folderChooser, FolderChooser, "Choose a folder", false),
        ROW(windows().toolsWindow, ToolsWindow, "Tools", true),
        ROW(windows().imageBrowser, ImageBrowser, "Image Browser", false),
        ROW(windows().morfShapesWindow, MorfShapesWindow, "Morf Shapes", true),
        ROW(windows().resizeDialog, ResizeDialog, "Resize", true),
        ROW(windows().aboutBox, AboutBox, "About Quillmoor", false),
        ROW(windows().polygonOptions, PolygonOptionsWindow, "Options", true),
        ROW(windows().imageFader, ImageFader, "Image Fader and Transitioner", true),
        ROW(windows().jpegQualityDialog, JpegQualityDialog, "Jpeg Save Image Quality Options", false),
        ROW(windows().printPreviewer, PrintPreviewer, "Print Previewer", false),
        ROW(windows().captureBox, CaptureBox, "Capture Box", true),
        ROW(windows().fadeWorker, FadeWorker, "", false),
        ROW(windows().scramblerWindow, ScramblerWindow, "Tessaloom image scrambler", false),
        ROW(windows().saveScrambledDialog, SaveScrambledDialog, "Save Image in Scrambled Form", false),
        ROW(windows().openScrambledDialog, OpenScrambledDialog, "Open Scrambled Image", false),
        ROW(windows().scriptWriter, ScriptWriter,
            "Script Writer - Position Foreground Images on a background set", false),
        ROW(windows().fontTagsDialog, FontTagsDialog, "Add Font Tags", false),
        ROW(windows().gradientStretch, GradientStretchWindow, "Use a stretch of gradient color ", true),
        ROW(windows().colorTint, ColorTintWindow, "Color Tint", true),
        ROW(windows().newImageSizeDialog, NewImageSizeDialog, "New Image Size", false),
        ROW(windows().selectedColors, SelectedColorsWindow, "Selected Colors", false),
        ROW(windows().linkFinder, LinkFinder, "Finding Link. Press OK to begin...", false),
        ROW(windows().previewWindow, PreviewWindow, "Preview", true),
        ROW(windows().informationDialog, InformationDialog, "INFORMATION", true),
        ROW(windows().animationManager, AnimationManager, "Animation Manager", false),
        ROW(windows().clipboardUnavailableDialog, ClipboardUnavailableDialog, "Clipboard unavailable", false),
        ROW(windows().preferencesWindow, PreferencesWindow, "Preferences", false),
        ROW(windows().mediaPlayerWindow, MediaPlayerWindow, "Mediaplayer 1", true),
        ROW(windows().movieWindow, MovieWindow, "Movie display", true),
        ROW(windows().pastePositioner, PastePositioner, "Paste positioner", true),
        ROW(windows().clipRotation, ClipRotationWindow, "Rotate image", false),
        ROW(windows().captureBoxControls, CaptureBoxControls, "Capture Box Controls", true),
        ROW(windows().databaseStructureDialog, DatabaseStructureDialog, "Image Database Structure", false),
        ROW(windows().groupRenameDialog, GroupRenameDialog, "File Group File Rename", false),
        ROW(windows().inBetweenMaker, InBetweenMaker, "Segmorph: Add Frames Between Two Segments", false),
        ROW(windows().segmorphAboutBox, SegmorphAboutBox, "Segmorph", true),
        ROW(windows().frameCreator, FrameCreator,
            "Use Cursor box or polygon to move parts of the image to make animation frames.", true),
    };
    // Guards the table's length: whoever adds or drops a row has to change this number too.
    ASSERT_EQ(std::size(table), 38u);
    for (const WindowRow& row : table) {
        SCOPED_TRACE(row.className);
        QWidget* w = row.window();
        // Ends the test on a missing window, since the lines below use the pointer.
        ASSERT_NE(w, nullptr);
        // The meta object names the nearest class that carries Q_OBJECT, so a window class without
        // that macro would report its base class here.
        EXPECT_STREQ(w->metaObject()->className(), row.className);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.caption));
        // Asks for the program's own idea of staying on top, which isn't Qt's
        // WindowStaysOnTopHint: a later test demands that this flag is absent from the same
        // windows.
        EXPECT_EQ(platform::staysOnTop(w), row.staysOnTop);
        // Has to be asked separately, because a widget with a parent, as the on-top windows have,
        // is a window only if its flags say so.
        EXPECT_TRUE(w->isWindow());
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(AppTest, MainWindowStartsResetWithTheAddOnsTabAndScratchFolder)
{
    EXPECT_TRUE(windows().pageArea->pageReady);
    EXPECT_FALSE(windows().pageArea->isModified());
    EXPECT_EQ(currentFrameTab(), frameControl("addonsPage"));
    EXPECT_TRUE(QFileInfo(folder.file("clpcache")).isDir());
    EXPECT_EQ(windows().pageArea->pageView()->size(), QSize(445, 320));
    EXPECT_EQ(windows().pageArea->pageView()->pos(), QPoint(10, 10));
    // The Tools window was placed beside the main window, which existed
    // before it: the 800-pixel test screen has room on its left only.
    EXPECT_EQ(windows().toolsWindow->pos(), QPoint(windows().mainWindow->x() - windows().toolsWindow->frameGeometry().width(), windows().mainWindow->y()));
    // Black and white read the same whether red or blue is the lowest byte, so these two checks
    // don't depend on the byte order of the colour type.
    EXPECT_EQ(windows().toolsWindow->paintTools().foreColour(), 0x000000u);
    EXPECT_EQ(windows().toolsWindow->paintTools().backColour(), 0xFFFFFFu);
    EXPECT_EQ(windows().toolsWindow->paintTools().penWidth(), 1);

    // Captions and object names are matched by position, so a tab that is added or moved has to
    // change at the same place in both lists.
    const QStringList tabs = {"Paint", "Animation Transfer", "Zoom", "Text",
                              "Add ons", "Scramble", "Workgroup", "Animation Methods"};
    const QStringList names = {"paintPage", "animationTransferPage", "zoomPage", "textPage",
                               "addonsPage", "scramblePage", "workgroupPage", "animationMethodsPage"};
    const PageControl* pages = frameControl<PageControl>("tabs");
    // Ends the test on another count, since the loop below goes through eight tabs and uses each
    // page it is given.
    ASSERT_EQ(pages->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pages->tabText(i), tabs[i]);
        EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
    }
}

// The height alone decides: 480 gives a 640 x 480 window in the corner, even on a screen 1280
// wide, while 481 gives the full 600 x 590. That one starts at half the width less 270 and half
// the height less 280, so 1024 x 768 gives 512 - 270 = 242 and 384 - 280 = 104. On 640 x 481 the
// top comes out as 240 - 280 = -40, and the rule lets it stand above the screen.
TEST(MainWindowPlacement, FollowsTheScreenSizeRule)
{
    const struct {
        QSize screen;
        QRect expected;
    } cases[] = {
        {{800, 600}, {130, 20, 600, 590}},
        {{1024, 768}, {242, 104, 600, 590}},
        {{640, 480}, {0, 0, 640, 480}},
        {{1280, 480}, {0, 0, 640, 480}},
        {{640, 481}, {50, -40, 600, 590}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainWindowStartRect(c.screen), c.expected) << c.screen.width() << "x" << c.screen.height();
}

// Puts pipes, endless devices, a huge file and a folder where the program looks for its settings.
// Waiting on a pipe that nobody writes to, or reading an endless device to its end, would never
// return, so reaching the end of this test is itself part of the check.
TEST(StartUpWithSpecialFiles, SettingsFilesThatAreNoFilesKeepTheirDefaultsAndTheProgramStarts)
{
    testenv::TempProgramFolder folder;
    using testenv::SpecialFile;
    const struct {
        const char* file;
        SpecialFile kind;
    } settings[] = {
        {"bin/coconfig.fle", SpecialFile::Pipe},       {"bin/pal.clrs", SpecialFile::EndlessDevice},
        {"bin/tools.cfg", SpecialFile::TwoGigabytes},  {"bin/psttrt.fle", SpecialFile::Folder},
        {"bin/texthint.rtf", SpecialFile::Pipe},       {"bin/link1.txt", SpecialFile::EndlessDevice},
        {"bin/but1.bmp", SpecialFile::Pipe},           {"bin/b1.bmp", SpecialFile::EndlessDevice},
        {"bin/splash.gif", SpecialFile::Pipe},         {"dir.fle", SpecialFile::Pipe},
    };
    for (const auto& s : settings) {
        // Clears the name for the special file. The result is not looked at, because a file that
        // wasn't there is just as good.
        QFile::remove(folder.file(s.file));
        ASSERT_TRUE(testenv::makeSpecialFile(s.kind, folder.file(s.file))) << s.file;
    }

    // Comes after the special files are in place, so that making the windows and showing the main
    // one for the first time both run into them.
    createWindows(windows());
    windows().mainWindow->show();
    // Lets work queued by the first show run before the values are looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(control<QSpinBox>(windows().preferencesWindow, "previewWidthField")->value(), 300);
    EXPECT_EQ(control<platform::RadioGroup>(windows().preferencesWindow, "desktopThemeChoice")->itemIndex(), 1); // "Desktop Style"
    // The lowest byte of a TColor is red, the reverse of QRgb, where 0x0000FF would be blue.
    EXPECT_EQ(windows().mainWindow->findChild<ColorBar*>("colorBar")->customColours().color(2), platform::TColor(0x0000FF)); // red, as at creation
    const auto* textEditor = windows().mainWindow->findChild<platform::RichEdit*>(QStringLiteral("richTextEditor"));
    EXPECT_TRUE(textEditor->toPlainText().trimmed().isEmpty());
    // isFile() is false for a pipe, so it would turn true if the program had put an ordinary
    // settings file in its place.
    EXPECT_FALSE(QFileInfo(folder.file("bin/coconfig.fle")).isFile()); // not written over
    windows().mainWindow->hide();
    // No fixture does this for a plain TEST, and the next test needs windows() empty to make its
    // own set.
    destroyWindows(windows());
}

// The stay-on-top windows stay above the main window only: tool windows (or
// dialogs) of it, never above every window of the desktop, so a dialog or
// another window of the program can come in front of them.
TEST_F(AppTest, StayOnTopWindowsAreToolWindowsOfTheMainWindowOnly)
{
    // The same sixteen windows that the table in the first test marks as staying on top; a window
    // that changes its layer has to change in both.
    const std::initializer_list<QWidget*> onTop = {windows().toolsWindow,      windows().morfShapesWindow, windows().resizeDialog,   windows().polygonOptions,
                                                  windows().imageFader,   windows().captureBox,       windows().colorTint,   windows().gradientStretch,
                                                  windows().previewWindow, windows().informationDialog,    windows().mediaPlayerWindow,     windows().movieWindow,
                                                  windows().pastePositioner, windows().captureBoxControls,      windows().segmorphAboutBox,    windows().frameCreator};
    for (QWidget* window : onTop) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(window->isWindow());
        // The parent is what keeps such a window above the main one: the window system stacks a
        // tool window or dialog over the window it belongs to.
        EXPECT_EQ(window->parentWidget(), windows().mainWindow);
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(window->windowType() == Qt::Tool || window->windowType() == Qt::Dialog);
    }
    // Without a parent these are windows in their own right, which the main window can cover.
    for (QWidget* other : std::initializer_list<QWidget*>{windows().imageBrowser, windows().animationManager, windows().inBetweenMaker, windows().preferencesWindow, windows().aboutBox})
        EXPECT_EQ(other->parentWidget(), nullptr) << other->objectName().toStdString();
    // Both are shown first because windowHandle() is null until a widget has its native window.
    windows().mainWindow->show();
    windows().toolsWindow->show();
    EXPECT_EQ(windows().toolsWindow->windowHandle()->transientParent(), windows().mainWindow->windowHandle());
    // Asked again of the native window, which carries flags of its own beside the widget's.
    EXPECT_FALSE(windows().toolsWindow->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    windows().toolsWindow->hide();
}

// The program's own start shows the main window before it makes the others,
// and is whole when it hands over to the user: a command run at once finds
// its window made, the last of the table too, and the first show done.
TEST(ProgramStart, ShowsTheMainWindowFirstAndACommandRunAtOnceFindsItsWindowWhole)
{
    testenv::TempProgramFolder folder;
    startProgram(windows());
    // Both start at the failing value, so the test also fails if showProgram() never calls the
    // function it is given.
    bool onScreenFirst = false;
    bool othersMadeBefore = true;
    // The function runs between the main window's showing and the making of the others, the one
    // moment at which this order can be seen.
    showProgram(windows(), [&] {
        // The handle is tested first, as it is null before the native window exists. isExposed()
        // asks more than isVisible(): the window must really be showing on the screen.
        onScreenFirst = windows().mainWindow->windowHandle() && windows().mainWindow->windowHandle()->isExposed();
        // One of the two being there is enough to count as made too early.
        othersMadeBefore = windows().folderChooser || windows().frameCreator;
    });
    EXPECT_TRUE(onScreenFirst);
    EXPECT_FALSE(othersMadeBefore);
    EXPECT_TRUE(QFileInfo(folder.file("bin/psttrt.fle")).isFile()); // the first show has run

    // The windows are given as functions because these pointers are filled in by showProgram(),
    // and are to be read as they stand when the command runs.
    const struct {
        const char* action;
        QWidget* (*window)();
    } commands[] = {
        {"Segmorph1", [] { return static_cast<QWidget*>(windows().inBetweenMaker); }},
        {"ImageScrambler1", [] { return static_cast<QWidget*>(windows().scramblerWindow); }},
        {"Preferences1", [] { return static_cast<QWidget*>(windows().preferencesWindow); }},
        {"toolPaletteAction", [] { return static_cast<QWidget*>(windows().toolsWindow); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.action);
        ASSERT_NE(c.window(), nullptr);
        frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QString::fromLatin1(c.action))->trigger();
        // No events are processed after the trigger, so the window has to be up by the time the
        // command returns.
        EXPECT_TRUE(c.window()->isVisible());
        c.window()->hide();
    }
    windows().mainWindow->hide();
    destroyWindows(windows());
}

// What the main window does not show at start is made after its first paint,
// yet a user who clicks a tab at once finds it whole: its part and, where the
// tab has it, the side band with its controls, shown and none cut off.
TEST(ProgramStart, PartsMadeAfterTheFirstPaintAreWholeWhenTheirTabIsClicked)
{
    testenv::TempProgramFolder folder;
    startProgram(windows());
    // Starts as true, so a function that is never called makes the check below fail.
    bool textAreaMadeBeforeShown = true;
    showProgram(windows(), [&] { textAreaMadeBeforeShown = windows().mainWindow->findChild<QWidget*>(QStringLiteral("richTextPane")); });
    EXPECT_FALSE(textAreaMadeBeforeShown);

    // What must be on show under each tab. The "undoButton" is listed under three of them, so it
    // has to be in view again after the change from one to the next.
    const struct {
        const char* tab;
        std::initializer_list<const char*> controls;
    } tabs[] = {
        {"paintPageTab",
         {"pageArea", "richTextEditor", "textToolBar", "colorBar", "innerToolBar", "undoButton", "captureColorsButton",
          "toggleTextAreaButton"}},
        {"animationTransferPageTab", {"transferTab", "undoButton"}},
        {"zoomPageTab", {"zoomTab", "undoButton"}},
        {"textPageTab", {"textTab", "htmlEditor"}},
        {"addonsPageTab", {"addonsTab"}},
        {"scramblePageTab", {"scrambleTab"}},
        {"workgroupPageTab", {"workgroupTab"}},
        {"animationMethodsPageTab", {"methodsTab"}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        // A click at the tab itself, as a user gives it, so the tab must be in reach as well as
        // present.
        ASSERT_TRUE(clickOn(frameControl(t.tab)));
        // Gives the layout and the parts just made their turn before their visibility and size are
        // judged.
        QCoreApplication::processEvents();
        // isVisible() is true only if all parents are shown too, so a control left on a hidden
        // page fails here.
        for (const char* name : t.controls)
            EXPECT_TRUE(frameControl(name)->isVisible()) << name;
        // Looks through the whole main window and not just the controls named above, so a cut-off
        // neighbour is reported too.
        const QStringList faults = layoutfaults::cutOff(windows().mainWindow);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
    windows().mainWindow->hide();
    destroyWindows(windows());
}
