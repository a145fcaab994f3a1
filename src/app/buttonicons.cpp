#include "app/buttonicons.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

struct Picture {
    // A name from the icon theme, or "quill-..." for the program's own
    // pictures in its "icons" folder.
    QString icon;
    // Most buttons show the picture alone and their hint names it; the side
    // panel's keep their captions in view, under the picture.
    bool captioned = false;
};

const QHash<QString, Picture>& pictureTable()
{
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
        {QStringLiteral("undoptb1"), {QStringLiteral("edit-undo"), true}},
        {QStringLiteral("redoptb1"), {QStringLiteral("edit-redo"), true}},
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
        {QStringLiteral("Copy2"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("LoadasMainImage1"), {QStringLiteral("quill-paste-as-page")}},
        {QStringLiteral("Clear1"), {QStringLiteral("edit-clear")}},

        // The colour swatches' buttons on the colour bar.
        {QStringLiteral("Load colors"), {QStringLiteral("document-open")}},
        {QStringLiteral("Save colors"), {QStringLiteral("document-save")}},
        {QStringLiteral("Auxillary favorite colors"), {QStringLiteral("bookmarks")}},
        {QStringLiteral("Windows colors"), {QStringLiteral("color-management")}},
        {QStringLiteral("Custom colors"), {QStringLiteral("preferences-desktop-color")}},
        {QStringLiteral("Pbook1/SpeedButton63"), {QStringLiteral("window-close")}},

        // The holder panel's commands, by window and name; they keep their captions.
        {QStringLiteral("Pbook1/Replbut"), {QStringLiteral("edit-paste"), true}},
        {QStringLiteral("Pbook1/Button3"), {QStringLiteral("edit-copy"), true}},
        {QStringLiteral("Pbook1/Button4"), {QStringLiteral("edit-delete"), true}},
        {QStringLiteral("Pbook1/Button5"), {QStringLiteral("view-preview"), true}},
        {QStringLiteral("Pbook1/Button2"), {QStringLiteral("dialog-ok"), true}},

        // The arrows of the spin buttons.
        {QStringLiteral("up"), {QStringLiteral("arrow-up")}},
        {QStringLiteral("down"), {QStringLiteral("arrow-down")}},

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
        {QStringLiteral("ToolButton21"), {QStringLiteral("document-new")}},
        {QStringLiteral("OpenButton"), {QStringLiteral("document-open")}},
        {QStringLiteral("SaveButton"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("PrintButton"), {QStringLiteral("document-print")}},
        {QStringLiteral("CutButton"), {QStringLiteral("edit-cut")}},
        {QStringLiteral("CopyButton"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("PasteButton"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("UndoButton"), {QStringLiteral("edit-undo")}},
        {QStringLiteral("BoldButton"), {QStringLiteral("format-text-bold")}},
        {QStringLiteral("ItalicButton"), {QStringLiteral("format-text-italic")}},
        {QStringLiteral("UnderlineButton"), {QStringLiteral("format-text-underline")}},
        {QStringLiteral("LeftAlign"), {QStringLiteral("format-justify-left")}},
        {QStringLiteral("CenterAlign"), {QStringLiteral("format-justify-center")}},
        {QStringLiteral("RightAlign"), {QStringLiteral("format-justify-right")}},
        {QStringLiteral("BulletsButton"), {QStringLiteral("format-list-unordered")}},
        {QStringLiteral("SpeedButton79"), {QStringLiteral("document-new")}},
        {QStringLiteral("SpeedButton95"), {QStringLiteral("document-new")}},
        {QStringLiteral("FontColorButton"), {QStringLiteral("format-text-color")}},
        {QStringLiteral("SelectFontButton"), {QStringLiteral("preferences-desktop-font")}},
        {QStringLiteral("CopyTextButton"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("PasteTextButton"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("ToolButton44"), {QStringLiteral("folder-html")}},
        {QStringLiteral("TextHelpButton"), {QStringLiteral("help-contents")}},
        {QStringLiteral("FontColor1"), {QStringLiteral("format-text-color")}},
        {QStringLiteral("FontType1"), {QStringLiteral("preferences-desktop-font")}},
        {QStringLiteral("CopyTexttoClipboard1"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("PasteTextFromClipboard1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("SpeedButton19"), {QStringLiteral("document-open")}},
        {QStringLiteral("SpeedButton27"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("SpeedButton93"), {QStringLiteral("view-preview")}},
        {QStringLiteral("SpeedButton15"), {QStringLiteral("document-print")}},
        {QStringLiteral("ToolButton35"), {QStringLiteral("document-new")}},
        {QStringLiteral("ToolButton28"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("ToolButton34"), {QStringLiteral("edit-paste-style")}},
        {QStringLiteral("ToolButton32"), {QStringLiteral("accessories-dictionary-symbolic")}},
        {QStringLiteral("ToolButton33"), {QStringLiteral("tools-check-spelling")}},
        {QStringLiteral("ToolButton29"), {QStringLiteral("document-encrypt")}},
        {QStringLiteral("ToolButton30"), {QStringLiteral("mail-send")}},
        {QStringLiteral("ToolButton31"), {QStringLiteral("color-fill")}},
        {QStringLiteral("CopytoPaint1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("OpenTextFile1"), {QStringLiteral("document-open")}},
        {QStringLiteral("SaveTextFIle1"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("PrintText2"), {QStringLiteral("document-print")}},

        // The main menu, by name.
        {QStringLiteral("NewImagePage1"), {QStringLiteral("document-new")}},
        {QStringLiteral("OpenImageFile1"), {QStringLiteral("document-open")}},
        {QStringLiteral("BrowseImages1"), {QStringLiteral("view-preview")}},
        {QStringLiteral("SaveImage1"), {QStringLiteral("document-save")}},
        {QStringLiteral("SaveImageAs1"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("LoadBitmapPalette1"), {QStringLiteral("color-management")}},
        {QStringLiteral("JPEGOptions1"), {QStringLiteral("image-jpeg")}},
        {QStringLiteral("PrintOptions1"), {QStringLiteral("document-print")}},
        {QStringLiteral("Preferences1"), {QStringLiteral("configure")}},
        {QStringLiteral("Exit1"), {QStringLiteral("application-exit")}},
        {QStringLiteral("Undo1"), {QStringLiteral("edit-undo")}},
        {QStringLiteral("Redo1"), {QStringLiteral("edit-redo")}},
        {QStringLiteral("Cut1"), {QStringLiteral("edit-cut")}},
        {QStringLiteral("Copy1"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("Paste1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("GhostPaste1"), {QStringLiteral("quill-paste-transparent")}},
        {QStringLiteral("PasteToFile1"), {QStringLiteral("document-export")}},
        {QStringLiteral("PasteFromFile1"), {QStringLiteral("document-import")}},
        {QStringLiteral("PasteAsNewPage1"), {QStringLiteral("quill-paste-as-page")}},
        {QStringLiteral("CaptureBox1"), {QStringLiteral("spectacle")}},
        {QStringLiteral("ResizeImage1"), {QStringLiteral("transform-scale")}},
        {QStringLiteral("ResizeCanvas1"), {QStringLiteral("transform-crop-and-resize")}},
        {QStringLiteral("FlipVertical1"), {QStringLiteral("object-flip-vertical")}},
        {QStringLiteral("MirrorHorizontal1"), {QStringLiteral("object-flip-horizontal")}},
        {QStringLiteral("Rotate90Degrees1"), {QStringLiteral("object-rotate-right")}},
        {QStringLiteral("SaveConfiguration1"), {QStringLiteral("document-save")}},
        {QStringLiteral("AnimationManager1"), {QStringLiteral("filmgrain")}},
        {QStringLiteral("ImageBrowser1"), {QStringLiteral("view-preview")}},
        {QStringLiteral("AnimationCreation1"), {QStringLiteral("edit_animation")}},
        {QStringLiteral("Segmorph1"), {QStringLiteral("motion_path_animations")}},
        {QStringLiteral("ImageScrambler1"), {QStringLiteral("document-encrypt")}},
        {QStringLiteral("UsenetNews1"), {QStringLiteral("view-pim-news")}},
        {QStringLiteral("ExampleMovieScript1"), {QStringLiteral("text-x-script")}},
        {QStringLiteral("MoviesOnTheWWW1"), {QStringLiteral("globe")}},
        {QStringLiteral("CreatingAnimation1"), {QStringLiteral("documentation")}},
        {QStringLiteral("HelpText1"), {QStringLiteral("help-contents")}},
        {QStringLiteral("OnlineManual1"), {QStringLiteral("documentation")}},
        {QStringLiteral("SupportServicesWebsite1"), {QStringLiteral("globe")}},
        {QStringLiteral("About1"), {QStringLiteral("help-about")}},
        {QStringLiteral("RollUp1"), {QStringLiteral("window-shade")}},
        {QStringLiteral("RollDown1"), {QStringLiteral("window-unshade")}},
        {QStringLiteral("FreeTheClipboard1"), {QStringLiteral("edit-clear")}},
        {QStringLiteral("NoneStayOnTop1"), {QStringLiteral("window-unpin")}},
        {QStringLiteral("Pbook1/SpeedButton59"), {QStringLiteral("dialog-ok-apply"), true}},
        {QStringLiteral("Pbook1/SpeedButton60"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("Pbook1/SpeedButton10"), {QStringLiteral("zoom-in"), true}},
        {QStringLiteral("Pbook1/SpeedButton14"), {QStringLiteral("zoom-out"), true}},
        {QStringLiteral("Pbook1/SpeedButton16"), {QStringLiteral("media-playback-start"), true}},

        // The image browser's slide show, page list and batch list, by panel
        // and name; the slide buttons keep their captions.
        {QStringLiteral("Panel4/SpeedButton16"), {QStringLiteral("media-playback-pause"), true}},
        {QStringLiteral("Panel4/SpeedButton17"), {QStringLiteral("media-playback-start"), true}},
        {QStringLiteral("Panel4/SpeedButton3"), {QStringLiteral("media-playback-stop"), true}},
        {QStringLiteral("Panel4/SpeedButton41"), {QStringLiteral("window-close")}},
        {QStringLiteral("Panel12/SpeedButton34"), {QStringLiteral("window-close")}},
        {QStringLiteral("Panel5/BitBtn1"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("AddressBar/bitbtn2"), {QStringLiteral("list-add")}},
        {QStringLiteral("Panel3/SpeedButton15"), {QStringLiteral("edit-clear"), true}},

        // The image fader, by window and name; its buttons keep their captions.
        {QStringLiteral("station1/SpeedButton1"), {QStringLiteral("color-picker"), true}},
        {QStringLiteral("station1/SpeedButton5"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("station1/SpeedButton6"), {QStringLiteral("document-new"), true}},
        {QStringLiteral("station1/SpeedButton7"), {QStringLiteral("edit-copy"), true}},
        {QStringLiteral("station1/SpeedButton8"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("station1/SpeedButton2"), {QStringLiteral("help-contents"), true}},
        {QStringLiteral("station1/BitBtn2"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("station1/SpeedButton4"), {QStringLiteral("color-gradient"), true}},
        {QStringLiteral("station1/SpeedButton3"), {QStringLiteral("colorfx"), true}},
        {QStringLiteral("station1/BitBtn3"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("station1/BitBtn4"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("station1/BitBtn1"), {QStringLiteral("dialog-ok"), true}},

        // The media player, by window and name: its hints are shared with
        // other windows' buttons that show their captions.
        {QStringLiteral("Soundfrm/SpeedButton1"), {QStringLiteral("document-open")}},
        {QStringLiteral("Soundfrm/b1"), {QStringLiteral("media-playback-start")}},
        {QStringLiteral("Soundfrm/b2"), {QStringLiteral("media-playback-pause")}},
        {QStringLiteral("Soundfrm/b3"), {QStringLiteral("media-seek-forward")}},
        {QStringLiteral("Soundfrm/b4"), {QStringLiteral("media-playback-stop")}},
        {QStringLiteral("Soundfrm/b5"), {QStringLiteral("media-skip-backward")}},
        {QStringLiteral("Soundfrm/b6"), {QStringLiteral("media-skip-forward")}},
        {QStringLiteral("Soundfrm/SpeedButton4"), {QStringLiteral("arrow-down-double")}},
        {QStringLiteral("Soundfrm/SpeedButton3"), {QStringLiteral("arrow-up-double")}},

        // The print previewer, by window and name: its speed buttons show
        // pictures alone, its push buttons keep their captions.
        {QStringLiteral("Prinfrm/SpeedButton1"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("Prinfrm/SpeedButton2"), {QStringLiteral("help-contents")}},
        {QStringLiteral("Prinfrm/SpeedButton3"), {QStringLiteral("zoom-original")}},
        {QStringLiteral("Prinfrm/SpeedButton4"), {QStringLiteral("zoom-fit-best")}},
        {QStringLiteral("Prinfrm/BitBtn1"), {QStringLiteral("dialog-ok")}},
        {QStringLiteral("Prinfrm/BitBtn2"), {QStringLiteral("dialog-cancel")}},
        {QStringLiteral("Prinfrm/BitBtn3"), {QStringLiteral("document-properties")}},
        {QStringLiteral("Prinfrm/BitBtn4"), {QStringLiteral("document-print")}},
        {QStringLiteral("Prinfrm/BitBtn5"), {QStringLiteral("view-restore")}},
        {QStringLiteral("Prinfrm/sbut"), {QStringLiteral("process-stop")}},
        // The Workgroup tab's browser and help buttons keep their captions.
        {QStringLiteral("Pbook1/SpeedButton96"), {QStringLiteral("go-previous"), true}},
        {QStringLiteral("Pbook1/SpeedButton97"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("Pbook1/SpeedButton76"), {QStringLiteral("process-stop"), true}},
        {QStringLiteral("Pbook1/BitBtn63"), {QStringLiteral("help-contents"), true}},

        // The scrambled save and open windows' push buttons.
        {QStringLiteral("savescrambfrm/KeyImageButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("savescrambfrm/SavesAsButton"), {QStringLiteral("document-save-as"), true}},
        {QStringLiteral("savescrambfrm/DoneButton"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("savescrambfrm/CancelButton"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("OpenScramfrm1/KeyImageButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("OpenScramfrm1/OpenFileButton"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("OpenScramfrm1/DoneButton"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("OpenScramfrm1/CancelButton"), {QStringLiteral("dialog-cancel"), true}},

        // Captioned push buttons of the capture windows, by window and name.
        {QStringLiteral("cappos1/BitBtn1"), {QStringLiteral("edit-copy"), true}},
        {QStringLiteral("cappos1/BitBtn3"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("cappos1/BitBtn2"), {QStringLiteral("window-close"), true}},
        {QStringLiteral("cappos2/BitBtn1"), {QStringLiteral("edit-copy"), true}},
        {QStringLiteral("cappos2/BitBtn2"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("cappos2/BitBtn3"), {QStringLiteral("window-close"), true}},
        {QStringLiteral("cappastefrm/BitBtn2"), {QStringLiteral("dialog-ok-apply"), true}},
        {QStringLiteral("cappastefrm/BitBtn3"), {QStringLiteral("edit-undo"), true}},

        // The Script Writer, by window and name.
        {QStringLiteral("Scriptwriterfrm1/BitBtn1"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("Scriptwriterfrm1/BitBtn2"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("Scriptwriterfrm1/BitBtn3"), {QStringLiteral("list-add"), true}},
        {QStringLiteral("Scriptwriterfrm1/BitBtn6"), {QStringLiteral("document-new"), true}},
        {QStringLiteral("Scriptwriterfrm1/BitBtn5"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("Scriptwriterfrm1/BitBtn4"), {QStringLiteral("document-save"), true}},
        {QStringLiteral("Scriptwriterfrm1/BitBtn8"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("Scriptwriterfrm1/BitBtn9"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("Scriptwriterfrm1/BitBtn13"), {QStringLiteral("go-first"), true}},
        {QStringLiteral("Scriptwriterfrm1/SpeedButton1"), {QStringLiteral("help-contents")}},
        {QStringLiteral("Fontfrm/OKButton"), {QStringLiteral("dialog-ok-apply"), true}},
        {QStringLiteral("Fontfrm/CancelButton"), {QStringLiteral("dialog-cancel"), true}},
        // The in-between frame maker, by window and name.
        {QStringLiteral("Transform1/BitBtn4"), {QStringLiteral("system-run"), true}},
        {QStringLiteral("Transform1/Button1"), {QStringLiteral("media-playback-start"), true}},
        {QStringLiteral("Transform1/BitBtn1"), {QStringLiteral("folder-open"), true}},
        {QStringLiteral("Transform1/BitBtn2"), {QStringLiteral("edit-paste"), true}},
        {QStringLiteral("Transform1/BitBtn3"), {QStringLiteral("edit-paste"), true}},
        {QStringLiteral("LoadintoLeftSide1"), {QStringLiteral("document-open")}},
        // The image database's windows.
        {QStringLiteral("protdirfrm1/BitBtn1"), {QStringLiteral("folder-new"), true}},
        {QStringLiteral("protdirfrm1/Button1"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("protdirfrm1/Button2"), {QStringLiteral("go-previous"), true}},
        {QStringLiteral("protdirfrm1/Button3"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("fnamefrm1/BitBtn1"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("fnamefrm1/Button2"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("fnamefrm1/Button3"), {QStringLiteral("go-previous"), true}},
        {QStringLiteral("fnamefrm1/Button1"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("DefineLocation1"), {QStringLiteral("folder-new")}},
        {QStringLiteral("BrowseDatabse1"), {QStringLiteral("view-preview")}},
        {QStringLiteral("LoadintoRightSide1"), {QStringLiteral("document-open")}},
    };
    return table;
}

} // namespace

void applyIcons(QWidget* window)
{
    const QHash<QString, Picture>& table = pictureTable();
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        auto found = table.constFind(window->objectName() + QLatin1Char('/') + button->objectName());
        if (found == table.cend())
            found = table.constFind(button->objectName());
        if (found == table.cend())
            found = table.constFind(button->toolTip());
        if (found == table.cend())
            continue;
        button->setIcon(QIcon::fromTheme(found->icon));
        button->setToolButtonStyle(found->captioned ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // A drawn arrow would hide the picture; without one it stays.
        if (!button->icon().isNull())
            button->setArrowType(Qt::NoArrow);
    }
    // Push buttons keep their captions beside the picture.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const auto found = table.constFind(window->objectName() + QLatin1Char('/') + button->objectName());
        if (found != table.cend())
            button->setIcon(QIcon::fromTheme(found->icon));
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        const auto found = table.constFind(action->objectName());
        if (found != table.cend())
            action->setIcon(QIcon::fromTheme(found->icon));
    }
}
