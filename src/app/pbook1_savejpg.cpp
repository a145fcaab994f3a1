/*
 * Writes the current page as a JPEG at the quality on jpop1's slider, so a caller wanting a
 * certain quality, as resize_it does with 100, sets the slider first.
 */
#include "app/pbook1.h"

#include <QSlider>

#include "app/jpegsaving.h"
#include "app/jpop1.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"

bool TPbook1::saveJPG(const QString& FileName)
{
    return writeProgressiveJpeg(this, ptbox1->bitmap(), FileName, jpop1->TrackBar1->value());
}
