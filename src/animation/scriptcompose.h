// Drawing a script's frame: the foreground zoomed about its centre, placed
// (or centred) on the background and laid over it with white transparent,
// opaque or faded.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include "animation/scriptframe.h"

// How far the background moves toward a faded foreground, for a density
// below 100 (out of a divisor of at least 242).
int fadeLevel(int density);

// Zoom percent the drawing accepts; outside it a picture would vanish or grow
// without bound.
inline constexpr int kMinScriptZoom = 1;
inline constexpr int kMaxScriptZoom = 1000;

struct ForegroundPlan {
    int left = 0, top = 0; // the zoomed foreground's top-left corner on the background
    int zoom = 100;
    int density = 100;
    QSize zoomedSize;
};

// Reads the frame's edits as the drawing uses them: an unreadable position
// becomes "0", an unreadable zoom or density "100", the zoom is held within
// its range and the density at most 100, and a centred foreground writes its
// place into the edits. The zoom keeps the foreground's centre where the
// unscaled one would have had it.
ForegroundPlan planForeground(ScriptFrame& frame, QSize foreground, QSize background);

// The zoomed foreground's pixels: the whole picture when it shrinks or keeps
// its size; when it grows, only the part that falls on the background.
struct ZoomedForeground {
    QImage pixels;
    QPoint at;          // where pixels' top-left corner lands on the background
    QPoint wholeCorner; // the whole zoomed picture's top-left corner
    QSize wholeSize;
};

// A shrunk picture takes every source pixel at its scaled place (the last one
// to land wins); places no pixel reaches stay white. A grown one repeats its
// pixels.
ZoomedForeground zoomForeground(const QImage& foreground, const ForegroundPlan& plan, QSize background);

// Every non-white foreground pixel replaces the background pixel under it.
void pasteOpaque(QImage& background, const QImage& foreground, QPoint at);

// Every non-white foreground pixel draws the background pixel under it
// level / s of the way toward itself, where s grows toward the top-left of
// the whole foreground, so the fade looks the same wherever it is placed.
void pasteFaded(QImage& background, const ZoomedForeground& foreground, int level);
