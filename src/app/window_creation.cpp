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

void createWindows(const MadeWindow& madeWindow)
{
    platform::ui::setUpIconTheme(platform::programFolder() + QStringLiteral("icons"));
    QElapsedTimer clock;
    const auto make = [&]<class Window, class... Parts>(Window*& slot, const char* name, Parts&... parts) {
        clock.start();
        slot = new Window(parts...);
        if (madeWindow)
            madeWindow(name, clock.nsecsElapsed());
    };
    make(mainWindow, "MainWindow");
    mainFrame = mainWindow;
    pageArea = &mainWindow->page();
    imagePage = pageArea;
    make(folderChooser, "FolderChooser");
    make(toolsWindow, "ToolsWindow");
    make(imageBrowser, "ImageBrowser", mainWindow->settings());
    make(morfShapesWindow, "MorfShapesWindow");
    make(resizeDialog, "ResizeDialog");
    make(aboutBox, "AboutBox");
    make(polygonOptions, "PolygonOptionsWindow");
    make(imageFader, "ImageFader");
    make(jpegQualityDialog, "JpegQualityDialog");
    make(printPreviewer, "PrintPreviewer");
    make(captureBox, "CaptureBox");
    make(fadeWorker, "FadeWorker");
    make(scramblerWindow, "ScramblerWindow");
    make(saveScrambledDialog, "SaveScrambledDialog");
    make(openScrambledDialog, "OpenScrambledDialog");
    make(scriptWriter, "ScriptWriter");
    make(fontTagsDialog, "FontTagsDialog");
    make(gradientStretch, "GradientStretchWindow");
    make(colorTint, "ColorTintWindow");
    make(newImageSizeDialog, "NewImageSizeDialog");
    make(selectedColors, "SelectedColorsWindow");
    make(linkFinder, "LinkFinder");
    make(previewWindow, "PreviewWindow");
    make(informationDialog, "InformationDialog");
    make(animationManager, "AnimationManager");
    make(clipboardUnavailableDialog, "ClipboardUnavailableDialog");
    make(preferencesWindow, "PreferencesWindow", mainWindow->settings());
    make(mediaPlayerWindow, "MediaPlayerWindow");
    make(movieWindow, "MovieWindow");
    make(pastePositioner, "PastePositioner");
    make(clipRotation, "ClipRotationWindow");
    make(captureBoxControls, "CaptureBoxControls");
    make(databaseStructureDialog, "DatabaseStructureDialog");
    make(groupRenameDialog, "GroupRenameDialog");
    make(inBetweenMaker, "InBetweenMaker");
    make(segmorphAboutBox, "SegmorphAboutBox");
    make(frameCreator, "FrameCreator");
    platform::keepOverMainWindow(mainWindow);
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
