/*
 * Translates between BMP files and QImage. Reading checks the 14-byte file header and leaves the
 * rest to the DIB decoder, telling it where the pixels start if the header gives a usable offset.
 * Writing goes through one encoder that fills a caller's byte array with a 54-byte header and
 * 24-bit rows; an empty array is its sign of failure, which the wrappers turn into a reported
 * result.
 */
#include "platform/codecs/bmpcodec.h"

#include "platform/codecs/bytereading.h"
#include "platform/codecs/dibdecoder.h"
#include "platform/codecs/filebytes.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::size_t kFileHeaderSize = 14;

void putLe16(unsigned char* p, std::uint32_t v)
{
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
}

void putLe32(unsigned char* p, std::uint32_t v)
{
    putLe16(p, v & 0xFFFF);
    putLe16(p + 2, v >> 16);
}

// Writes the 24-bit file into bytes, reusing what it holds: a run of frames
// then asks for no fresh memory and clears none. Empty when the picture is
// too large for the format.
void encodeInto(const QImage& source, QByteArray& bytes)
{
    if (source.isNull()) {
        bytes.clear();
        return;
    }
    // The row loop below reads pixels as QRgb, so other formats are converted first.
    const QImage image = source.format() == QImage::Format_RGB32 ? source
                                                                 : source.convertToFormat(QImage::Format_RGB32);
    const std::int64_t stride = dibRowStride(image.width(), 24);
    const std::int64_t pixelBytes = stride * image.height();
    const std::int64_t fileSize = 54 + pixelBytes;
    // The size must fit a signed 32-bit number; a negative stride counts as too large as well.
    if (stride < 0 || fileSize > 0x7FFFFFFF) {
        bytes.clear();
        return;
    }
    bytes.resize(qsizetype(fileSize));
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    // Clears the header only, which leaves the fields not set below at zero. The bytes after it
    // may hold an earlier frame, so the loop must write each one, padding included.
    std::memset(out, 0, 54);
    out[0] = 'B';
    out[1] = 'M';
    putLe32(out + 2, std::uint32_t(fileSize));
    // The pixels follow the 14-byte file header and the 40-byte info header.
    putLe32(out + 10, 54);
    putLe32(out + 14, 40);
    putLe32(out + 18, std::uint32_t(image.width()));
    putLe32(out + 22, std::uint32_t(image.height()));
    putLe16(out + 26, 1);
    putLe16(out + 28, 24);
    putLe32(out + 34, std::uint32_t(pixelBytes));
    putLe32(out + 38, 3780); // 96 dots an inch
    putLe32(out + 42, 3780);
    const int width = image.width(), height = image.height();
    // Rows are filled up to a multiple of 4 bytes: 5 pixels take 15 bytes, so 1 byte of padding
    // follows.
    const std::int64_t padding = stride - std::int64_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A positive height in the header means bottom-up rows, so the top row of the image goes
        // last in the file.
        unsigned char* row = out + 54 + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x, row += 3) {
            row[0] = qBlue(in[x]);
            row[1] = qGreen(in[x]);
            row[2] = qRed(in[x]);
        }
        std::memset(row, 0, std::size_t(padding));
    }
}

} // namespace

QImage decodeBmp(const QByteArray& data, CodecResult* result, int maxSide)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const std::size_t size = std::size_t(data.size());
    // The 4 bytes past the file header hold the size of the info header, which is read below.
    if (size < kFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        report(result, CodecStatus::Damaged, QStringLiteral("The file is not a bitmap."));
        return {};
    }
    // Writers that leave the pixel offset at zero (or point it into the
    // header) meant the pixels to follow the colour table.
    const std::uint32_t offBits = readLe32(bytes + 10);
    const std::size_t headerSize = readLe32(bytes + kFileHeaderSize);
    std::optional<std::size_t> pixelOffset;
    // readDib gets the data without the file header, so its offset counts from there: 54 in the
    // file becomes 40. A smaller offset than the headers need leaves pixelOffset empty.
    if (offBits >= kFileHeaderSize + headerSize)
        pixelOffset = offBits - kFileHeaderSize;
    return readDib(bytes + kFileHeaderSize, size - kFileHeaderSize, result, pixelOffset, maxSide);
}

QImage readBmp(const QString& path, CodecResult* result, int maxSide)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, result))
        return {};
    return decodeBmp(bytes, result, maxSide);
}

QByteArray encodeBmp(const QImage& source)
{
    QByteArray bytes;
    encodeInto(source, bytes);
    return bytes;
}

bool encodeBmp(const QImage& image, QByteArray* bytes, CodecResult* result)
{
    encodeInto(image, *bytes);
    if (bytes->isEmpty()) {
        report(result, CodecStatus::CannotWrite, QStringLiteral("The picture cannot be stored as a bitmap."));
        return false;
    }
    return true;
}

bool writeBmp(const QImage& image, const QString& path, CodecResult* result, WriteDurability durability)
{
    QByteArray bytes;
    // When encoding fails, the file is not touched.
    return encodeBmp(image, &bytes, result) && writeFileSafely(path, bytes, result, durability);
}

} // namespace platform
