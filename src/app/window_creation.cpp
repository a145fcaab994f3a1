// The window table is filled here, apart from the pointers, so that the
// windows reaching each other through the table do not depend on every window.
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
    step();
    if (madeWindow)
        madeWindow(name, clock.nsecsElapsed());
}

// Makes one window of the table into its pointer, timing it for madeWindow.
template <class Window, class... Parts>
void make(Window*& slot, const char* name, const MadeWindow& madeWindow, Parts&... parts)
{
    timed(name, madeWindow, [&] { slot = new Window(parts...); });
}

} // namespace

void createWindows(const MadeWindow& madeWindow)
{
    createMainWindow(madeWindow);
    createOtherWindows(madeWindow);
}

void createMainWindow(const MadeWindow& madeWindow)
{
    platform::ui::setUpIconTheme(platform::programFolder() + QStringLiteral("icons"));
    // The paint-tool state lives as long as the main window, whose parts draw
    // with it; the windows that show it or set it are handed it here.
    auto* paintTools = new PaintTools;
    OpenedWindows opened{toolsWindow,       imageBrowser,     resizeDialog,       aboutBox,
                         imageFader,        jpegQualityDialog, printPreviewer,    captureBox,
                         scramblerWindow,   colorTint,        newImageSizeDialog, selectedColors,
                         linkFinder,        informationDialog, animationManager,  clipboardUnavailableDialog,
                         preferencesWindow, mediaPlayerWindow, inBetweenMaker,    segmorphAboutBox,
                         frameCreator,      fadeWorker,       folderChooser,      fontTagsDialog,
                         gradientStretch,   openScrambledDialog, polygonOptions,  previewWindow,
                         saveScrambledDialog, scriptWriter};
    make(mainWindow, "MainWindow", madeWindow, *paintTools, opened);
    paintTools->setParent(mainWindow);
    mainFrame = mainWindow;
    pageArea = &mainWindow->page();
    imagePage = pageArea;
}

void createOtherWindows(const MadeWindow& madeWindow)
{
    timed("MainWindowHiddenParts", madeWindow, [] { mainWindow->buildHiddenParts(); });
    PaintTools& paintTools = mainWindow->paintTools();
    make(folderChooser, "FolderChooser", madeWindow);
    make(toolsWindow, "ToolsWindow", madeWindow, paintTools, *mainFrame, *pageArea, frameCreator, gradientStretch,
         captureBox);
    const BrowserReach browserReach{.information = informationDialog,
                                    .resizer = resizeDialog,
                                    .folderPicker = folderChooser,
                                    .frameMaker = frameCreator,
                                    .animations = animationManager,
                                    .preferences = preferencesWindow,
                                    .captureControls = captureBoxControls,
                                    .positioner = pastePositioner,
                                    .databaseSetUp = databaseStructureDialog,
                                    .groupRename = groupRenameDialog,
                                    .imageScrambler = scramblerWindow,
                                    .inBetween = inBetweenMaker};
    make(imageBrowser, "ImageBrowser", madeWindow, mainWindow->settings(), *imagePage, *mainFrame, browserReach);
    make(morfShapesWindow, "MorfShapesWindow", madeWindow, paintTools, *pageArea);
    make(resizeDialog, "ResizeDialog", madeWindow, pageArea->page(), imageBrowser);
    make(aboutBox, "AboutBox", madeWindow);
    const PolygonOptionsReach polygonOptionsReach{toolsWindow, morfShapesWindow, colorTint, imageBrowser};
    make(polygonOptions, "PolygonOptionsWindow", madeWindow, paintTools, *mainFrame, *pageArea, polygonOptionsReach);
    make(imageFader, "ImageFader", madeWindow, *imagePage, jpegQualityDialog);
    make(jpegQualityDialog, "JpegQualityDialog", madeWindow);
    make(printPreviewer, "PrintPreviewer", madeWindow, *mainFrame);
    make(captureBox, "CaptureBox", madeWindow, *pageArea);
    make(fadeWorker, "FadeWorker", madeWindow, *pageArea);
    make(scramblerWindow, "ScramblerWindow", madeWindow, *imagePage, imageBrowser, previewWindow, informationDialog);
    make(saveScrambledDialog, "SaveScrambledDialog", madeWindow, *imagePage, imageBrowser, informationDialog);
    make(openScrambledDialog, "OpenScrambledDialog", madeWindow, *imagePage, imageBrowser, informationDialog);
    make(scriptWriter, "ScriptWriter", madeWindow, *mainFrame, previewWindow, imageBrowser, animationManager);
    make(fontTagsDialog, "FontTagsDialog", madeWindow, *mainFrame, informationDialog);
    make(gradientStretch, "GradientStretchWindow", madeWindow, paintTools, *mainFrame);
    make(colorTint, "ColorTintWindow", madeWindow, *pageArea, clipboardUnavailableDialog, polygonOptions);
    make(newImageSizeDialog, "NewImageSizeDialog", madeWindow);
    make(selectedColors, "SelectedColorsWindow", madeWindow, paintTools, *mainFrame, *pageArea);
    make(linkFinder, "LinkFinder", madeWindow);
    make(previewWindow, "PreviewWindow", madeWindow, animationManager);
    make(informationDialog, "InformationDialog", madeWindow);
    const AnimationManagerReach managerReach{previewWindow, informationDialog, folderChooser, resizeDialog,
                                             imageBrowser, frameCreator, inBetweenMaker, scramblerWindow};
    make(animationManager, "AnimationManager", madeWindow, *mainFrame, *imagePage, managerReach);
    make(clipboardUnavailableDialog, "ClipboardUnavailableDialog", madeWindow);
    make(preferencesWindow, "PreferencesWindow", madeWindow, mainWindow->settings(), *mainFrame, informationDialog,
         folderChooser);
    make(mediaPlayerWindow, "MediaPlayerWindow", madeWindow, *mainFrame, movieWindow, previewWindow);
    make(movieWindow, "MovieWindow", madeWindow, mediaPlayerWindow);
    make(pastePositioner, "PastePositioner", madeWindow, imageBrowser, informationDialog);
    make(clipRotation, "ClipRotationWindow", madeWindow);
    make(captureBoxControls, "CaptureBoxControls", madeWindow, imageBrowser, informationDialog);
    make(databaseStructureDialog, "DatabaseStructureDialog", madeWindow, imageBrowser);
    make(groupRenameDialog, "GroupRenameDialog", madeWindow, imageBrowser);
    make(inBetweenMaker, "InBetweenMaker", madeWindow, segmorphAboutBox);
    make(segmorphAboutBox, "SegmorphAboutBox", madeWindow);
    // New frames go where the user was last looking for pictures: the
    // folder the image browser opened on, until the user names another.
    const QString browsedFolder = imageBrowser->folder();
    make(frameCreator, "FrameCreator", madeWindow, *mainFrame, browsedFolder, informationDialog, imageBrowser,
         animationManager);
    platform::keepOverMainWindow(mainWindow);
    mainWindow->otherWindowsMade();
}

