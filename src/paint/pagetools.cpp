/*
 * Ties the canvas to the control's bitmap and makes the overlay a child of the control, which
 * deletes it.
 */
#include "paint/pagetools.h"

#include "paint/pageoverlay.h"
#include "platform/imagecontrol.h"

PageTools::PageTools(platform::ImageControl* page, QObject* parent)
    : QObject(parent), canvas(page->bitmap()), random(spray::clockSeededRandom()),
      overlay_(new PageOverlay(page))
{
}
