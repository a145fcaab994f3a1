/*
 * Gives the tool buttons, push buttons and actions below a widget their pictures by looking each
 * one up in fixed tables. A control is known by its window's object name, a slash and its own
 * object name; a tool button can also be found by its tool tip and, last, by its bare object name
 * in a small table of arrows. Names and tool tips therefore have to be set before applyIcons runs,
 * as later changes are not followed. The tables are built at first use and then shared, unchanged,
 * by all calls. A control without an entry stays as it was.
 */
#include "app/buttonicons.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "platform/ui/icontheme.h"

namespace {

// The value type of both tables. The entries rely on its being an aggregate with the icon first:
// {QStringLiteral("go-up")} fills icon and leaves captioned false, while
// {QStringLiteral("edit-undo"), true} fills both. A new field belongs after these two and needs a
// default of its own, or the existing entries would no longer fill the members they are meant for.
// Only the tool button pass of applyIcons reads captioned; push buttons and actions use the icon
// alone.
struct Picture {
    // A name from the icon theme, or "quill-..." for the program's own
    // pictures in its "icons" folder.
    QString icon;
    // Most buttons show the picture alone and their hint names it; the side
    // panel's keep their captions in view, under the picture.
    bool captioned = false;
};

// Two sorts of key share this table. A key of the form "window/name" belongs to one window,
// whereas a bare hint matches a tool button with that tool tip in whichever window is being
// handled. A hint that calls for another picture in one window therefore needs a name key there.
// "Stop" is such a case: the hint alone gives "process-stop", while "mediaPlayerWindow/stopButton"
// gives "media-playback-stop".
const QHash<QString, Picture>& pictureTable()
{
    // Filled at the first call and only once, as the language ensures for a static local. Lookups
    // compare whole strings, so a key must equal the tool tip or name exactly, with its case and
    // spaces: "Save -  bitmap" has two spaces after the dash, and "Special Rectangle " ends in
    // one. When a tool tip or an object name changes in a window, its key here has to change too,
    // or the button goes without this picture and nothing reports it. Entering a key twice still
    // compiles, and the later entry replaces the earlier one.
    static const QHash<QString, Picture> table = {
        // The page toolbar, by hint.
        {QStringLiteral("New Page"), {QStringLiteral("document-new")}},
        {QStringLiteral("Open Image using folder dialog"), {QStringLiteral("document-open")}},
        {QStringLiteral("Save -  bitmap"), {QStringLiteral("document-save")}},
        {QStringLiteral("Save As"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("Make Clipbaord the Main Image"), {QStringLiteral("quill-paste-as-page")}},
        {QStringLiteral("Paste from clipboard"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("Copy entire page to clipboard"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("Paste to file"), {QStringLiteral("document-export")}},
        {QStringLiteral("Paste from file"), {QStringLiteral("document-import")}},
        {QStringLiteral("20 Auxillary clipboard image holders"), {QStringLiteral("quill-holders")}},
        {QStringLiteral("Print and Fax Manager"), {QStringLiteral("document-print")}},
        {QStringLiteral("Image Fader"), {QStringLiteral("edit-opacity")}},
        {QStringLiteral("Movie frame handler"), {QStringLiteral("video-x-generic")}},
        {QStringLiteral("Animation Manager"), {QStringLiteral("filmgrain")}},
        {QStringLiteral("Browse Images"), {QStringLiteral("view-preview")}},
        {QStringLiteral("Resize image"), {QStringLiteral("transform-scale")}},
        {QStringLiteral("Zoom an area"), {QStringLiteral("zoom-in")}},
        {QStringLiteral("Add your transparent logo to bottom corner of page"), {QStringLiteral("insert-image")}},
        {QStringLiteral("Launch your file browser"), {QStringLiteral("system-file-manager")}},
        {QStringLiteral("Paste from clipboard with options"), {QStringLiteral("special_paste")}},
        {QStringLiteral("Paste Tranparent Image"), {QStringLiteral("quill-paste-transparent")}},
        {QStringLiteral("Create Animation"), {QStringLiteral("edit_animation")}},
        {QStringLiteral("Save as Scrambled Image"), {QStringLiteral("document-encrypt")}},
        {QStringLiteral("Open Scrambled Image"), {QStringLiteral("document-decrypt")}},

        // The side panel.
        {QStringLiteral("mainWindow/undoButton"), {QStringLiteral("edit-undo"), true}},
        {QStringLiteral("mainWindow/redoButton"), {QStringLiteral("edit-redo"), true}},
        {QStringLiteral("Capture colors"), {QStringLiteral("color-picker-grey"), true}},
        {QStringLiteral("Color Display"), {QStringLiteral("preferences-desktop-color"), true}},
        {QStringLiteral("Toggle Aa"), {QStringLiteral("view-split-top-bottom"), true}},
        {QStringLiteral("Aa Up Down"), {QStringLiteral("transform-move-vertical"), true}},
        {QStringLiteral("Save as numbered file"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("Original size and shape"), {QStringLiteral("zoom-original"), true}},

        // The paste panel's pages: pictures alone, as the band has no height
        // to spare for their captions.
        {QStringLiteral("Move Clip up 1"), {QStringLiteral("go-up")}},
        {QStringLiteral("Move Clip Left 1"), {QStringLiteral("go-previous")}},
        {QStringLiteral("Move Clip Right 1"), {QStringLiteral("go-next")}},
        {QStringLiteral("Move Clip Down 1"), {QStringLiteral("go-down")}},
        {QStringLiteral("Done Pasteing"), {QStringLiteral("dialog-ok")}},
        {QStringLiteral("Half Size"), {QStringLiteral("zoom-out")}},
        {QStringLiteral("Twice Size"), {QStringLiteral("zoom-in")}},
        {QStringLiteral("Dark Imprint Clip on Surface"), {QStringLiteral("quill-imprint-dark")}},
        {QStringLiteral("Light Imprint Clip on Surface"), {QStringLiteral("quill-imprint-light")}},
        {QStringLiteral("Drop Shadow"), {QStringLiteral("quill-drop-shadow")}},
        {QStringLiteral("#D text effects for LARGE fonts"), {QStringLiteral("quill-text-3d-dark")}},
        {QStringLiteral("3D Text Effects for LARGE Fonts"), {QStringLiteral("quill-text-3d-light")}},
        {QStringLiteral("Mirror Clip Image"), {QStringLiteral("object-flip-horizontal")}},
        {QStringLiteral("Emboss"), {QStringLiteral("embosstool")}},
        {QStringLiteral("Rotate Clip"), {QStringLiteral("object-rotate-right")}},

        // The hold-paste holder on the paste panel's page "3".
        {QStringLiteral("Hold Paste"), {QStringLiteral("document-import")}},
        {QStringLiteral("Load clip as main image"), {QStringLiteral("quill-paste-as-page")}},
        {QStringLiteral("Save Clipboard"), {QStringLiteral("document-save")}},
        {QStringLiteral("New Clipboard"), {QStringLiteral("edit-clear")}},
        {QStringLiteral("mainWindow/Copy2"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("mainWindow/copyHeldPicture"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("mainWindow/loadHeldPictureAsPage"), {QStringLiteral("quill-paste-as-page")}},
        {QStringLiteral("mainWindow/clearHeldPicture"), {QStringLiteral("edit-clear")}},

        // The colour swatches' buttons on the colour bar.
        {QStringLiteral("Load colors"), {QStringLiteral("document-open")}},
        {QStringLiteral("Save colors"), {QStringLiteral("document-save")}},
        {QStringLiteral("Auxillary favorite colors"), {QStringLiteral("bookmarks")}},
        {QStringLiteral("Windows colors"), {QStringLiteral("color-management")}},
        {QStringLiteral("Custom colors"), {QStringLiteral("preferences-desktop-color")}},
        {QStringLiteral("mainWindow/closeFavouritesButton"), {QStringLiteral("window-close")}},

        // The holder panel's commands, by window and name; they keep their captions.
        {QStringLiteral("mainWindow/pasteFileButton"), {QStringLiteral("edit-paste"), true}},
        {QStringLiteral("mainWindow/copyFileButton"), {QStringLiteral("edit-copy"), true}},
        {QStringLiteral("mainWindow/deleteFileButton"), {QStringLiteral("edit-delete"), true}},
        {QStringLiteral("mainWindow/browseAllButton"), {QStringLiteral("view-preview"), true}},
        {QStringLiteral("mainWindow/doneButton"), {QStringLiteral("dialog-ok"), true}},


        // The Tools window's tool bar.
        {QStringLiteral("Gradient Tools"), {QStringLiteral("quill-gradient-rect-horizontal")}},
        {QStringLiteral("Patterns"), {QStringLiteral("quill-patterns")}},
        {QStringLiteral("Animation Tools"), {QStringLiteral("edit_animation")}},

        // The tools, on the Tools window and the main window's panes, by hint.
        {QStringLiteral("Eraser"), {QStringLiteral("draw-eraser")}},
        {QStringLiteral("Paint Brush"), {QStringLiteral("draw-brush")}},
        {QStringLiteral("Pencil"), {QStringLiteral("draw-calligraphic")}},
        {QStringLiteral("Pen"), {QStringLiteral("draw-freehand")}},
        {QStringLiteral("Rectangle"), {QStringLiteral("quill-rectangle")}},
        {QStringLiteral("Filled Rectangle"), {QStringLiteral("draw-rectangle")}},
        {QStringLiteral("Rounded Rectangle"), {QStringLiteral("quill-round-rectangle")}},
        {QStringLiteral("Filled Round Rectangle"), {QStringLiteral("draw-rectangle-rounded")}},
        {QStringLiteral("Line"), {QStringLiteral("draw-line")}},
        {QStringLiteral("Circle"), {QStringLiteral("quill-circle")}},
        {QStringLiteral("Filled Circle"), {QStringLiteral("draw-circle")}},
        {QStringLiteral("Flood Fill"), {QStringLiteral("color-fill")}},
        {QStringLiteral("Polygon"), {QStringLiteral("quill-polygon")}},
        {QStringLiteral("Filled Polygon"), {QStringLiteral("draw-polygon")}},
        {QStringLiteral("Bezier Curve"), {QStringLiteral("draw-bezier-curves")}},
        {QStringLiteral("Spray Paint"), {QStringLiteral("tool-spray")}},
        {QStringLiteral("Color Sampler"), {QStringLiteral("color-picker")}},
        {QStringLiteral("Color Replacer"), {QStringLiteral("tool_color_eraser")}},
        {QStringLiteral("Replace a color with clipboard"), {QStringLiteral("quill-replace-with-clipboard")}},
        {QStringLiteral("Lime Green Marker"), {QStringLiteral("draw-highlight")}},
        {QStringLiteral("Lasso Outline"), {QStringLiteral("edit-select-lasso")}},
        {QStringLiteral("Rectangle Outline"), {QStringLiteral("select-rectangular")}},
        {QStringLiteral("Capture Circular Area"), {QStringLiteral("tool_elliptical_selection")}},
        {QStringLiteral("Special Rectangle "), {QStringLiteral("quill-special-rectangle")}},
        {QStringLiteral("Special Outline Circlular Area"), {QStringLiteral("quill-special-circle")}},
        {QStringLiteral("Special Outline an Area"), {QStringLiteral("quill-special-area")}},
        {QStringLiteral("Color Replacer Polygon"), {QStringLiteral("quill-replacer-polygon")}},
        {QStringLiteral("Cut"), {QStringLiteral("edit-cut")}},
        {QStringLiteral("Clear Image"), {QStringLiteral("edit-clear-all")}},
        {QStringLiteral("Gradient color"), {QStringLiteral("color-gradient")}},
        {QStringLiteral("Captures an area using current clipboard as template"), {QStringLiteral("quill-template-capture")}},
        {QStringLiteral("Horizontal Gradient Fill"), {QStringLiteral("quill-gradient-fill-horizontal")}},
        {QStringLiteral("Vertical Gradient Fill"), {QStringLiteral("quill-gradient-fill-vertical")}},
        {QStringLiteral("Horizontal Gradient Rectangle"), {QStringLiteral("quill-gradient-rect-horizontal")}},
        {QStringLiteral("Vertical Gradient Rectangle"), {QStringLiteral("quill-gradient-rect-vertical")}},
        {QStringLiteral("Gradient Frame"), {QStringLiteral("quill-gradient-frame")}},
        {QStringLiteral("Xor Frame. Twice to replace background."), {QStringLiteral("quill-gradient-frame")}},
        {QStringLiteral("Gradient Globe"), {QStringLiteral("quill-gradient-globe")}},
        {QStringLiteral("Darken Image"), {QStringLiteral("brightness-low")}},
        {QStringLiteral("Lighten Image"), {QStringLiteral("brightness-high")}},
        {QStringLiteral("Soften Light"), {QStringLiteral("blurimage")}},
        {QStringLiteral("Blur Image"), {QStringLiteral("blurimage")}},
        {QStringLiteral("Heavy Soft Focus Filter"), {QStringLiteral("blurfx")}},
        {QStringLiteral("Clean up offwhite pixels"), {QStringLiteral("color-picker-white")}},
        {QStringLiteral("Move Pixels Right"), {QStringLiteral("arrow-right")}},
        {QStringLiteral("Move Pixels Left"), {QStringLiteral("arrow-left")}},
        {QStringLiteral("Move Pixels Up"), {QStringLiteral("arrow-up")}},
        {QStringLiteral("Move Pixels Down"), {QStringLiteral("arrow-down")}},
        {QStringLiteral("Move Pixels Down Left"), {QStringLiteral("quill-arrow-down-left")}},
        {QStringLiteral("Move Pixels Down RIght"), {QStringLiteral("quill-arrow-down-right")}},
        {QStringLiteral("Move Pixels Up Left"), {QStringLiteral("quill-arrow-up-left")}},
        {QStringLiteral("Move Pixels Up Right"), {QStringLiteral("quill-arrow-up-right")}},

        // The fill styles, each as its brush lays it.
        {QStringLiteral("Normal Solid Fill"), {QStringLiteral("quill-fill-solid")}},
        {QStringLiteral("Empty FIll"), {QStringLiteral("quill-fill-empty")}},
        {QStringLiteral("Horizontal Fill"), {QStringLiteral("quill-fill-horizontal")}},
        {QStringLiteral("Vertical Fill"), {QStringLiteral("quill-fill-vertical")}},
        {QStringLiteral("Left Diagonal Fill"), {QStringLiteral("quill-fill-forward-diagonal")}},
        {QStringLiteral("Diagonal Hatch Fill"), {QStringLiteral("quill-fill-backward-diagonal")}},
        {QStringLiteral("Cross Hatch Fill"), {QStringLiteral("quill-fill-cross")}},
        {QStringLiteral("Right Diagonal Fill"), {QStringLiteral("quill-fill-diagonal-cross")}},

        // The image browser's address bar, by hint.
        {QStringLiteral("Back"), {QStringLiteral("go-previous")}},
        {QStringLiteral("Next"), {QStringLiteral("go-next")}},
        {QStringLiteral("Reload the contents of the browser page"), {QStringLiteral("view-refresh")}},
        {QStringLiteral("Your home page"), {QStringLiteral("go-home")}},
        {QStringLiteral("Go to url"), {QStringLiteral("go-jump-locationbar")}},
        {QStringLiteral("Stop"), {QStringLiteral("process-stop")}},

        // The rich-text pane's tool bar and the Text tab, by name.
        {QStringLiteral("mainWindow/newTextButton"), {QStringLiteral("document-new")}},
        {QStringLiteral("mainWindow/openTextButton"), {QStringLiteral("document-open")}},
        {QStringLiteral("mainWindow/saveTextButton"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("mainWindow/printTextButton"), {QStringLiteral("document-print")}},
        {QStringLiteral("mainWindow/cutTextButton"), {QStringLiteral("edit-cut")}},
        {QStringLiteral("mainWindow/copyTextButton"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("mainWindow/pasteTextButton"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("mainWindow/undoTextButton"), {QStringLiteral("edit-undo")}},
        {QStringLiteral("mainWindow/boldButton"), {QStringLiteral("format-text-bold")}},
        {QStringLiteral("mainWindow/italicButton"), {QStringLiteral("format-text-italic")}},
        {QStringLiteral("mainWindow/underlineButton"), {QStringLiteral("format-text-underline")}},
        {QStringLiteral("mainWindow/alignLeftButton"), {QStringLiteral("format-justify-left")}},
        {QStringLiteral("mainWindow/alignCenterButton"), {QStringLiteral("format-justify-center")}},
        {QStringLiteral("mainWindow/alignRightButton"), {QStringLiteral("format-justify-right")}},
        {QStringLiteral("mainWindow/bulletsButton"), {QStringLiteral("format-list-unordered")}},
        {QStringLiteral("mainWindow/newHtmlButton"), {QStringLiteral("document-new")}},
        {QStringLiteral("mainWindow/newHtmlFileButton"), {QStringLiteral("document-new")}},
        {QStringLiteral("mainWindow/FontColorButton"), {QStringLiteral("format-text-color")}},
        {QStringLiteral("mainWindow/SelectFontButton"), {QStringLiteral("preferences-desktop-font")}},
        {QStringLiteral("mainWindow/CopyTextButton"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("mainWindow/PasteTextButton"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("mainWindow/fileBrowserButton"), {QStringLiteral("folder-html")}},
        {QStringLiteral("mainWindow/TextHelpButton"), {QStringLiteral("help-contents")}},
        {QStringLiteral("mainWindow/FontColor1"), {QStringLiteral("format-text-color")}},
        {QStringLiteral("mainWindow/FontType1"), {QStringLiteral("preferences-desktop-font")}},
        {QStringLiteral("mainWindow/CopyTexttoClipboard1"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("mainWindow/PasteTextFromClipboard1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("mainWindow/openHtmlButton"), {QStringLiteral("document-open")}},
        {QStringLiteral("mainWindow/saveHtmlAsButton"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("mainWindow/viewHtmlButton"), {QStringLiteral("view-preview")}},
        {QStringLiteral("mainWindow/printHtmlButton"), {QStringLiteral("document-print")}},
        {QStringLiteral("mainWindow/letterPageButton"), {QStringLiteral("document-new")}},
        {QStringLiteral("mainWindow/paneToPaintButton"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("mainWindow/paneToPaintUnblendedButton"), {QStringLiteral("edit-paste-style")}},
        {QStringLiteral("mainWindow/dictionaryButton"), {QStringLiteral("accessories-dictionary-symbolic")}},
        {QStringLiteral("mainWindow/spellCheckerButton"), {QStringLiteral("tools-check-spelling")}},
        {QStringLiteral("mainWindow/scramblePageButton"), {QStringLiteral("document-encrypt")}},
        {QStringLiteral("mainWindow/emailPictureButton"), {QStringLiteral("mail-send")}},
        {QStringLiteral("mainWindow/fadeBackgroundButton"), {QStringLiteral("color-fill")}},
        {QStringLiteral("mainWindow/CopytoPaint1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("mainWindow/OpenTextFile1"), {QStringLiteral("document-open")}},
        {QStringLiteral("mainWindow/SaveTextFIle1"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("mainWindow/PrintText2"), {QStringLiteral("document-print")}},

        // The main menu, by name.
        {QStringLiteral("mainWindow/NewImagePage1"), {QStringLiteral("document-new")}},
        {QStringLiteral("mainWindow/OpenImageFile1"), {QStringLiteral("document-open")}},
        {QStringLiteral("mainWindow/BrowseImages1"), {QStringLiteral("view-preview")}},
        {QStringLiteral("mainWindow/SaveImage1"), {QStringLiteral("document-save")}},
        {QStringLiteral("mainWindow/SaveImageAs1"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("mainWindow/LoadBitmapPalette1"), {QStringLiteral("color-management")}},
        {QStringLiteral("mainWindow/JPEGOptions1"), {QStringLiteral("image-jpeg")}},
        {QStringLiteral("mainWindow/PrintOptions1"), {QStringLiteral("document-print")}},
        {QStringLiteral("mainWindow/Preferences1"), {QStringLiteral("configure")}},
        {QStringLiteral("mainWindow/Exit1"), {QStringLiteral("application-exit")}},
        {QStringLiteral("mainWindow/Undo1"), {QStringLiteral("edit-undo")}},
        {QStringLiteral("mainWindow/Redo1"), {QStringLiteral("edit-redo")}},
        {QStringLiteral("mainWindow/Cut1"), {QStringLiteral("edit-cut")}},
        {QStringLiteral("mainWindow/Copy1"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("mainWindow/Paste1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("mainWindow/GhostPaste1"), {QStringLiteral("quill-paste-transparent")}},
        {QStringLiteral("mainWindow/PasteToFile1"), {QStringLiteral("document-export")}},
        {QStringLiteral("mainWindow/PasteFromFile1"), {QStringLiteral("document-import")}},
        {QStringLiteral("mainWindow/PasteAsNewPage1"), {QStringLiteral("quill-paste-as-page")}},
        {QStringLiteral("mainWindow/CaptureBox1"), {QStringLiteral("spectacle")}},
        {QStringLiteral("mainWindow/ResizeImage1"), {QStringLiteral("transform-scale")}},
        {QStringLiteral("mainWindow/ResizeCanvas1"), {QStringLiteral("transform-crop-and-resize")}},
        {QStringLiteral("mainWindow/FlipVertical1"), {QStringLiteral("object-flip-vertical")}},
        {QStringLiteral("mainWindow/MirrorHorizontal1"), {QStringLiteral("object-flip-horizontal")}},
        {QStringLiteral("mainWindow/Rotate90Degrees1"), {QStringLiteral("object-rotate-right")}},
        {QStringLiteral("mainWindow/SaveConfiguration1"), {QStringLiteral("document-save")}},
        {QStringLiteral("mainWindow/AnimationManager1"), {QStringLiteral("filmgrain")}},
        {QStringLiteral("mainWindow/ImageBrowser1"), {QStringLiteral("view-preview")}},
        {QStringLiteral("mainWindow/AnimationCreation1"), {QStringLiteral("edit_animation")}},
        {QStringLiteral("mainWindow/Segmorph1"), {QStringLiteral("motion_path_animations")}},
        {QStringLiteral("mainWindow/ImageScrambler1"), {QStringLiteral("document-encrypt")}},
        {QStringLiteral("mainWindow/UsenetNews1"), {QStringLiteral("view-pim-news")}},
        {QStringLiteral("mainWindow/ExampleMovieScript1"), {QStringLiteral("text-x-script")}},
        {QStringLiteral("mainWindow/MoviesOnTheWWW1"), {QStringLiteral("globe")}},
        {QStringLiteral("mainWindow/CreatingAnimation1"), {QStringLiteral("documentation")}},
        {QStringLiteral("mainWindow/HelpText1"), {QStringLiteral("help-contents")}},
        {QStringLiteral("mainWindow/OnlineManual1"), {QStringLiteral("documentation")}},
        {QStringLiteral("mainWindow/SupportServicesWebsite1"), {QStringLiteral("globe")}},
        {QStringLiteral("mainWindow/About1"), {QStringLiteral("help-about")}},
        {QStringLiteral("mainWindow/RollUp1"), {QStringLiteral("window-shade")}},
        {QStringLiteral("mainWindow/RollDown1"), {QStringLiteral("window-unshade")}},
        {QStringLiteral("mainWindow/FreeTheClipboard1"), {QStringLiteral("edit-clear")}},
        {QStringLiteral("mainWindow/NoneStayOnTop1"), {QStringLiteral("window-unpin")}},
        {QStringLiteral("mainWindow/applyZoomSpotButton"), {QStringLiteral("dialog-ok-apply"), true}},
        {QStringLiteral("mainWindow/cancelZoomSpotButton"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("mainWindow/doubleBoxButton"), {QStringLiteral("zoom-in"), true}},
        {QStringLiteral("mainWindow/halveBoxButton"), {QStringLiteral("zoom-out"), true}},
        {QStringLiteral("mainWindow/helpClipButton"), {QStringLiteral("media-playback-start"), true}},

        // The image browser's slide show, page list and batch list; the slide
        // buttons keep their captions.
        {QStringLiteral("imageBrowser/pauseSlidesButton"), {QStringLiteral("media-playback-pause"), true}},
        {QStringLiteral("imageBrowser/playSlidesButton"), {QStringLiteral("media-playback-start"), true}},
        {QStringLiteral("imageBrowser/nextSlideButton"), {QStringLiteral("media-skip-forward"), true}},
        {QStringLiteral("imageBrowser/previousSlideButton"), {QStringLiteral("media-skip-backward"), true}},
        {QStringLiteral("imageBrowser/stopProcessButton"), {QStringLiteral("media-playback-stop"), true}},
        {QStringLiteral("imageBrowser/closeSlidesButton"), {QStringLiteral("window-close")}},
        {QStringLiteral("imageBrowser/closePageListButton"), {QStringLiteral("window-close")}},
        {QStringLiteral("imageBrowser/delayOkButton"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("imageBrowser/addToBatchButton"), {QStringLiteral("list-add")}},
        {QStringLiteral("imageBrowser/clearBatchButton"), {QStringLiteral("edit-clear"), true}},

        // The image fader, by window and name; its buttons keep their captions.
        {QStringLiteral("imageFader/chooseFadeColourButton"), {QStringLiteral("color-picker"), true}},
        {QStringLiteral("imageFader/loadImageButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("imageFader/newPageButton"), {QStringLiteral("document-new"), true}},
        {QStringLiteral("imageFader/copyToClipboardButton"), {QStringLiteral("edit-copy"), true}},
        {QStringLiteral("imageFader/saveToDiskButton"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("imageFader/helpButton"), {QStringLiteral("help-contents"), true}},
        {QStringLiteral("imageFader/grabPageButton"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("imageFader/fadeButton"), {QStringLiteral("color-gradient"), true}},
        {QStringLiteral("imageFader/alternateFadeButton"), {QStringLiteral("colorfx"), true}},
        {QStringLiteral("imageFader/okButton"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("imageFader/cancelButton"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("imageFader/helpOkButton"), {QStringLiteral("dialog-ok"), true}},

        // The media player, by window and name: its hints are shared with
        // other windows' buttons that show their captions.
        {QStringLiteral("mediaPlayerWindow/openButton"), {QStringLiteral("document-open")}},
        {QStringLiteral("mediaPlayerWindow/playButton"), {QStringLiteral("media-playback-start")}},
        {QStringLiteral("mediaPlayerWindow/pauseButton"), {QStringLiteral("media-playback-pause")}},
        {QStringLiteral("mediaPlayerWindow/fastForwardButton"), {QStringLiteral("media-seek-forward")}},
        {QStringLiteral("mediaPlayerWindow/stopButton"), {QStringLiteral("media-playback-stop")}},
        {QStringLiteral("mediaPlayerWindow/rewindButton"), {QStringLiteral("media-skip-backward")}},
        {QStringLiteral("mediaPlayerWindow/endButton"), {QStringLiteral("media-skip-forward")}},
        {QStringLiteral("mediaPlayerWindow/expandButton"), {QStringLiteral("arrow-down-double")}},
        {QStringLiteral("mediaPlayerWindow/hidePositionButton"), {QStringLiteral("arrow-up-double")}},

        // The print previewer, by window and name: its speed buttons show
        // pictures alone, its push buttons keep their captions.
        {QStringLiteral("printPreviewer/copyButton"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("printPreviewer/helpButton"), {QStringLiteral("help-contents")}},
        {QStringLiteral("printPreviewer/fullScaleButton"), {QStringLiteral("zoom-original")}},
        {QStringLiteral("printPreviewer/stretchButton"), {QStringLiteral("zoom-fit-best")}},
        {QStringLiteral("printPreviewer/doneButton"), {QStringLiteral("dialog-ok")}},
        {QStringLiteral("printPreviewer/cancelButton"), {QStringLiteral("dialog-cancel")}},
        {QStringLiteral("printPreviewer/printSetupButton"), {QStringLiteral("document-properties")}},
        {QStringLiteral("printPreviewer/printButton"), {QStringLiteral("document-print")}},
        {QStringLiteral("printPreviewer/normalSizeButton"), {QStringLiteral("view-restore")}},
        {QStringLiteral("printPreviewer/stopButton"), {QStringLiteral("process-stop")}},
        // The Workgroup tab's browser and help buttons keep their captions.
        {QStringLiteral("mainWindow/browserBackButton"), {QStringLiteral("go-previous"), true}},
        {QStringLiteral("mainWindow/browserNextButton"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("mainWindow/stopBrowserButton"), {QStringLiteral("process-stop"), true}},
        {QStringLiteral("mainWindow/workgroupHelpButton"), {QStringLiteral("help-contents"), true}},

        // The scrambled save and open windows' push buttons.
        {QStringLiteral("saveScrambledDialog/keyImageButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("saveScrambledDialog/saveAsButton"), {QStringLiteral("document-save-as"), true}},
        {QStringLiteral("saveScrambledDialog/doneButton"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("saveScrambledDialog/cancelButton"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("openScrambledDialog/keyImageButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("openScrambledDialog/openFileButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("openScrambledDialog/doneButton"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("openScrambledDialog/cancelButton"), {QStringLiteral("dialog-cancel"), true}},

        // Captioned push buttons of the capture windows, by window and name.
        {QStringLiteral("captureBox/captureToClipboardButton"), {QStringLiteral("edit-copy"), true}},
        {QStringLiteral("captureBox/captureToDiskButton"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("captureBox/closeButton"), {QStringLiteral("window-close"), true}},
        {QStringLiteral("captureBoxControls/clipboardButton"), {QStringLiteral("edit-copy"), true}},
        {QStringLiteral("captureBoxControls/diskButton"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("captureBoxControls/closeButton"), {QStringLiteral("window-close"), true}},
        {QStringLiteral("pastePositioner/doneButton"), {QStringLiteral("dialog-ok-apply"), true}},
        {QStringLiteral("pastePositioner/undoButton"), {QStringLiteral("edit-undo"), true}},

        // The Script Writer, by window and name.
        {QStringLiteral("scriptWriter/loadBackgroundsButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("scriptWriter/loadForegroundsButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("scriptWriter/addFrameButton"), {QStringLiteral("list-add"), true}},
        {QStringLiteral("scriptWriter/newButton"), {QStringLiteral("document-new"), true}},
        {QStringLiteral("scriptWriter/openScriptButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("scriptWriter/saveScriptButton"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("scriptWriter/doneButton"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("scriptWriter/cancelButton"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("scriptWriter/homeButton"), {QStringLiteral("go-first"), true}},
        {QStringLiteral("scriptWriter/helpButton"), {QStringLiteral("help-contents")}},
        {QStringLiteral("fontTagsDialog/okButton"), {QStringLiteral("dialog-ok-apply"), true}},
        {QStringLiteral("fontTagsDialog/cancelButton"), {QStringLiteral("dialog-cancel"), true}},
        // The in-between frame maker, by window and name.
        {QStringLiteral("inBetweenMaker/createImagesButton"), {QStringLiteral("system-run"), true}},
        {QStringLiteral("inBetweenMaker/previewButton"), {QStringLiteral("media-playback-start"), true}},
        {QStringLiteral("inBetweenMaker/foldersButton"), {QStringLiteral("folder-open"), true}},
        {QStringLiteral("inBetweenMaker/pasteFromButton"), {QStringLiteral("edit-paste"), true}},
        {QStringLiteral("inBetweenMaker/pasteIntoButton"), {QStringLiteral("edit-paste"), true}},
        {QStringLiteral("inBetweenMaker/loadIntoLeftSideAction"), {QStringLiteral("document-open")}},
        {QStringLiteral("inBetweenMaker/aboutAction"), {QStringLiteral("help-about")}},
        {QStringLiteral("inBetweenMaker/exitAction"), {QStringLiteral("application-exit")}},
        // The image database's windows.
        {QStringLiteral("databaseStructureDialog/newFolderButton"), {QStringLiteral("folder-new"), true}},
        {QStringLiteral("databaseStructureDialog/nextButton"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("databaseStructureDialog/backButton"), {QStringLiteral("go-previous"), true}},
        {QStringLiteral("databaseStructureDialog/cancelButton"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("groupRenameDialog/browseButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("groupRenameDialog/nextButton"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("groupRenameDialog/backButton"), {QStringLiteral("go-previous"), true}},
        {QStringLiteral("groupRenameDialog/cancelButton"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("animationManager/configureDatabaseAction"), {QStringLiteral("folder-new")}},
        {QStringLiteral("animationManager/browseDatabaseAction"), {QStringLiteral("view-preview")}},
        {QStringLiteral("inBetweenMaker/loadIntoRightSideAction"), {QStringLiteral("document-open")}},
    };
    // The reference is to the static table, so it stays valid after the return and applyIcons can
    // hold iterators into it through all its passes. As the table is const, no lookup can add an
    // entry or move the others.
    return table;
}

// Parts of one control that every window uses alike: the arrows of the spin
// buttons.
const QHash<QString, Picture>& sharedPartTable()
{
    // These keys name no window, so a tool button called "up" or "down" can get its arrow wherever
    // it sits. They are kept apart from the main table because that one is also searched by tool
    // tip: merged into it, they would match a button whose tool tip merely reads "up". Neither
    // entry sets captioned, so the arrows show without text.
    static const QHash<QString, Picture> table = {
        {QStringLiteral("up"), {QStringLiteral("arrow-up")}},
        {QStringLiteral("down"), {QStringLiteral("arrow-down")}},
    };
    return table;
}

} // namespace

// Goes through the object tree below window in three passes, one each for tool buttons, push
// buttons and actions. window must not be null, as it is followed at once. findChildren searches
// all depths but does not return window itself, so passing a single button would not give that
// button a picture. Controls made after the call are not reached, and a window that adds some
// later needs another call. Repeating the call is harmless to what is already set: with the same
// names and tool tips it finds the same entries.
void applyIcons(QWidget* window)
{
    // Both tables are held by reference for the whole call. Each iterator found below must be
    // compared with the end of the very table it came from, so the two need to stay distinct and
    // unchanged while the passes run.
    const QHash<QString, Picture>& table = pictureTable();
    // Serves the tool button pass alone. A push button or an action named "up" gets nothing from
    // it.
    const QHash<QString, Picture>& shared = sharedPartTable();
    // Control names repeat from window to window with other meanings, so a
    // control is known by its window's name and its own.
    const QString windowName = window->window()->objectName() + QLatin1Char('/');
    // window may also be a part of a larger window: the prefix comes from the top-level widget
    // around it, but the search covers only the part. For a pane inside mainWindow the prefix is
    // "mainWindow/" and only the pane's own buttons are set. The prefix is worked out once, so
    // buttons in a dialog that is a child of window are looked up under the outer window's name.
    // Name keys that begin with the dialog's own name match only when applyIcons is called for the
    // dialog itself; hint keys match either way.
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        // The name is the most exact key and so comes first. A button named undoButton in
        // mainWindow gives "mainWindow/undoButton", which holds "edit-undo" with a caption,
        // whatever its tool tip says. The same name in pastePositioner finds that window's own
        // entry, and in a window without one it misses here. A button without a name gives just
        // "mainWindow/", which is no key, and goes on to its tool tip.
        auto found = table.constFind(windowName + button->objectName());
        // The tool tip is tried without the window. A button with an unlisted name and the tool
        // tip "Half Size" gets "zoom-out" this way. The order matters where both keys exist: if
        // nextSlideButton in imageBrowser had the tool tip "Next", trying the tool tip first would
        // give it "go-next" in place of its own "media-skip-forward". A button without a tool tip
        // searches for an empty string, which is no key, so it takes no picture by chance.
        if (found == table.cend())
            found = table.constFind(button->toolTip());
        // Still at the end means that neither the name nor the tool tip matched. The plain arrows
        // are considered only then, so that they cannot displace a more particular picture: a
        // button named "up" with the tool tip "Move Clip up 1" keeps "go-up" and does not come to
        // "arrow-up".
        if (found == table.cend()) {
            // From here found points into the other hash, so the next test has to use
            // shared.cend(); comparing an iterator with the end of a different hash means nothing.
            // The object name is used without the window prefix, as the shared keys have none:
            // "down" finds "arrow-down" in any window.
            found = shared.constFind(button->objectName());
            // With no entry in either table the button keeps the picture, text, style and arrow it
            // already had. Buttons that show plain text, or whose pictures other code sets, pass
            // through here untouched. For the same reason a repeated call does not take back an
            // earlier picture once the tool tip has changed to one without an entry. Leaving the
            // round here also protects the lines below, which read through found and must not do
            // so at the end of a table.
            if (found == shared.cend())
                continue;
        }
        // Whichever table it came from, found now points to an entry, and the steps from here
        // treat both alike. The icon has to be set before the arrow test below, because that test
        // reads it back from the button: in the opposite order a button that had no icon yet would
        // keep its drawn arrow over the new picture.
        button->setIcon(platform::ui::themeIconWhenUsed(found->icon));
        // Set at each match, not only for captioned entries, so a button that showed text before
        // changes to its picture alone when the entry lacks the flag. Its text stays stored in the
        // button and only goes out of view. Of two buttons found by tool tip, "Toggle Aa" shows
        // its caption under the picture, while "Emboss" shows the picture only and relies on the
        // tool tip to name it.
        button->setToolButtonStyle(found->captioned ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // A drawn arrow would hide the picture; without one it stays.
        if (button->arrowType() != Qt::NoArrow && !button->icon().isNull())
            button->setArrowType(Qt::NoArrow);
    }
    // Push buttons keep their captions beside the picture.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // Push buttons are looked up by window and name only. Their tool tips are not tried, so a
        // hint key such as "Cut" does not reach a push button, and one that needs a picture must
        // have a name key. QPushButton and QToolButton are separate classes below QAbstractButton,
        // so no button is handled in both passes.
        const auto found = table.constFind(windowName + button->objectName());
        // A miss leaves any icon the push button already has. The entry's captioned flag is not
        // read here: with or without it, the caption stays as it was.
        if (found != table.cend())
            button->setIcon(platform::ui::themeIconWhenUsed(found->icon));
    }
    // Finds the actions that belong to the object tree of window, which includes those owned by
    // its menus at any depth. An action owned by an object outside that tree is not found, even if
    // a menu of this window shows it. The icon belongs to the action, so one entry serves each
    // menu and tool bar where the action appears. A tool button that has the action as its default
    // action follows it too, so a picture set here replaces the one from the first pass.
    for (QAction* action : window->findChildren<QAction*>()) {
        // The same form of key as for push buttons, so the entries for the menus depend on the
        // actions' object names: Redo1 in mainWindow gives "mainWindow/Redo1" and from it
        // "edit-redo". Separators and other actions without a name give only the prefix, which is
        // no key, and are passed over.
        const auto found = table.constFind(windowName + action->objectName());
        // Only the icon is taken from the entry. Whether text stands beside it is up to the menu
        // or tool bar that shows the action.
        if (found != table.cend())
            action->setIcon(platform::ui::themeIconWhenUsed(found->icon));
    }
}
