#include "app/buttonicons.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "platform/ui/icontheme.h"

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
        {QStringLiteral("Pbook1/undoptb1"), {QStringLiteral("edit-undo"), true}},
        {QStringLiteral("Pbook1/redoptb1"), {QStringLiteral("edit-redo"), true}},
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
        {QStringLiteral("Pbook1/Copy2"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("Pbook1/LoadasMainImage1"), {QStringLiteral("quill-paste-as-page")}},
        {QStringLiteral("Pbook1/Clear1"), {QStringLiteral("edit-clear")}},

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
        {QStringLiteral("Pbook1/ToolButton21"), {QStringLiteral("document-new")}},
        {QStringLiteral("Pbook1/OpenButton"), {QStringLiteral("document-open")}},
        {QStringLiteral("Pbook1/SaveButton"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("Pbook1/PrintButton"), {QStringLiteral("document-print")}},
        {QStringLiteral("Pbook1/CutButton"), {QStringLiteral("edit-cut")}},
        {QStringLiteral("Pbook1/CopyButton"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("Pbook1/PasteButton"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("Pbook1/UndoButton"), {QStringLiteral("edit-undo")}},
        {QStringLiteral("Pbook1/BoldButton"), {QStringLiteral("format-text-bold")}},
        {QStringLiteral("Pbook1/ItalicButton"), {QStringLiteral("format-text-italic")}},
        {QStringLiteral("Pbook1/UnderlineButton"), {QStringLiteral("format-text-underline")}},
        {QStringLiteral("Pbook1/LeftAlign"), {QStringLiteral("format-justify-left")}},
        {QStringLiteral("Pbook1/CenterAlign"), {QStringLiteral("format-justify-center")}},
        {QStringLiteral("Pbook1/RightAlign"), {QStringLiteral("format-justify-right")}},
        {QStringLiteral("Pbook1/BulletsButton"), {QStringLiteral("format-list-unordered")}},
        {QStringLiteral("Pbook1/SpeedButton79"), {QStringLiteral("document-new")}},
        {QStringLiteral("Pbook1/SpeedButton95"), {QStringLiteral("document-new")}},
        {QStringLiteral("Pbook1/FontColorButton"), {QStringLiteral("format-text-color")}},
        {QStringLiteral("Pbook1/SelectFontButton"), {QStringLiteral("preferences-desktop-font")}},
        {QStringLiteral("Pbook1/CopyTextButton"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("Pbook1/PasteTextButton"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("Pbook1/ToolButton44"), {QStringLiteral("folder-html")}},
        {QStringLiteral("Pbook1/TextHelpButton"), {QStringLiteral("help-contents")}},
        {QStringLiteral("Pbook1/FontColor1"), {QStringLiteral("format-text-color")}},
        {QStringLiteral("Pbook1/FontType1"), {QStringLiteral("preferences-desktop-font")}},
        {QStringLiteral("Pbook1/CopyTexttoClipboard1"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("Pbook1/PasteTextFromClipboard1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("Pbook1/SpeedButton19"), {QStringLiteral("document-open")}},
        {QStringLiteral("Pbook1/SpeedButton27"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("Pbook1/SpeedButton93"), {QStringLiteral("view-preview")}},
        {QStringLiteral("Pbook1/SpeedButton15"), {QStringLiteral("document-print")}},
        {QStringLiteral("Pbook1/ToolButton35"), {QStringLiteral("document-new")}},
        {QStringLiteral("Pbook1/ToolButton28"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("Pbook1/ToolButton34"), {QStringLiteral("edit-paste-style")}},
        {QStringLiteral("Pbook1/ToolButton32"), {QStringLiteral("accessories-dictionary-symbolic")}},
        {QStringLiteral("Pbook1/ToolButton33"), {QStringLiteral("tools-check-spelling")}},
        {QStringLiteral("Pbook1/ToolButton29"), {QStringLiteral("document-encrypt")}},
        {QStringLiteral("Pbook1/ToolButton30"), {QStringLiteral("mail-send")}},
        {QStringLiteral("Pbook1/ToolButton31"), {QStringLiteral("color-fill")}},
        {QStringLiteral("Pbook1/CopytoPaint1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("Pbook1/OpenTextFile1"), {QStringLiteral("document-open")}},
        {QStringLiteral("Pbook1/SaveTextFIle1"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("Pbook1/PrintText2"), {QStringLiteral("document-print")}},

        // The main menu, by name.
        {QStringLiteral("Pbook1/NewImagePage1"), {QStringLiteral("document-new")}},
        {QStringLiteral("Pbook1/OpenImageFile1"), {QStringLiteral("document-open")}},
        {QStringLiteral("Pbook1/BrowseImages1"), {QStringLiteral("view-preview")}},
        {QStringLiteral("Pbook1/SaveImage1"), {QStringLiteral("document-save")}},
        {QStringLiteral("Pbook1/SaveImageAs1"), {QStringLiteral("document-save-as")}},
        {QStringLiteral("Pbook1/LoadBitmapPalette1"), {QStringLiteral("color-management")}},
        {QStringLiteral("Pbook1/JPEGOptions1"), {QStringLiteral("image-jpeg")}},
        {QStringLiteral("Pbook1/PrintOptions1"), {QStringLiteral("document-print")}},
        {QStringLiteral("Pbook1/Preferences1"), {QStringLiteral("configure")}},
        {QStringLiteral("Pbook1/Exit1"), {QStringLiteral("application-exit")}},
        {QStringLiteral("Pbook1/Undo1"), {QStringLiteral("edit-undo")}},
        {QStringLiteral("Pbook1/Redo1"), {QStringLiteral("edit-redo")}},
        {QStringLiteral("Pbook1/Cut1"), {QStringLiteral("edit-cut")}},
        {QStringLiteral("Pbook1/Copy1"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("Pbook1/Paste1"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("Pbook1/GhostPaste1"), {QStringLiteral("quill-paste-transparent")}},
        {QStringLiteral("Pbook1/PasteToFile1"), {QStringLiteral("document-export")}},
        {QStringLiteral("Pbook1/PasteFromFile1"), {QStringLiteral("document-import")}},
        {QStringLiteral("Pbook1/PasteAsNewPage1"), {QStringLiteral("quill-paste-as-page")}},
        {QStringLiteral("Pbook1/CaptureBox1"), {QStringLiteral("spectacle")}},
        {QStringLiteral("Pbook1/ResizeImage1"), {QStringLiteral("transform-scale")}},
        {QStringLiteral("Pbook1/ResizeCanvas1"), {QStringLiteral("transform-crop-and-resize")}},
        {QStringLiteral("Pbook1/FlipVertical1"), {QStringLiteral("object-flip-vertical")}},
        {QStringLiteral("Pbook1/MirrorHorizontal1"), {QStringLiteral("object-flip-horizontal")}},
        {QStringLiteral("Pbook1/Rotate90Degrees1"), {QStringLiteral("object-rotate-right")}},
        {QStringLiteral("Pbook1/SaveConfiguration1"), {QStringLiteral("document-save")}},
        {QStringLiteral("Pbook1/AnimationManager1"), {QStringLiteral("filmgrain")}},
        {QStringLiteral("Pbook1/ImageBrowser1"), {QStringLiteral("view-preview")}},
        {QStringLiteral("Pbook1/AnimationCreation1"), {QStringLiteral("edit_animation")}},
        {QStringLiteral("Pbook1/Segmorph1"), {QStringLiteral("motion_path_animations")}},
        {QStringLiteral("Pbook1/ImageScrambler1"), {QStringLiteral("document-encrypt")}},
        {QStringLiteral("Pbook1/UsenetNews1"), {QStringLiteral("view-pim-news")}},
        {QStringLiteral("Pbook1/ExampleMovieScript1"), {QStringLiteral("text-x-script")}},
        {QStringLiteral("Pbook1/MoviesOnTheWWW1"), {QStringLiteral("globe")}},
        {QStringLiteral("Pbook1/CreatingAnimation1"), {QStringLiteral("documentation")}},
        {QStringLiteral("Pbook1/HelpText1"), {QStringLiteral("help-contents")}},
        {QStringLiteral("Pbook1/OnlineManual1"), {QStringLiteral("documentation")}},
        {QStringLiteral("Pbook1/SupportServicesWebsite1"), {QStringLiteral("globe")}},
        {QStringLiteral("Pbook1/About1"), {QStringLiteral("help-about")}},
        {QStringLiteral("Pbook1/RollUp1"), {QStringLiteral("window-shade")}},
        {QStringLiteral("Pbook1/RollDown1"), {QStringLiteral("window-unshade")}},
        {QStringLiteral("Pbook1/FreeTheClipboard1"), {QStringLiteral("edit-clear")}},
        {QStringLiteral("Pbook1/NoneStayOnTop1"), {QStringLiteral("window-unpin")}},
        {QStringLiteral("Pbook1/SpeedButton59"), {QStringLiteral("dialog-ok-apply"), true}},
        {QStringLiteral("Pbook1/SpeedButton60"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("Pbook1/SpeedButton10"), {QStringLiteral("zoom-in"), true}},
        {QStringLiteral("Pbook1/SpeedButton14"), {QStringLiteral("zoom-out"), true}},
        {QStringLiteral("Pbook1/SpeedButton16"), {QStringLiteral("media-playback-start"), true}},

        // The image browser's slide show, page list and batch list; the slide
        // buttons keep their captions.
        {QStringLiteral("picform1/SpeedButton16"), {QStringLiteral("media-playback-pause"), true}},
        {QStringLiteral("picform1/SpeedButton17"), {QStringLiteral("media-playback-start"), true}},
        {QStringLiteral("picform1/SpeedButton18"), {QStringLiteral("media-skip-forward"), true}},
        {QStringLiteral("picform1/SpeedButton19"), {QStringLiteral("media-skip-backward"), true}},
        {QStringLiteral("picform1/SpeedButton3"), {QStringLiteral("media-playback-stop"), true}},
        {QStringLiteral("picform1/SpeedButton41"), {QStringLiteral("window-close")}},
        {QStringLiteral("picform1/SpeedButton34"), {QStringLiteral("window-close")}},
        {QStringLiteral("picform1/BitBtn1"), {QStringLiteral("dialog-ok"), true}},
        {QStringLiteral("picform1/bitbtn2"), {QStringLiteral("list-add")}},
        {QStringLiteral("picform1/SpeedButton15"), {QStringLiteral("edit-clear"), true}},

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
        {QStringLiteral("Transform1/LoadintoLeftSide1"), {QStringLiteral("document-open")}},
        {QStringLiteral("Transform1/About1"), {QStringLiteral("help-about")}},
        {QStringLiteral("Transform1/Exit1"), {QStringLiteral("application-exit")}},
        // The image database's windows.
        {QStringLiteral("protdirfrm1/BitBtn1"), {QStringLiteral("folder-new"), true}},
        {QStringLiteral("protdirfrm1/Button1"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("protdirfrm1/Button2"), {QStringLiteral("go-previous"), true}},
        {QStringLiteral("protdirfrm1/Button3"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("fnamefrm1/BitBtn1"), {QStringLiteral("document-open"), true}},
        {QStringLiteral("fnamefrm1/Button2"), {QStringLiteral("go-next"), true}},
        {QStringLiteral("fnamefrm1/Button3"), {QStringLiteral("go-previous"), true}},
        {QStringLiteral("fnamefrm1/Button1"), {QStringLiteral("dialog-cancel"), true}},
        {QStringLiteral("AnimCap1/DefineLocation1"), {QStringLiteral("folder-new")}},
        {QStringLiteral("AnimCap1/BrowseDatabse1"), {QStringLiteral("view-preview")}},
        {QStringLiteral("Transform1/LoadintoRightSide1"), {QStringLiteral("document-open")}},
    };
    return table;
}

// Parts of one control that every window uses alike: the arrows of the spin
// buttons.
const QHash<QString, Picture>& sharedPartTable()
{
    static const QHash<QString, Picture> table = {
        {QStringLiteral("up"), {QStringLiteral("arrow-up")}},
        {QStringLiteral("down"), {QStringLiteral("arrow-down")}},
    };
    return table;
}

} // namespace

void applyIcons(QWidget* window)
{
    const QHash<QString, Picture>& table = pictureTable();
    const QHash<QString, Picture>& shared = sharedPartTable();
    // Control names repeat from window to window with other meanings, so a
    // control is known by its window's name and its own.
    const QString windowName = window->window()->objectName() + QLatin1Char('/');
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        auto found = table.constFind(windowName + button->objectName());
        if (found == table.cend())
            found = table.constFind(button->toolTip());
        if (found == table.cend()) {
            found = shared.constFind(button->objectName());
            if (found == shared.cend())
                continue;
        }
        button->setIcon(platform::ui::themeIconWhenUsed(found->icon));
        button->setToolButtonStyle(found->captioned ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // A drawn arrow would hide the picture; without one it stays.
        if (button->arrowType() != Qt::NoArrow && !button->icon().isNull())
            button->setArrowType(Qt::NoArrow);
    }
    // Push buttons keep their captions beside the picture.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const auto found = table.constFind(windowName + button->objectName());
        if (found != table.cend())
            button->setIcon(platform::ui::themeIconWhenUsed(found->icon));
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        const auto found = table.constFind(windowName + action->objectName());
        if (found != table.cend())
            action->setIcon(platform::ui::themeIconWhenUsed(found->icon));
    }
}
