// The image page: the picture in its scroll box, the floating clip over it,
// the copies Undo and Redo go back to, the modified flag, the save question,
// the page's size in the status bar, and what the mouse does on the page with
// the Tools window's current tool. Its code lies in paint/page_area*.cpp, one
// file per concern.
#pragma once

#include <QImage>
#include <QScrollArea>
#include <array>

#include "app/image_page.h"
#include "platform/raster/tcolor.h"

class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class CaptureFrame;
class ClipFrame;
class PageTools;
class PastePanel;
class PixelMovers;
class ZoomSpots;

namespace platform {
class ImageControl;
}

class PageArea : public QScrollArea, public ImagePage {
    Q_OBJECT
public:
    explicit PageArea(QWidget* parent = nullptr);
    ~PageArea() override;

    // --- The page, as the parts see it ---
    platform::ImageControl* pageView() const override;
    void scrollToCorner() override;
    bool refitPage() override;
    QImage undoCopy() const override;
    void keepUndoCopy(const QImage& before) override;
    bool isModified() const override;
    void setModified(bool modified) override;
    bool askToSaveChanges() override;
    bool saveAs() override;
    QString pageName() const override;
    void setPageName(const QString& name) override;

    // What lies around the page: the status bar's size panel and progress
    // bar, the paste panel and the parts that follow the mouse on the page.
    void showSizeIn(QLabel* label);
    void showProgressIn(QProgressBar* bar);
    QProgressBar* progressBar() const;
    void setPastePanel(PastePanel* panel);
    void setMouseParts(PixelMovers* movers, ZoomSpots* spots);

    // --- Image page ---
    platform::ImageControl* ptbox1 = nullptr;  // the page
    platform::ImageControl* clpmap1 = nullptr; // floating clip
    CaptureFrame* capbox = nullptr;            // the Capture Box window's box
    // Lays that box over the page at box, in the page's coordinates.
    void placeCaptureFrame(const QRect& box);
    void showCaptureFrame(bool shown);
    platform::ImageControl* Image2 = nullptr;  // undo snapshot (hidden)
    platform::ImageControl* redo = nullptr;    // redo copy (hidden)
    bool pagemodified = false;
    bool pagesready = false;

    // Refit the page's companions after the page bitmap was replaced or
    // resized; false before the page reset or when out of resources.
    bool initpages();
    void undoPage();
    void redoPage();
    // Asks about a modified page: true to go on (saved or not wanted), false
    // when the caller must stop (Cancel, or the save did not happen).
    bool checktosave();
    // Save As: true only when the page was written.
    bool domysave();
    // The page written as a progressive JPEG at the quality window's setting,
    // without asking; true when the file was written.
    bool saveJPG(const QString& FileName);
    void showPageSizeLong(); // "Width:" + w + " Height:" + h
    void showPageSizeShort(); // "   " + w + "x" + h
    // The scroll box's content as large as the page and its companions cover.
    void refitScrollContent();

    // --- Paint tools: page mouse dispatch, pen set-up and drawing tools ---
    PageTools* pagetools = nullptr; // page pen and brush, polygon points, rubber band
    QTimer* Timer1 = nullptr;       // pen re-apply, only ever called directly

    bool mousedown = false;
    bool stroking = false;
    QPoint startpoint;
    bool bandfresh = false;
    bool polystarted = false;
    int polycount = 0;
    QRect bandrect, prevbandrect; // start point to mouse point
    int spraysize = 1;
    bool spraymix = false;

    void ptbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ptbox1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void ptbox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void set_t(int code);
    void set_itback();
    void Timer1Timer(); // the pen re-apply
    void outlineRestart();
    void pDown(Qt::MouseButton button, int x, int y);
    void pve(int x, int y);
    void pUp(Qt::MouseButton button, int x, int y);
    void do_spray(int x, int y);
    void clearit();
    void pDownco(int x, int y);
    void pveCo(int x, int y);
    void pUpCo();

    // Bezier curve tool (handles s1..s4 over P0, P3, P1, P2)
    std::array<QPoint, 4> bezpoints{};     // P0, P3, P1, P2
    std::array<QPoint, 4> prevbezpoints{}; // the rubber-band curve drawn last
    std::array<bool, 4> bezpick{};         // pickP0, pickP3, pickP1, pickP2
    std::array<QWidget*, 4> bezhandles{};  // s1, s2, s3, s4
    bool bezplaced = false, bezpicked = false, bezboxes = false;
    void pDownbez(int x, int y);
    void pvebez(int x, int y);
    void pUpbez(Qt::MouseButton button, int x, int y);
    void remove_boxes();

