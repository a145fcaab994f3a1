/*
 * Picks one picture out of an icon file's directory and decodes it to an opaque image, with
 * whatever the icon leaves transparent turned white. Control runs from readIco to decodeIco, which
 * scores the directory entries, checks that the winner's bytes lie inside the file and looks at
 * their first four to choose between the PNG and the bitmap decoder. Both decoders apply the size
 * limits before pixels are made, and signal failure by a null image with the reason in an
 * EntryFailure. decodeIco alone turns that reason into the caller's CodecResult.
 */
#include "platform/codecs/icoreader.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/codecs/bytereading.h"
#include "platform/codecs/dibdecoder.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/imagelimits.h"

#include <QPainter>
#include <cstring>

namespace platform {

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
// Far past what deflate makes of any icon's rows; a larger claim for the
// bytes is not believed.
constexpr int kPngPixelsPerByte = 1024;

// Why an entry gave no picture.
struct EntryFailure {
    QString text;
    // Paths that set just the text report damage; the size refusals replace the whole struct to
    // change the status too.
    CodecStatus status = CodecStatus::Damaged;
};

// Painting over a white fill blends partial alpha as well, and RGB32 leaves the result without an
// alpha channel.
QImage onWhite(const QImage& picture)
{
    QImage bitmap(picture.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, picture);
    return bitmap;
}

// Every chunk must lie within the entry: the PNG library otherwise trusts a
// chunk's stated length and may ask for gigabytes for a few hundred bytes.
bool pngChunksFit(const unsigned char* data, std::size_t size)
{
    std::size_t at = 8; // the signature
    // A chunk takes at least 12 bytes: length, type and checksum of 4 each.
    while (at + 12 <= size) {
        const std::size_t length = (std::size_t(data[at]) << 24) | (std::size_t(data[at + 1]) << 16)
                                   | (std::size_t(data[at + 2]) << 8) | data[at + 3];
        // The loop condition keeps this subtraction from wrapping. With size 100 and at 33, a
        // length up to 55 passes.
        if (length > size - at - 12)
            return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    // The data ran out before an IEND chunk, so a cut-off file is refused too.
    return false;
}

QImage decodePngEntry(const unsigned char* data, std::size_t size, int maxSide, EntryFailure* failure)
{
    if (!pngChunksFit(data, size)) {
        failure->text = QStringLiteral("The icon's picture is damaged.");
        return {};
    }
    // The PNG header states the size; refuse a huge one before Qt allocates it.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // The array borrows the entry's bytes without copying them, so the icon's data must outlive
    // the reader.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "PNG");
    const QSize stated = reader.size();
    // For example, 8192 x 8192 is 67108864 pixels, which needs an entry of at least 65536 bytes.
    if (stated.isValid() && !claimFitsData(stated.width(), stated.height(), std::int64_t(size), kPngPixelsPerByte)) {
        *failure = {QStringLiteral("The icon claims a picture far too large for the data it holds."),
                    CodecStatus::TooLarge};
        return {};
    }
    if (stated.isValid() && !withinSide(stated.width(), stated.height(), maxSide)) {
        *failure = {overSideMessage(maxSide), CodecStatus::OverLimit};
        return {};
    }
    QImage png;
    // When the header states no usable size nothing is read, and the null image is reported as
    // damage below.
    if (stated.isValid() && imageSizeAllowed(stated.width(), stated.height()))
        png = reader.read();
    if (png.isNull() || !imageSizeAllowed(png.width(), png.height())) {
        failure->text = QStringLiteral("The icon's picture is damaged.");
        return {};
    }
    return onWhite(png);
}

// Icon bitmaps store the colour rows and then a one-bit mask of the same
// size; the header's height counts both.
QImage decodeBitmapEntry(const unsigned char* data, std::size_t size, int maxSide, EntryFailure* failure)
{
    DibHeader header;
    QString* error = &failure->text;
    if (!parseDibHeader(data, size, std::nullopt, &header, error))
        return {};
    // A 32 x 32 icon states a height of 64. A stated height of 1 halves to 0 and is refused.
    header.height /= 2;
    // Run-length rows vary in length, while the mask below is found by counting rows of one fixed
    // stride.
    if (header.height == 0 || header.compression == DibRle4 || header.compression == DibRle8) {
        *error = QStringLiteral("The icon's bitmap is not valid.");
        return {};
    }
    const unsigned char* bits = data + header.tableEnd;
    const std::size_t bitsSize = size - header.tableEnd;
    // Its rows must all be there before the picture is made, so only a
    // picture whose data is there can be over the limit.
    if (!dibClaimFitsData(header, bits, bitsSize, error))
        return {};
    if (!withinSide(header.width, header.height, maxSide)) {
        *failure = {overSideMessage(maxSide), CodecStatus::OverLimit};
        return {};
    }
    QImage image = decodeDibPixels(header, bits, bitsSize, error);
    if (image.isNull())
        return {};

    const int w = header.width, h = header.height;
    const std::int64_t stride = dibRowStride(w, header.bitCount);
    // Maps a picture row to its place in the file: in a bottom-up bitmap 32 high, row 0 is stored
    // as row 31.
    auto storedRow = [&](int y) { return header.topDown ? y : h - 1 - y; };

    if (header.bitCount == 32) {
        // If every fourth byte is 0 the bitmap is taken to carry no alpha; blending it would turn
        // the whole picture white. Row order doesn't matter for this search.
        bool hasAlpha = false;
        for (int y = 0; y < h && !hasAlpha; ++y) {
            const unsigned char* in = bits + stride * y;
            for (int x = 0; x < w && !hasAlpha; ++x)
                hasAlpha = in[4 * x + 3] != 0;
        }
        if (hasAlpha) {
            for (int y = 0; y < h; ++y) {
                const unsigned char* in = bits + stride * storedRow(y);
                auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < w; ++x) {
                    const int a = in[4 * x + 3];
                    // Mixes with white, rounding to nearest: c = 100 at a = 128 gives 45312 / 255
                    // = 177. An alpha of 0 gives 255, and 255 leaves c unchanged.
                    auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
                    out[x] = qRgb(blend(qRed(out[x])), blend(qGreen(out[x])), blend(qBlue(out[x])));
                }
            }
        }
    }

    const std::int64_t maskStride = dibRowStride(w, 1);
    const std::int64_t maskStart = stride * h;
    // A missing or cut-off mask is no error; the picture then stays as decoded.
    if (maskStart + maskStride * h <= std::int64_t(bitsSize)) {
        for (int y = 0; y < h; ++y) {
            // The leftmost pixel is a byte's top bit: x = 10 is read from byte 1, shifted right by
            // 5. A set bit whitens the pixel whatever its alpha was.
            const unsigned char* mask = bits + maskStart + maskStride * storedRow(y);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                if ((mask[x >> 3] >> (7 - (x & 7))) & 1)
                    out[x] = qRgb(255, 255, 255);
        }
    }
    return image;
}

} // namespace

