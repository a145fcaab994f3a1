// The one place that makes the windows and hands each the places in the
// window table of the windows it uses.
#include "app/windows.h"

#include <QElapsedTimer>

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
#include "app/information_dialog.h"
#include "app/new_image_size_dialog.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/print_previewer.h"
#include "app/resize_dialog.h"
#include "browser/paste_positioner.h"
#include "browser/capture_box_controls.h"
#include "browser/group_rename_dialog.h"
#include "browser/image_browser.h"
#include "browser/database_structure_dialog.h"
#include "model/painttools.h"
#include "paint/page_area.h"
#include "paint/segmorph_about_box.h"
#include "paint/capture_box.h"
#include "paint/color_tint_window.h"
#include "paint/tools_window.h"
#include "paint/fade_worker.h"
#include "paint/gradient_stretch_window.h"
#include "paint/morf_shapes_window.h"
#include "paint/polygon_options_window.h"
#include "paint/selected_colors_window.h"
#include "paint/clip_rotation_window.h"
#include "paint/image_fader.h"
#include "platform/programfolder.h"
#include "platform/stayontop.h"
#include "platform/ui/icontheme.h"
#include "scrambler/open_scrambled_dialog.h"
#include "scrambler/save_scrambled_dialog.h"
#include "scrambler/scrambler_window.h"
#include "text/font_tags_dialog.h"

namespace {

// Does one step of the start, timing it for madeWindow under name.
template <class Step>
void timed(const char* name, const MadeWindow& madeWindow, Step step)
{
    QElapsedTimer clock;
    clock.start();
    // The step runs even without a callback; only the report depends on madeWindow being set.
    step();
    if (madeWindow)
        madeWindow(name, clock.nsecsElapsed());
}

// Makes one window of the table into its pointer, timing it for madeWindow.
template <class Window, class... Parts>
void make(Window*& slot, const char* name, const MadeWindow& madeWindow, Parts&... parts)
{
    // The table's pointer is assigned only after the constructor returns. Parts are passed on as
    // references to the caller's objects: a window that takes a reference to a table pointer sees
    // a later change to it, while one that takes the pointer by value keeps what the field holds
    // now.
    timed(name, madeWindow, [&] { slot = new Window(parts...); });
}

} // namespace

// The order is fixed: the second call reads the main window, its frame and its page areas from the
// table, where the first call puts them.
void createWindows(WindowTable& windows, const MadeWindow& madeWindow)
{
    createMainWindow(windows, madeWindow);
    createOtherWindows(windows, madeWindow);
}

// Makes the paint-tool state and the main window, then fills in the table's other pointers to that
// window and its page. A second call without destroyWindows in between would overwrite the
// pointers and lose the first window.
void createMainWindow(WindowTable& windows, const MadeWindow& madeWindow)
{
    // Comes before the first window, so constructors run with the theme already set up. No
    // separator is added before the folder's name, so the program folder's text has to end with
    // one.
    platform::ui::setUpIconTheme(platform::programFolder() + QStringLiteral("icons"));
    // The paint-tool state lives as long as the main window, whose parts draw
    // with it; the windows that show it or set it are handed it here.
    auto* paintTools = new PaintTools;
    // Filled by position, so this order has to match the members of OpenedWindows. None of these
    // windows is made in this function; the main window gets their places now and can use one only
    // after createOtherWindows has filled it.
    OpenedWindows opened{windows.toolsWindow,       windows.imageBrowser,     windows.resizeDialog,       windows.aboutBox,
                         windows.imageFader,        windows.jpegQualityDialog, windows.printPreviewer,    windows.captureBox,
                         windows.scramblerWindow,   windows.colorTint,        windows.newImageSizeDialog, windows.selectedColors,
                         windows.linkFinder,        windows.informationDialog, windows.animationManager,  windows.clipboardUnavailableDialog,
                         windows.preferencesWindow, windows.mediaPlayerWindow, windows.inBetweenMaker,    windows.segmorphAboutBox,
                         windows.frameCreator,      windows.fadeWorker,       windows.folderChooser,      windows.fontTagsDialog,
                         windows.gradientStretch,   windows.openScrambledDialog, windows.polygonOptions,  windows.previewWindow,
                         windows.saveScrambledDialog, windows.scriptWriter};
    make(windows.mainWindow, "MainWindow", madeWindow, *paintTools, opened);
    // The main window's constructor needs the state, so it could not be made as that window's
    // child. From here on Qt deletes it with the window, after MainWindow's own destructor has
    // run.
    paintTools->setParent(windows.mainWindow);
    // These three pointers own nothing: destroyWindows clears them without a delete. pageArea and
    // imagePage lead to the same object.
    windows.mainFrame = windows.mainWindow;
    windows.pageArea = &windows.mainWindow->page();
    windows.imagePage = windows.pageArea;
}

