// Every window of the program, created once at start-up in a fixed order and
// reachable through one global pointer each until the program ends.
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

extern MainWindow* mainWindow;
// The same window as the other windows see it.
extern MainFrame* mainFrame;
// The main window's image page, for the windows that work on the picture.
extern ImagePage* imagePage;
// The same page with its floating clip and tools, for the paint windows.
extern PageArea* pageArea;
extern FolderChooser* folderChooser;
extern ToolsWindow* toolsWindow;
extern ImageBrowser* imageBrowser;
extern MorfShapesWindow* morfShapesWindow;
extern ResizeDialog* resizeDialog;
extern AboutBox* aboutBox;
extern PolygonOptionsWindow* polygonOptions;
extern ImageFader* imageFader;
extern JpegQualityDialog* jpegQualityDialog;
extern PrintPreviewer* printPreviewer;
extern CaptureBox* captureBox;
extern FadeWorker* fadeWorker;
extern ScramblerWindow* scramblerWindow;
extern SaveScrambledDialog* saveScrambledDialog;
extern OpenScrambledDialog* openScrambledDialog;
extern ScriptWriter* scriptWriter;
extern FontTagsDialog* fontTagsDialog;
extern GradientStretchWindow* gradientStretch;
extern ColorTintWindow* colorTint;
extern NewImageSizeDialog* newImageSizeDialog;
extern SelectedColorsWindow* selectedColors;
extern LinkFinder* linkFinder;
extern PreviewWindow* previewWindow;
extern InformationDialog* informationDialog;
extern AnimationManager* animationManager;
extern ClipboardUnavailableDialog* clipboardUnavailableDialog;
extern PreferencesWindow* preferencesWindow;
extern MediaPlayerWindow* mediaPlayerWindow;
extern MovieWindow* movieWindow;
extern PastePositioner* pastePositioner;
extern ClipRotationWindow* clipRotation;
extern CaptureBoxControls* captureBoxControls;
extern DatabaseStructureDialog* databaseStructureDialog;
extern GroupRenameDialog* groupRenameDialog;
extern InBetweenMaker* inBetweenMaker;
extern SegmorphAboutBox* segmorphAboutBox;
extern FrameCreator* frameCreator;

// Creates all windows hidden, the main window first; each creation handler
// runs as its window is made. madeWindow, when given, is told each window's
// class and the nanoseconds its creation took, as it is made.
using MadeWindow = std::function<void(const char* window, long long nanoseconds)>;
void createWindows(const MadeWindow& madeWindow = {});
// The same in two steps, so that the program can show its main window before
// the others are made: the main window alone, then its parts out of sight and
// every other window in the table's order, after which the main window's
// first show may run.
void createMainWindow(const MadeWindow& madeWindow = {});
void createOtherWindows(const MadeWindow& madeWindow = {});
// Destroys them, last first, without running any close handler.
void destroyWindows();
