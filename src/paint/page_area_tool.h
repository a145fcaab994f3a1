// The one face every tool family shows the page's mouse handlers.
#pragma once

#include "paint/page_area.h"

class PageArea::Tool {
public:
    virtual ~Tool() = default;
    virtual void press(PageArea& page, Qt::MouseButton button, int x, int y) const = 0;
    virtual void move(PageArea& page, int x, int y) const = 0;
    virtual void release(PageArea& page, Qt::MouseButton button, int x, int y) const = 0;
    // Most tools act on a move only while the button is down.
    virtual bool followsUnpressedMouse(int) const { return false; }
};
