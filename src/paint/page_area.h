// The image page's view: the page's picture in its scroll box, the floating
// clip over it, the save question, and what the mouse does on the page with
// the current paint tool. The picture, its undo and redo copies and
// the modified flag belong to the Page it shows. Its code lies in
// paint/page_area*.cpp, one file per concern.
#pragma once

#include <QImage>
#include <QScrollArea>
#include <array>

#include "app/image_page.h"
#include "platform/raster/tcolor.h"

class QLabel;
class QMenu;
class QProgressBar;
class CaptureFrame;
class ClipboardUnavailableDialog;
class ClipFrame;
class FadeWorker;
class GradientStretchWindow;
class ImageBrowser;
class InformationDialog;
class JpegQualityDialog;
class Page;
class PageTools;
class PaintTools;
class PastePanel;
class PixelMovers;
class PolygonOptionsWindow;
class SegmorphAboutBox;
class SelectedColorsWindow;
struct Settings;
class ZoomSpots;

namespace platform {
class ImageControl;
}

// The windows the page's commands open or read, each by its slot in the
// window table: the slots are filled only after the page is made.
struct PageAreaReach {
    InformationDialog* const& informationDialog;
    ClipboardUnavailableDialog* const& clipboardUnavailableDialog;
    ImageBrowser* const& imageBrowser;
    FadeWorker* const& fadeWorker;
    PolygonOptionsWindow* const& polygonOptions;
    SelectedColorsWindow* const& selectedColors;
    GradientStretchWindow* const& gradientStretch;
    SegmorphAboutBox* const& segmorphAboutBox;
    JpegQualityDialog* const& jpegQualityDialog;
};

class PageArea : public QScrollArea, public ImagePage {
    Q_OBJECT
public:
    PageArea(Page* page, PaintTools& tools, const Settings& settings, const PageAreaReach& reach,
             QWidget* parent = nullptr);
    ~PageArea() override;

    // --- The page, as the parts see it ---
    platform::ImageControl* pageView() const override;
    Page& page() const override;
    void scrollToCorner() override;
    bool refitPage() override;
    QImage undoCopy() const override;
    bool isModified() const override;
    bool askToSaveChanges() override;
    bool saveAs() override;
    QString pageName() const override;
    void setPageName(const QString& name) override;

    // What lies around the page: the status bar's progress bar, the paste
    // panel and the parts that follow the mouse on the page.
    void showProgressIn(QProgressBar* bar);
    QProgressBar* progressBar() const;
    void setPastePanel(PastePanel* panel);
    void setMouseParts(PixelMovers* movers, ZoomSpots* spots);

    // --- The page's commands ---
    void undoPage();
    void redoPage();
    // The page written as a progressive JPEG at the quality window's setting,
    // without asking; true when the file was written.
    bool saveJpeg(const QString& fileName);
    // The Capture Box window's frame over the page, in the page's coordinates.
    void placeCaptureFrame(const QRect& box);
    void showCaptureFrame(bool shown);
    void clearPage(); // filled with the back colour
    // A command on the page begins: the page's tab comes to the front.
    void bringPaintTabForward();
    // A clip was cut or made: "Paste to File" has something to write.
    void announceClip();
    void copyPage();
    void cutPage();
    void heavySoftFocus();
    void lightSoftFocus();
    bool pageReady = false; // the page was reset once, so refits may run

    // --- The mouse on the page and the tools' pens ---
    void pageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void pageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void pageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void setPenForTool(int code);
    void outlineRestart();
    void sprayAt(int x, int y);
    void hideCurveHandles();
    PageTools* pageTools = nullptr; // page pen and brush, polygon points, rubber band
    bool mouseDown = false;
    bool stroking = false;
    bool freshBand = false;
    bool polygonStarted = false;
    int nextPointNumber = 0;
    int spraySize = 1;
    bool mixingSpray = false;
    // The curve tool: its points P0, P3, P1, P2, the handle picked up.
    std::array<QPoint, 4> handlePoints{};
    std::array<bool, 4> pickedHandles{};
    bool curvePlaced = false, handlePicked = false, curveHandlesShown = false;

    // --- The floating clip ---
    platform::ImageControl* clipView() const;
    // Pastes: each ends here, true when a clip now floats.
    bool pasteFloatingClip();
    void setClipBitmap(const QImage& bitmap);
    QPoint clipPagePos() const;
    void moveClipToOrigin();
    // The clip, its mask and the morph's source let go of their pictures.
    void dropClipPictures();
    // The paste-intensity menu at a point of the screen; closed without a
    // choice, it leaves logo mode.
    void popUpPasteIntensityMenu(QPoint at);
    bool pictureFileToClipboard(); // true when a chosen picture is on the clipboard
    void pasteTemplate();
    void captureInsideTemplate();
    void shadeCutArea(bool lighten, int steps);
    // What a colour-replacer or special capture does with the area just cut;
    // Undo goes back to the page as it was at the cut.
    void areaCutTail();
    // The clip's colours plotted and counted in the Selected Colors window.
    void countClipColours();
    // The clip as a special area without a cut: morphed, or the options offered.
    void finishSpecialCapture();
    int shownClipWidth = 10, shownClipHeight = 10; // size the clip is shown at
    int clipSizeCorrection = 0, clipWidthCorrection = 0, clipHeightCorrection = 0;
    bool clipResized = false;
    bool templatePasted = false;
    bool fadedPaste = false;
    int pasteIntensity = 120;
    bool textBlend = false;
    platform::TColor blendTransparent = platform::colors::white; // text blending's colours
    platform::TColor blendShade = platform::colors::black;
    bool logoMode = false;
    // The next special area is filled by the morph; a paste takes the clip,
    // not the clipboard.
    bool morphMode = false;
    bool clipRotated = false;
    int blendAreaLeft = 0, blendAreaTop = 0; // where the last capture cut its area
    QImage morphSource; // the area of the last special capture
    bool softenCutEdges = false;
    bool countColoursNext = false; // the next rectangle capture is counted as colours
    QPoint cutOrigin; // the page point the clip's top-left pixel was cut from

signals:
    // The frame's part of a refit: before it, once the page has its new
    // size, and once the refit is done.
    void refitStarting();
    void pageSizeChanged();
    void refitFinished();
    // The page's tab in front, as a command on it begins.
    void paintTabWanted();
    // The paste panel's first page while a clip floats; the colour panel again
    // once it is put down.
    void pastePageWanted(int page);
    void colorPanelWanted();
    // The mouse's place on the page, as the side panel shows it.
    void mousePositionShown(const QString& text);
    // A clip was cut or pasted: "Paste to File" has something to write.
    void clipAvailable();
    // The zoom view's panel and cursor give way to the page's own tools.
    void zoomViewPanelHidden();
    void zoomViewCursorReset();

private:
    const Settings& settings_;
    const PageAreaReach reach_;

