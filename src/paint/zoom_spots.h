// Zoom spots: a square of the page edited magnified in the page's corner,
// then shrunk back into its place ("Apply") or thrown away ("Cancel"). The
// part is the side panel's pane of those two buttons, and owns the menu of
// magnifications.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPoint>

class ImagePage;
class InformationDialog;
class PageTools;
class PaintTools;
class PixelMovers;
class QAction;
class QMenu;
class QToolButton;
class ToolsWindow;

class ZoomSpots : public QFrame {
    Q_OBJECT
public:
    // The windows are reached through their slots in the window table,
    // filled only after the part is made.
    ZoomSpots(ImagePage& page, PageTools& tools, PaintTools& paintTools, PixelMovers& movers,
              ToolsWindow* const& toolsWindowSlot, InformationDialog* const& informationDialogSlot, QWidget* parent);

    // Offers the magnifications below `button`; a page smaller than the
    // magnified corner is enlarged first, if the user agrees.
    void offerMagnifications(QWidget* button);
    // A zoom chosen but never placed gives way to another tool.
    void dropUnplacedSpot();
    // The square follows the mouse until a release places it.
    void followMouse(int x, int y);
    void placeAt(int x, int y);
    // A new page ends the spot being edited; nothing goes back into the page.
    void endOnNewPage();

signals:
    // A magnification was chosen: the frame sets the page's pen up for it and
    // takes no other zoom until the spot is over.
    void armed(int code);
    void finished();
    // "Apply" changed the page: there is nothing left to redo.
    void applied();

private:
    void arm(int code);
    void openSpot(int x, int y, int code);
    void apply();
    void cancel();
    void closeSpot();
    void uncheckMagnifications();

    ImagePage& page_;
    PageTools& tools_;
    PaintTools& paintTools_;
    PixelMovers& movers_;
    ToolsWindow* const& toolsWindow_;
    InformationDialog* const& informationDialog_;

    QMenu* magnificationMenu = nullptr;
    QAction* zoomTimes8Action = nullptr;
    QAction* zoomTimes4Action = nullptr;
    QAction* zoomTimes2Action = nullptr;
    QToolButton* applyZoomSpotButton = nullptr;
    QToolButton* cancelZoomSpotButton = nullptr;

    bool armed_ = false;   // a magnification chosen, the spot not yet placed or over
    int editedCode_ = 0;   // the magnification being edited, 0 when none
    QPoint spotOrigin_;
    QImage savedCorner_;   // the page's corner while a spot is edited
    QImage pageBefore_;    // the page before the spot, for Undo after "Apply"
};