// Needs createMainWindow to have run. A part written with a star is dereferenced on the spot and
// has to exist; one without a star is a table pointer that may still be waiting for its window.
// Some windows refer to each other, so no order could have all of them ready in time.
void createOtherWindows(WindowTable& windows, const MadeWindow& madeWindow)
{
    // A step rather than a window, though madeWindow hears of it in the same way.
    timed("MainWindowHiddenParts", madeWindow, [&windows] { windows.mainWindow->buildHiddenParts(); });
    PaintTools& paintTools = windows.mainWindow->paintTools();
    make(windows.folderChooser, "FolderChooser", madeWindow);
    // The frame creator, gradient stretch and capture box are made further down, so the tools
    // window cannot use them while it is being constructed.
    make(windows.toolsWindow, "ToolsWindow", madeWindow, paintTools, *windows.mainFrame, *windows.pageArea, windows.frameCreator, windows.gradientStretch,
         windows.captureBox);
    // Only the folder chooser among these has been made by now. C++ requires the named members in
    // their declared order. The struct is a local that ends with this function, so a window that
    // needs it later has to hold a copy.
    const BrowserReach browserReach{.information = windows.informationDialog,
                                    .resizer = windows.resizeDialog,
                                    .folderPicker = windows.folderChooser,
                                    .frameMaker = windows.frameCreator,
                                    .animations = windows.animationManager,
                                    .preferences = windows.preferencesWindow,
                                    .captureControls = windows.captureBoxControls,
                                    .positioner = windows.pastePositioner,
                                    .databaseSetUp = windows.databaseStructureDialog,
                                    .groupRename = windows.groupRenameDialog,
                                    .imageScrambler = windows.scramblerWindow,
                                    .inBetween = windows.inBetweenMaker,
                                    .jpegQuality = windows.jpegQualityDialog};
    // Has to come before the frame creator, whose starting folder is read from this window.
    make(windows.imageBrowser, "ImageBrowser", madeWindow, windows.mainWindow->settings(), *windows.imagePage, *windows.mainFrame, browserReach);
    make(windows.morfShapesWindow, "MorfShapesWindow", madeWindow, paintTools, *windows.pageArea);
    // ResizeDialog keeps a reference to the table's imageBrowser pointer, not the pointer's value,
    // so it follows the field when that changes, and the table has to outlive the dialog.
    make(windows.resizeDialog, "ResizeDialog", madeWindow, windows.pageArea->page(), windows.imageBrowser);
    make(windows.aboutBox, "AboutBox", madeWindow);
    // The color tint window is the only one of these four not made yet. It is later handed
    // polygonOptions in turn, so whichever came first would have to wait for the other.
    const PolygonOptionsReach polygonOptionsReach{windows.toolsWindow, windows.morfShapesWindow, windows.colorTint, windows.imageBrowser};
    make(windows.polygonOptions, "PolygonOptionsWindow", madeWindow, paintTools, *windows.mainFrame, *windows.pageArea, polygonOptionsReach);
    // The JPEG quality dialog is made by the next line, so the fader gets its place while the
    // dialog is still to come.
    make(windows.imageFader, "ImageFader", madeWindow, *windows.imagePage, windows.jpegQualityDialog);
    make(windows.jpegQualityDialog, "JpegQualityDialog", madeWindow);
    make(windows.printPreviewer, "PrintPreviewer", madeWindow, *windows.mainFrame);
    make(windows.captureBox, "CaptureBox", madeWindow, *windows.pageArea);
    make(windows.fadeWorker, "FadeWorker", madeWindow, *windows.pageArea);
    make(windows.scramblerWindow, "ScramblerWindow", madeWindow, *windows.imagePage, *windows.mainFrame, windows.imageBrowser, windows.previewWindow, windows.informationDialog, windows.jpegQualityDialog);
    make(windows.saveScrambledDialog, "SaveScrambledDialog", madeWindow, *windows.imagePage, windows.imageBrowser, windows.informationDialog, windows.jpegQualityDialog);
    make(windows.openScrambledDialog, "OpenScrambledDialog", madeWindow, *windows.imagePage, windows.imageBrowser, windows.informationDialog);
    make(windows.scriptWriter, "ScriptWriter", madeWindow, *windows.mainFrame, windows.previewWindow, windows.imageBrowser, windows.animationManager);
    make(windows.fontTagsDialog, "FontTagsDialog", madeWindow, *windows.mainFrame, windows.informationDialog);
    make(windows.gradientStretch, "GradientStretchWindow", madeWindow, paintTools, *windows.mainFrame);
    make(windows.colorTint, "ColorTintWindow", madeWindow, *windows.pageArea, windows.clipboardUnavailableDialog, windows.polygonOptions);
    make(windows.newImageSizeDialog, "NewImageSizeDialog", madeWindow);
    make(windows.selectedColors, "SelectedColorsWindow", madeWindow, paintTools, *windows.mainFrame, *windows.pageArea);
    make(windows.linkFinder, "LinkFinder", madeWindow);
    make(windows.previewWindow, "PreviewWindow", madeWindow, windows.animationManager);
    make(windows.informationDialog, "InformationDialog", madeWindow);
    // Filled by position. Of the eight, the frame creator and the in-between maker are not made
    // yet.
    const AnimationManagerReach managerReach{windows.previewWindow, windows.informationDialog, windows.folderChooser, windows.resizeDialog,
                                             windows.imageBrowser, windows.frameCreator, windows.inBetweenMaker, windows.scramblerWindow};
    make(windows.animationManager, "AnimationManager", madeWindow, *windows.mainFrame, *windows.imagePage, managerReach);
    make(windows.clipboardUnavailableDialog, "ClipboardUnavailableDialog", madeWindow);
    make(windows.preferencesWindow, "PreferencesWindow", madeWindow, windows.mainWindow->settings(), *windows.mainFrame, windows.informationDialog,
         windows.folderChooser);
    // The player and the movie window refer to each other, so the player is given the movie
    // window's place before that window exists.
    make(windows.mediaPlayerWindow, "MediaPlayerWindow", madeWindow, *windows.mainFrame, windows.movieWindow, windows.previewWindow);
    make(windows.movieWindow, "MovieWindow", madeWindow, windows.mediaPlayerWindow);
    make(windows.pastePositioner, "PastePositioner", madeWindow, windows.imageBrowser, windows.informationDialog);
    make(windows.clipRotation, "ClipRotationWindow", madeWindow);
    make(windows.captureBoxControls, "CaptureBoxControls", madeWindow, windows.imageBrowser, windows.informationDialog);
    make(windows.databaseStructureDialog, "DatabaseStructureDialog", madeWindow, windows.imageBrowser);
    make(windows.groupRenameDialog, "GroupRenameDialog", madeWindow, windows.imageBrowser);
    make(windows.inBetweenMaker, "InBetweenMaker", madeWindow, windows.segmorphAboutBox);
    make(windows.segmorphAboutBox, "SegmorphAboutBox", madeWindow);
    // New frames go where the user was last looking for pictures: the
    // folder the image browser opened on, until the user names another.
    const QString browsedFolder = windows.imageBrowser->folder();
    // Each window handed over here exists by now, because this one is made last. The folder is
    // stored in a named local first, as make takes references to its parts.
    make(windows.frameCreator, "FrameCreator", madeWindow, *windows.mainFrame, browsedFolder, windows.informationDialog, windows.imageBrowser,
         windows.animationManager, windows.jpegQualityDialog);
    // Both calls come after the last window is made, so they can count on the places being filled.
    platform::keepOverMainWindow(windows.mainWindow);
    windows.mainWindow->otherWindowsMade();
}