QImage decodeIco(const QByteArray& data, CodecResult* result, int maxSide)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const std::size_t size = std::size_t(data.size());
    // Type and count fall back to 0 so that a file shorter than the directory is never read past
    // its end.
    const std::uint16_t type = size >= kDirectorySize ? readLe16(bytes + 2) : 0;
    const std::size_t count = size >= kDirectorySize ? readLe16(bytes + 4) : 0;
    if (size < kDirectorySize || readLe16(bytes) != 0 || (type != 1 && type != 2) || count == 0
        || kDirectorySize + count * kEntrySize > size) {
        report(result, CodecStatus::Damaged, QStringLiteral("The file is not an icon."));
        return {};
    }

    // The largest picture, and of equal sizes the one with most colours. A
    // width or height byte of 0 means 256.
    std::size_t best = 0;
    std::int64_t bestScore = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* e = bytes + kDirectorySize + i * kEntrySize;
        const int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        // The factor 64 keeps colour depths up to 32 from outweighing even one pixel of area: 32 x
        // 32 at 32 bits scores 65568, 48 x 48 at 4 bits 147460.
        const std::int64_t score = std::int64_t(w) * h * 64 + readLe16(e + 6);
        // Being strict, this keeps the earlier of two entries with equal scores.
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    const unsigned char* e = bytes + kDirectorySize + best * kEntrySize;
    const std::size_t length = readLe32(e + 8), offset = readLe32(e + 12);
    EntryFailure failure;
    QImage image;
    // Testing offset first keeps size - offset from wrapping. The minimum of 8 covers the four
    // bytes compared next and the PNG signature that pngChunksFit skips.
    if (offset > size || length > size - offset || length < 8) {
        failure.text = QStringLiteral("The icon's picture lies outside the file.");
    } else if (std::memcmp(bytes + offset, "\x89PNG", 4) == 0) {
        image = decodePngEntry(bytes + offset, length, maxSide, &failure);
    } else {
        image = decodeBitmapEntry(bytes + offset, length, maxSide, &failure);
    }
    if (image.isNull()) {
        report(result, failure.status, failure.text);
        return {};
    }
    // Clears whatever an earlier call left in the caller's result.
    if (result)
        *result = {};
    return image;
}

// The result goes to readWholeFile as well, so a failed read returns without a report of its own
// here.
QImage readIco(const QString& path, CodecResult* result, int maxSide)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, result))
        return {};
    return decodeIco(bytes, result, maxSide);
}

} // namespace platform
