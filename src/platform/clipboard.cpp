/*
 * Reads a picture from the clipboard by two routes and writes one back. Encoded image bytes are
 * tried first, because their size can be checked before decoding; if there are none or they do not
 * decode to an acceptable picture, the image held by the clipboard's data decides the result.
 */
#include "platform/clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>


namespace platform {

namespace {

bool tooLarge(const QSize& size)
{
    // A side of exactly 16384 still passes; 16385 does not.
    return size.width() > kMaxClipboardSide || size.height() > kMaxClipboardSide;
}

// The first encoded picture format the clipboard offers, as bytes.
QByteArray encodedPicture(const QMimeData& data)
{
    for (const QString& format : data.formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        // A format may be listed and still deliver nothing; the next one is tried then.
        const QByteArray bytes = data.data(format);
        if (!bytes.isEmpty())
            return bytes;
    }
    return {};
}

} // namespace

ClipboardBitmap readClipboardBitmap()
{
    ClipboardBitmap result;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return result;

    QByteArray bytes = encodedPicture(*data);
    if (!bytes.isEmpty()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The size is invalid when the header does not give one; the picture is then decoded and
        // its sides are checked afterwards.
        const QSize size = reader.size();
        if (size.isValid() && tooLarge(size)) {
            result.status = ClipboardBitmap::Status::TooLarge;
            result.offeredSize = size;
            return result;
        }
        // The sides are checked; a picture within them may take up to 1 GB.
        reader.setAllocationLimit(1100);
        const QImage image = reader.read();
        if (!image.isNull() && !tooLarge(image.size())) {
            result.status = ClipboardBitmap::Status::Ok;
            result.bitmap = image;
            return result;
        }
    }

    // A picture put there by this process is held as an image already.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) {
        result.status = ClipboardBitmap::Status::Unreadable;
        return result;
    }
    if (tooLarge(image.size())) {
        result.status = ClipboardBitmap::Status::TooLarge;
        result.offeredSize = image.size();
        return result;
    }
    result.status = ClipboardBitmap::Status::Ok;
    result.bitmap = image;
    return result;
}

void writeClipboardBitmap(const QImage& bitmap)
{
    // The deep copy gives the clipboard pixels of its own, even when bitmap only wraps a buffer of
    // the caller's.
    QGuiApplication::clipboard()->setImage(bitmap.copy());
}

} // namespace platform
