// What the page's tools keep between mouse events: the page canvas with its
// pen and brush, the polygon's points, the rubber-band layer and the spray's
// random generator (replaceable so a spray can be repeated exactly).
#pragma once

#include <QObject>

#include "paint/tools/polygonpoints.h"
#include "paint/tools/spray.h"
#include "platform/raster/canvas.h"

class PageOverlay;
namespace platform {
class ImageControl;
}

class PageTools : public QObject {
    Q_OBJECT
public:
    // The canvas draws on the page control's own bitmap, which stays the same
    // object when a new picture is put into the control.
    PageTools(platform::ImageControl* page, QObject* parent);

    platform::Canvas canvas;
    PolygonPoints polypoints;
    spray::RandomBelow random;

    // The tools draw their bands, outlines and frames on it themselves.
    PageOverlay* overlay() const { return overlay_; }

private:
    PageOverlay* overlay_;
};
