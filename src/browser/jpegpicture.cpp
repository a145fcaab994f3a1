/*
 * Maps combo box indexes to decoder options; scale indexes 1, 2 and 3 become 2, 4 and 8, others 1.
 */
#include "browser/jpegpicture.h"

platform::JpegDecodeOptions jpegDecodeOptions(int pixelFormat, int scale, int colorSpace,
                                              int performance)
{
    platform::JpegDecodeOptions options;
    options.colors256 = pixelFormat == 1;
    options.scale = scale >= 1 && scale <= 3 ? 1 << scale : 1;
    options.grayscale = colorSpace == 1;
    options.fastDct = performance == 1;
    return options;
}
