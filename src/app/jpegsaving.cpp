/*
 * Writes a picture as a progressive JPEG under the wait cursor and reports a failure.
 */
#include "app/jpegsaving.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include "platform/codecs/jpegcodec.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"

bool writeProgressiveJpeg(QWidget* parent, const QImage& picture, const QString& fileName,
                          int quality)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::ui::letRun();
    platform::CodecResult result;
    const bool written = platform::writeJpeg(picture, fileName, quality, true, &result);
    // Restored before the message so that it does not appear under the wait cursor; Qt stacks
    // override cursors, so each one set needs its own restore.
    QGuiApplication::restoreOverrideCursor();
    if (!written)
        platform::ui::showCannotCreate(parent, fileName, result.message);
    return written;
}
