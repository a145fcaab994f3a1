/*
 * Two saves that differ in who reports a failed write: writeProgressiveJpeg does so itself, while
 * writeGif only fills in a result, which is shown from here. The JPEG quality is read only after
 * the question was accepted.
 */
#include "app/picturesaving.h"

#include "app/jpeg_quality_dialog.h"
#include "app/jpegsaving.h"
#include "platform/codecs/gifwriter.h"
#include "platform/ui/messagebox.h"

bool saveJpegAskingQuality(JpegQualityDialog& quality, QWidget* parent, QImage picture, const QString& fileName)
{
    if (!quality.askQuality())
        return false;
    return writeProgressiveJpeg(parent, picture, fileName, quality.quality());
}

bool saveOneFrameGif(QWidget* parent, const QImage& picture, const QString& fileName)
{
    platform::CodecResult result;
    if (platform::writeGif(picture, fileName, &result))
        return true;
    platform::ui::showCannotCreate(parent, fileName, result.message);
    return false;
}