    // Gradient tools
    void Hdogradfill(int x, int y);
    void Vdogradfill(int x, int y);
    void Hdogradboxfill(int x1, int y1, int x2, int y2);
    void Vdogradboxfill(int x1, int y1, int x2, int y2);
    void Hdogradrectfill(int x1, int y1, int x2, int y2);
    void globe(int x1, int y1, int x2, int y2);

    // --- Floating clip, clip effects, clip rotation and area captures ---
    platform::ImageControl* mask1 = nullptr; // the clip's mask, same size and offset as clpmap1
    ClipFrame* Shape1 = nullptr;             // the outline frame over the clip
    QMenu* PopupMenu3 = nullptr;             // paste intensity
    QAction* InstallYourLogo1 = nullptr;

    int clipwidth = 10, clipheight = 10; // size the clip is shown at
    int clipsizeadd = 0, clipwidadd = 0, cliphitadd = 0;
    bool clipsizing = false;
    bool dragflag = false;
    int dragx = 0, dragy = 0;
    bool cappingpaste = false;
    bool fadepaste = false;
    int pasteintensity = 120;
    bool textblend = false;
    platform::TColor blendtransparent = platform::colors::white; // text blending's colours
    platform::TColor blendshade = platform::colors::black;
    bool logomode = false;
    bool polymorf = false;
    bool cliprotated = false;
    int blendleft = 0, blendtop = 0;

    // Pastes: each ends in doapaste, which is true when a clip now floats.
    enum class PasteOutcome { Pasted, NoPicture, Abandoned };
    bool doapaste();
    PasteOutcome paste_it();
    void setClipBitmap(const QImage& bitmap);
    // The floating clip's picture as pasted, kept here rather than on the
    // user's clipboard: the clip effects and the rotation start again from it,
    // and Mirror replaces it.
    QImage clipsource;
    bool clipSourceOrError(QImage& picture);
    void pasteClip(const QImage& picture);
    void putClipDown();
    void placeClipFrame();
    void blendTextOnPage();
    void put_paste();
    void updateclipsize();
    void clipmask();
    void sizepaste();
    QPoint clipPagePos() const;
    void moveClip(int dx, int dy);
    void mask1MDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mask1MMove(Qt::KeyboardModifiers shift, int x, int y);
    void mask1MUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void finishPaste();
    void restoreClipSize(); // "Initial Size": 1:1 again
    void halveClip();
    void doubleClip();
    void pasteIntensityClick(int intensity, int strength, bool clearsTextBlend);
    bool pfromfile();
    void pastecap();
    void endcappingpaste();
    void do_processpic(int strength);
    void InstallYourLogo1Click();
    void imprintButton(bool light);
    void shadowit();
    void backshadowit(bool neighbours);
    void mirrorClip();
    void embossClip();
    void rotateclip();
    // The clip's source turned by the paste panel's angle, floating anew.
    void rotateClipToAngle();
    void getcap();
    void copyallmenu();
    void Cut1Click();
    void capboxMouseDown(int x, int y);
    void capboxMouseMove(int x, int y);
    void capboxMouseUp(int x, int y);
    void polycopyDown(Qt::MouseButton button, int x, int y);
    void polycopypve(int x, int y);
    void polycopyUp(Qt::MouseButton button, int x, int y);
    void capcircle(int x1, int y1, int x2, int y2);

    // --- Colour replacement and polygon-area operations ---
    QImage morfimage1; // the area of the last special capture: the morph's source
    bool polyblend = false;
    QPoint cutorigin; // the page point the clip's top-left pixel was cut from
    void docoreplace();
    void clipreplace(platform::TColor colour);
    void lightenit(bool lighten, int steps);
    bool copcolors = false; // the next rectangle capture is counted as colours
    void docolorcount();

    // --- Soft focus filters ---
    void doblend();
    void doblend2();
    void minirepcolor();
    // What a colour-replacer or special capture does with the area just cut.
    void areaCutTail(const QImage& pageBefore);

signals:
    // The frame's part of a refit: before it, once the page has its new
    // size, and once the refit is done.
    void refitStarting();
    void pageSizeChanged();
    void refitFinished();
    void undoAvailable(bool available);
    void redoAvailable(bool available);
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
    // The page takes an undo or redo copy; the change marks it modified.
    void takeUndoCopy(const QImage& copy);
    void buildFloatingClip();
    void freehandMove(int x, int y);
    void shapeMove(int x, int y);
    void shapeUp(int x, int y);

    QLabel* sizeLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    PastePanel* pastePanel = nullptr;
    PixelMovers* pixelMovers = nullptr;
    ZoomSpots* zoomSpots = nullptr;
};
