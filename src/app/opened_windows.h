// The windows the main window's menus, tool bar, tabs and panels open or ask
// things of. Each is a reference to the window's place in the window table,
// which is filled before the user's first input: a place may still be empty
// while the main window itself is being made.
#pragma once

class AboutBox;
class AnimationManager;
class CaptureBox;
class ClipboardUnavailableDialog;
class ColorTintWindow;
class FadeWorker;
class FolderChooser;
class FontTagsDialog;
class FrameCreator;
class GradientStretchWindow;
class ImageBrowser;
class ImageFader;
class InBetweenMaker;
class InformationDialog;
class JpegQualityDialog;
class LinkFinder;
class MediaPlayerWindow;
class NewImageSizeDialog;
class OpenScrambledDialog;
class PolygonOptionsWindow;
class PreferencesWindow;
class PreviewWindow;
class PrintPreviewer;
class ResizeDialog;
class SaveScrambledDialog;
class ScramblerWindow;
class ScriptWriter;
class SegmorphAboutBox;
class SelectedColorsWindow;
class ToolsWindow;

struct OpenedWindows {
    ToolsWindow* const& toolsWindow;
    ImageBrowser* const& imageBrowser;
    ResizeDialog* const& resizeDialog;
    AboutBox* const& aboutBox;
    ImageFader* const& imageFader;
    JpegQualityDialog* const& jpegQualityDialog;
    PrintPreviewer* const& printPreviewer;
    CaptureBox* const& captureBox;
    ScramblerWindow* const& scramblerWindow;
    ColorTintWindow* const& colorTint;
    NewImageSizeDialog* const& newImageSizeDialog;
    SelectedColorsWindow* const& selectedColors;
    LinkFinder* const& linkFinder;
    InformationDialog* const& informationDialog;
    AnimationManager* const& animationManager;
    ClipboardUnavailableDialog* const& clipboardUnavailableDialog;
    PreferencesWindow* const& preferencesWindow;
    MediaPlayerWindow* const& mediaPlayerWindow;
    InBetweenMaker* const& inBetweenMaker;
    SegmorphAboutBox* const& segmorphAboutBox;
    FrameCreator* const& frameCreator;
    FadeWorker* const& fadeWorker;
    FolderChooser* const& folderChooser;
    FontTagsDialog* const& fontTagsDialog;
    GradientStretchWindow* const& gradientStretch;
    OpenScrambledDialog* const& openScrambledDialog;
    PolygonOptionsWindow* const& polygonOptions;
    PreviewWindow* const& previewWindow;
    SaveScrambledDialog* const& saveScrambledDialog;
    ScriptWriter* const& scriptWriter;
};