// Deletes in the exact reverse of the order of creation. Each pointer is cleared after its delete,
// so a remaining window that looks at the place finds null instead of a dead object. Deleting null
// does nothing, which lets the function be called twice.
void destroyWindows(WindowTable& windows)
{
    delete windows.frameCreator;
    windows.frameCreator = nullptr;
    delete windows.segmorphAboutBox;
    windows.segmorphAboutBox = nullptr;
    delete windows.inBetweenMaker;
    windows.inBetweenMaker = nullptr;
    delete windows.groupRenameDialog;
    windows.groupRenameDialog = nullptr;
    delete windows.databaseStructureDialog;
    windows.databaseStructureDialog = nullptr;
    delete windows.captureBoxControls;
    windows.captureBoxControls = nullptr;
    delete windows.clipRotation;
    windows.clipRotation = nullptr;
    delete windows.pastePositioner;
    windows.pastePositioner = nullptr;
    // The movie window goes first, so the player below is destroyed with a null movieWindow place.
    delete windows.movieWindow;
    windows.movieWindow = nullptr;
    delete windows.mediaPlayerWindow;
    windows.mediaPlayerWindow = nullptr;
    delete windows.preferencesWindow;
    windows.preferencesWindow = nullptr;
    delete windows.clipboardUnavailableDialog;
    windows.clipboardUnavailableDialog = nullptr;
    // By now frameCreator and inBetweenMaker are null, while the other six windows of its reach
    // still exist.
    delete windows.animationManager;
    windows.animationManager = nullptr;
    delete windows.informationDialog;
    windows.informationDialog = nullptr;
    delete windows.previewWindow;
    windows.previewWindow = nullptr;
    delete windows.linkFinder;
    windows.linkFinder = nullptr;
    delete windows.selectedColors;
    windows.selectedColors = nullptr;
    delete windows.newImageSizeDialog;
    windows.newImageSizeDialog = nullptr;
    delete windows.colorTint;
    windows.colorTint = nullptr;
    delete windows.gradientStretch;
    windows.gradientStretch = nullptr;
    delete windows.fontTagsDialog;
    windows.fontTagsDialog = nullptr;
    delete windows.scriptWriter;
    windows.scriptWriter = nullptr;
    delete windows.openScrambledDialog;
    windows.openScrambledDialog = nullptr;
    delete windows.saveScrambledDialog;
    windows.saveScrambledDialog = nullptr;
    delete windows.scramblerWindow;
    windows.scramblerWindow = nullptr;
    delete windows.fadeWorker;
    windows.fadeWorker = nullptr;
    delete windows.captureBox;
    windows.captureBox = nullptr;
    delete windows.printPreviewer;
    windows.printPreviewer = nullptr;
    // The image fader and the image browser outlive this dialog; from here on the place they were
    // given for it is null.
    delete windows.jpegQualityDialog;
    windows.jpegQualityDialog = nullptr;
    delete windows.imageFader;
    windows.imageFader = nullptr;
    delete windows.polygonOptions;
    windows.polygonOptions = nullptr;
    delete windows.aboutBox;
    windows.aboutBox = nullptr;
    delete windows.resizeDialog;
    windows.resizeDialog = nullptr;
    delete windows.morfShapesWindow;
    windows.morfShapesWindow = nullptr;
    // Of the windows given the browser's place, only the main window is left by now.
    delete windows.imageBrowser;
    windows.imageBrowser = nullptr;
    delete windows.toolsWindow;
    windows.toolsWindow = nullptr;
    delete windows.folderChooser;
    windows.folderChooser = nullptr;
    // These lead to the main window or its page and own nothing, so they are cleared, not deleted,
    // before the object behind them is gone.
    windows.imagePage = nullptr;
    windows.pageArea = nullptr;
    windows.mainFrame = nullptr;
    // Last, because the paint-tool state is its child and dies with it; the five other windows
    // that were handed that state have been deleted above.
    delete windows.mainWindow;
    windows.mainWindow = nullptr;
}
