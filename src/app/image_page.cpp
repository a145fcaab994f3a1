/*
 * Takes the picture from the view's bitmap anew on each call.
 */
#include "app/image_page.h"

#include "platform/imagecontrol.h"

QImage ImagePage::picture() const
{
    return pageView()->bitmap();
}