    // The view follows the page to a new size; the copies Undo and Redo keep
    // stay as they are.
    void refitView();
    // The page control, the clip and the scroll box laid out for the page's size.
    void layOutPage();
    // Laid down, the clip ends its floating state in the windows too.
    void endFloating();
    // The scroll box's content as large as the page and its companions cover.
    void refitScrollContent();
    void buildFloatingClip();

    // The tool families the mouse events go to, one class each
    // (page_area_tools.cpp), and the one that takes a tool code.
    class Tool;
    class FreehandTool;
    class ShapeTool;
    class StrokeTool;
    class ReplacerTool;
    class SamplerTool;
    class ClipReplaceTool;
    class CurveTool;
    class RectangleAreaTool;
    class OutlineAreaTool;
    static const Tool& toolFor(int code);

    // Each tool family's press, move and release.
    void restorePenAndFill();
    void reapplyToolPen();
    void strokeDown(Qt::MouseButton button, int x, int y);
    void strokeMove(int x, int y);
    void strokeUp(Qt::MouseButton button, int x, int y);
    void replacerDown(int x, int y);
    void replacerMove(int x, int y);
    void replacerUp();
    void curveDown(int x, int y);
    void curveMove(int x, int y);
    void curveUp(Qt::MouseButton button, int x, int y);
    void freehandMove(int x, int y);
    void shapeMove(int x, int y);
    void shapeUp(int x, int y);
    void horizontalGradientFill(int x, int y);
    void verticalGradientFill(int x, int y);
    void horizontalGradientRect(int x1, int y1, int x2, int y2);
    void verticalGradientRect(int x1, int y1, int x2, int y2);
    void gradientFrame(int x1, int y1, int x2, int y2);
    void gradientGlobe(int x1, int y1, int x2, int y2);
    void rectangleCaptureDown(int x, int y);
    void rectangleCaptureMove(int x, int y);
    void rectangleCaptureUp(int x, int y);
    void outlineCaptureDown(Qt::MouseButton button, int x, int y);
    void outlineCaptureMove(int x, int y);
    void outlineCaptureUp(Qt::MouseButton button, int x, int y);
    void captureEllipse(int x1, int y1, int x2, int y2);
    void copyPageToClipboard();
    void replaceClipColour();
    void replaceColourWithClipboard(platform::TColor colour);

    // The floating clip: laid, sized, dragged, and its effects.
    enum class PasteOutcome { Pasted, NoPicture, Abandoned };
    PasteOutcome floatClip();
    bool clipSourceOrError(QImage& picture);
    void pasteClip(const QImage& picture);
    void placeClipFrame();
    void blendTextOnPage();
    void recomposeClip();
    void applyClipSize();
    void makeClipMask();
    void bakeClipSize();
    void moveClip(int dx, int dy);
    void clipDragDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void clipDragMove(Qt::KeyboardModifiers shift, int x, int y);
    void clipDragUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void finishPaste();
    void restoreClipSize(); // "Initial Size": 1:1 again
    void halveClip();
    void doubleClip();
    void pasteAtIntensity(int intensity, int strength, bool clearsTextBlend);
    void stampLogo(int strength);
    void installLogo();
    void imprintClip(bool light);
    void dropShadowClip();
    void text3DClip(bool neighbours);
    void mirrorClip();
    void embossClip();
    void rotateClipPicture();
    // The clip's source turned by the paste panel's angle, floating anew.
    void rotateClipToAngle();

    PaintTools& paintTools_; // what the mouse draws with
    platform::ImageControl* pagePicture = nullptr;
    platform::ImageControl* clipPicture = nullptr;
    platform::ImageControl* clipMask = nullptr; // same size and offset as the clip
    ClipFrame* clipFrame = nullptr;             // the outline over the clip
    CaptureFrame* captureFrame = nullptr;
    std::array<QWidget*, 4> curveHandles{}; // over P0, P3, P1, P2
    QMenu* pasteIntensityMenu = nullptr;
    QAction* installLogoAction = nullptr;

    Page* page_;
    QPoint startPoint;
    // The floating clip's picture as pasted, kept here rather than on the
    // user's clipboard: the clip effects and the rotation start again from it,
    // and Mirror replaces it.
    QImage clipSource;
    bool draggingClip = false;
    int dragX = 0, dragY = 0;

    QProgressBar* progressBar_ = nullptr;
    PastePanel* pastePanel = nullptr;
    PixelMovers* pixelMovers = nullptr;
    ZoomSpots* zoomSpots = nullptr;
};