void destroyWindows()
{
    delete frameCreator;
    frameCreator = nullptr;
    delete segmorphAboutBox;
    segmorphAboutBox = nullptr;
    delete inBetweenMaker;
    inBetweenMaker = nullptr;
    delete groupRenameDialog;
    groupRenameDialog = nullptr;
    delete databaseStructureDialog;
    databaseStructureDialog = nullptr;
    delete captureBoxControls;
    captureBoxControls = nullptr;
    delete clipRotation;
    clipRotation = nullptr;
    delete pastePositioner;
    pastePositioner = nullptr;
    delete movieWindow;
    movieWindow = nullptr;
    delete mediaPlayerWindow;
    mediaPlayerWindow = nullptr;
    delete preferencesWindow;
    preferencesWindow = nullptr;
    delete clipboardUnavailableDialog;
    clipboardUnavailableDialog = nullptr;
    delete animationManager;
    animationManager = nullptr;
    delete informationDialog;
    informationDialog = nullptr;
    delete previewWindow;
    previewWindow = nullptr;
    delete linkFinder;
    linkFinder = nullptr;
    delete selectedColors;
    selectedColors = nullptr;
    delete newImageSizeDialog;
    newImageSizeDialog = nullptr;
    delete colorTint;
    colorTint = nullptr;
    delete gradientStretch;
    gradientStretch = nullptr;
    delete fontTagsDialog;
    fontTagsDialog = nullptr;
    delete scriptWriter;
    scriptWriter = nullptr;
    delete openScrambledDialog;
    openScrambledDialog = nullptr;
    delete saveScrambledDialog;
    saveScrambledDialog = nullptr;
    delete scramblerWindow;
    scramblerWindow = nullptr;
    delete fadeWorker;
    fadeWorker = nullptr;
    delete captureBox;
    captureBox = nullptr;
    delete printPreviewer;
    printPreviewer = nullptr;
    delete jpegQualityDialog;
    jpegQualityDialog = nullptr;
    delete imageFader;
    imageFader = nullptr;
    delete polygonOptions;
    polygonOptions = nullptr;
    delete aboutBox;
    aboutBox = nullptr;
    delete resizeDialog;
    resizeDialog = nullptr;
    delete morfShapesWindow;
    morfShapesWindow = nullptr;
    delete imageBrowser;
    imageBrowser = nullptr;
    delete toolsWindow;
    toolsWindow = nullptr;
    delete folderChooser;
    folderChooser = nullptr;
    imagePage = nullptr;
    pageArea = nullptr;
    mainFrame = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
}
