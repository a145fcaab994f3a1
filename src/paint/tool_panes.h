// The main window's inner tool bar: three pages of buttons that twin the
// Tools window's (the drawing tools, more tools and filters, the pixel
// movers), the buttons "1" to "3" that turn them, and the spray pane.
#pragma once

#include <QObject>

#include "paint/toolbuttongrid.h"

class ColorTintWindow;
class PageArea;
class QFrame;
class QToolButton;
class ToolsWindow;

class ToolPanes : public QObject {
    Q_OBJECT
public:
    // The pages lie one over another in `bar`, below its page buttons. The
    // windows are reached through their slots in the window table, filled
    // only after the panes are made.
    ToolPanes(PageArea& page, ToolsWindow* const& toolsWindowSlot, ColorTintWindow* const& colorTintSlot, QFrame* bar);

    QFrame* moverPage() const { return pixelMoversPage; }
    // Each page is as tall as its buttons; returns the bottom of the tallest.
    int fitPages();

private:
    void layFilterButtons(const ToolsWindowReach& tools);
    void showPage(int index);

    PageArea& page_;
    ToolsWindow* const& toolsWindow_;
    ColorTintWindow* const& colorTint_;

    QFrame* drawingToolsPage = nullptr;
    QFrame* moreToolsPage = nullptr;
    QFrame* pixelMoversPage = nullptr;
    QFrame* sprayPane = nullptr;
    QToolButton* drawingToolsPageButton = nullptr; // "1"
    QToolButton* moreToolsPageButton = nullptr;    // "2"
    QToolButton* pixelMoversPageButton = nullptr;  // "3"
};
