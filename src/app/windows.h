// Every window of the program, created once at start-up in a fixed order into
// a table that the program's start owns. The windows themselves are handed,
// when they are made, the places in this table of the windows they use.
#pragma once

#include <functional>

class ImagePage;
class MainWindow;
class FolderChooser;
class ToolsWindow;
class ImageBrowser;
class MorfShapesWindow;
class ResizeDialog;
class AboutBox;
class PolygonOptionsWindow;
class ImageFader;
class JpegQualityDialog;
class PrintPreviewer;
class CaptureBox;
class FadeWorker;
class ScramblerWindow;
class SaveScrambledDialog;
class OpenScrambledDialog;
class ScriptWriter;
class FontTagsDialog;
class GradientStretchWindow;
class ColorTintWindow;
class NewImageSizeDialog;
class SelectedColorsWindow;
class LinkFinder;
class PreviewWindow;
class InformationDialog;
class AnimationManager;
class ClipboardUnavailableDialog;
class PreferencesWindow;
class MediaPlayerWindow;
class MovieWindow;
class PastePositioner;
class ClipRotationWindow;
class CaptureBoxControls;
class DatabaseStructureDialog;
class GroupRenameDialog;
class InBetweenMaker;
class SegmorphAboutBox;
class FrameCreator;
class PageArea;
class MainFrame;

struct WindowTable {
    MainWindow* mainWindow = nullptr;
    // The same window as the other windows see it.
    MainFrame* mainFrame = nullptr;
    // The main window's image page, for the windows that work on the picture.
    ImagePage* imagePage = nullptr;
    // The same page with its floating clip and tools, for the paint windows.
    PageArea* pageArea = nullptr;
    FolderChooser* folderChooser = nullptr;
    ToolsWindow* toolsWindow = nullptr;
    ImageBrowser* imageBrowser = nullptr;
    MorfShapesWindow* morfShapesWindow = nullptr;
    ResizeDialog* resizeDialog = nullptr;
    AboutBox* aboutBox = nullptr;
    PolygonOptionsWindow* polygonOptions = nullptr;
    ImageFader* imageFader = nullptr;
    JpegQualityDialog* jpegQualityDialog = nullptr;
    PrintPreviewer* printPreviewer = nullptr;
    CaptureBox* captureBox = nullptr;
    FadeWorker* fadeWorker = nullptr;
    ScramblerWindow* scramblerWindow = nullptr;
    SaveScrambledDialog* saveScrambledDialog = nullptr;
    OpenScrambledDialog* openScrambledDialog = nullptr;
    ScriptWriter* scriptWriter = nullptr;
    FontTagsDialog* fontTagsDialog = nullptr;
    GradientStretchWindow* gradientStretch = nullptr;
    ColorTintWindow* colorTint = nullptr;
    NewImageSizeDialog* newImageSizeDialog = nullptr;
    SelectedColorsWindow* selectedColors = nullptr;
    LinkFinder* linkFinder = nullptr;
    PreviewWindow* previewWindow = nullptr;
    InformationDialog* informationDialog = nullptr;
    AnimationManager* animationManager = nullptr;
    ClipboardUnavailableDialog* clipboardUnavailableDialog = nullptr;
    PreferencesWindow* preferencesWindow = nullptr;
    MediaPlayerWindow* mediaPlayerWindow = nullptr;
    MovieWindow* movieWindow = nullptr;
    PastePositioner* pastePositioner = nullptr;
    ClipRotationWindow* clipRotation = nullptr;
    CaptureBoxControls* captureBoxControls = nullptr;
    DatabaseStructureDialog* databaseStructureDialog = nullptr;
    GroupRenameDialog* groupRenameDialog = nullptr;
    InBetweenMaker* inBetweenMaker = nullptr;
    SegmorphAboutBox* segmorphAboutBox = nullptr;
    FrameCreator* frameCreator = nullptr;
};

// Creates all windows hidden, the main window first; each creation handler
// runs as its window is made. madeWindow, when given, is told each window's
// class and the nanoseconds its creation took, as it is made.
using MadeWindow = std::function<void(const char* window, long long nanoseconds)>;
void createWindows(WindowTable& windows, const MadeWindow& madeWindow = {});
// The same in two steps, so that the program can show its main window before
// the others are made: the main window alone, then its parts out of sight and
// every other window in the table's order, after which the main window's
// first show may run.
void createMainWindow(WindowTable& windows, const MadeWindow& madeWindow = {});
void createOtherWindows(WindowTable& windows, const MadeWindow& madeWindow = {});
// Destroys them, last first, without running any close handler.
void destroyWindows(WindowTable& windows);
