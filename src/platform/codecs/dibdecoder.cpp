/*
 * Turns a bitmap held in memory into a QImage in three steps that must keep their order: parse the
 * header, check its claimed size against the bytes present, then decode the pixels. parseDibHeader
 * fills the DibHeader that the later steps rely on for dimensions, masks and palette. The loops
 * for uncompressed rows index raw bytes without bounds checks, so dibClaimFitsData has to pass
 * before they run. Run-length data goes through one walker, used both to measure the data and to
 * draw it. Failures leave a message in the error string, which readDib turns into a status.
 */
#include "platform/codecs/dibdecoder.h"

#include "platform/codecs/bytereading.h"
#include "platform/codecs/imagelimits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace platform {

namespace {

constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
// A run of 255 pixels takes two bytes and an end of line or a jump skips
// more; real files stay well below this.
constexpr int kRunLengthPixelsPerByte = 1024;

// Returns false in every case, so a caller can set the message and leave in one statement. A null
// error drops the message.
bool fail(QString* error, const char* text)
{
    if (error)
        *error = QString::fromLatin1(text);
    return false;
}

// Scales one bit-field channel to 8 bits through a table of its values.
class ChannelField {
public:
    // Handles one contiguous group of set bits. For mask 0x7C00 the shift is 10 and the group 5
    // bits wide, so valueMask_ is 31 and a stored 16 becomes (16 * 255 + 15) / 31 = 132. The added
    // half of valueMask_ rounds to nearest, and 31 maps to exactly 255.
    explicit ChannelField(std::uint32_t mask)
    {
        // An absent channel keeps valueMask_ at 0 and so reads table_[0], which is 0, for any
        // pixel.
        if (mask == 0)
            return;
        shift_ = std::countr_zero(mask);
        int bits = std::countr_one(mask >> shift_);
        // The table holds 256 values, so a wider channel keeps its top 8 bits: a 10-bit group
        // starting at bit 20 is read from bit 22.
        if (bits > 8) {
            shift_ += bits - 8;
            bits = 8;
        }
        valueMask_ = (1u << bits) - 1;
        for (std::uint32_t v = 0; v <= valueMask_; ++v)
            table_[v] = std::uint8_t((v * 255 + valueMask_ / 2) / valueMask_);
    }
    int operator()(std::uint32_t pixel) const { return table_[(pixel >> shift_) & valueMask_]; }

private:
    int shift_ = 0;
    std::uint32_t valueMask_ = 0;
    std::array<std::uint8_t, 256> table_{};
};

// Pixels are packed with the leftmost in the highest bits. At 1 bit, pixel 10 is bit 5 of byte 1;
// at 4 bits, pixel 3 is the low half of byte 1. The colour table must cover each index the depth
// can express, since none is checked here.
void decodeIndexedRow(const unsigned char* in, int width, int bitCount, const QRgb* colours, QRgb* out)
{
    switch (bitCount) {
    case 1:
        for (int x = 0; x < width; ++x)
            out[x] = colours[(in[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 4:
        for (int x = 0; x < width; ++x)
            out[x] = colours[(in[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
        break;
    default:
        for (int x = 0; x < width; ++x)
            out[x] = colours[in[x]];
        break;
    }
}

// The rows are known to be all there (dibClaimFitsData).
void decodeUncompressed(const DibHeader& h, const unsigned char* bits, QImage& image)
{
    const std::int64_t stride = dibRowStride(h.width, h.bitCount);

    std::array<QRgb, 256> colours;
    colours.fill(qRgb(0, 0, 0)); // indexes past the table come out black
    // parseDibHeader limits the palette to 2 to the power of the depth, so at most 256 entries are
    // copied and the array cannot overflow.
    std::copy(h.palette.begin(), h.palette.end(), colours.begin());

    std::uint32_t masks[3] = {h.masks[0], h.masks[1], h.masks[2]};
    const bool fields = h.compression == DibBitFields || h.compression == DibAlphaBitFields;
    // Without bit fields the layout is implied by the depth: 16 bits hold 5 bits a channel with
    // the top bit unused, 32 bits hold 8 a channel.
    if (!fields && h.bitCount == 16) {
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    } else if (!fields && h.bitCount == 32) {
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    }
    const ChannelField red(masks[0]), green(masks[1]), blue(masks[2]);
    // This mask layout already matches QRgb, so such rows need only their top byte set to opaque
    // and can skip the channel tables.
    const bool plain32 = h.bitCount == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF;

    for (int y = 0; y < h.height; ++y) {
        // Rows are stored bottom first unless topDown is set. In a bottom-up picture 10 rows high,
        // output row 0 is read from stored row 9.
        const unsigned char* in = bits + stride * (h.topDown ? y : h.height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (h.bitCount) {
        case 1:
        case 4:
        case 8:
            decodeIndexedRow(in, h.width, h.bitCount, colours.data(), out);
            break;
        case 16:
            for (int x = 0; x < h.width; ++x) {
                const std::uint32_t p = readLe16(in + 2 * x);
                out[x] = qRgb(red(p), green(p), blue(p));
            }
            break;
        case 24:
            for (int x = 0; x < h.width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
            break;
        default: // 32
            if (plain32) {
                for (int x = 0; x < h.width; ++x)
                    out[x] = 0xFF000000 | readLe32(in + 4 * x);
            } else {
                for (int x = 0; x < h.width; ++x) {
                    const std::uint32_t p = readLe32(in + 4 * x);
                    out[x] = qRgb(red(p), green(p), blue(p));
                }
            }
            break;
        }
    }
}

// Walks run-length data: runs and escapes (end of line, end of bitmap, a
// jump, a literal stretch), handing put(x, y, index) each pixel that lands in
// the picture (y counts up from the bottom row). Pixels that would land
// outside are dropped. Returns the bytes the codes take up to the picture's
// end, or -1 when the data runs out before it: that is damage.
template <typename Put>
std::ptrdiff_t walkRunLength(const DibHeader& h, const unsigned char* start, std::size_t size, Put put)
{
    const bool four = h.compression == DibRle4;
    const unsigned char* p = start;
    const unsigned char* end = start + size;
    int x = 0, y = 0;
    // x stops at the right edge so long runs cannot overflow it.
    while (y < h.height) {
        // Each code starts with two bytes. Data that stops without an end-of-bitmap code is
        // accepted only if y has already reached the height.
        if (end - p < 2)
            return -1;
        const int count = p[0], value = p[1];
        p += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of its value byte, high half first: count 3
            // with value 0x12 gives 1, 2, 1. The parity comes from i, not x, so the pattern starts
            // afresh wherever the run begins.
            for (int i = 0; i < count && x < h.width; ++i)
                put(x++, y, four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (end - p < 2)
                return -1;
            // A jump is relative to the current position: the first byte moves right, the second
            // moves up. It may take y past the last row, which ends the loop before anything more
            // is put.
            x = std::min(x + p[0], h.width);
            y += p[1];
            p += 2;
        } else {
            // Values from 3 up give the number of literal pixels. Five 4-bit pixels take 3 bytes,
            // and the padding to an even length makes that 4.
            const std::ptrdiff_t bytes = four ? (value + 1) / 2 : value;
            if (end - p < bytes)
                return -1;
            for (int i = 0; i < value && x < h.width; ++i)
                put(x++, y, four ? ((i & 1) ? p[i / 2] & 0x0F : p[i / 2] >> 4) : p[i]);
            // The padding byte may be absent at the very end of the data, so the step is capped to
            // keep p from passing end.
            p += std::min<std::ptrdiff_t>(bytes + (bytes & 1), end - p);
        }
    }
    return p - start;
}

bool decodeRunLength(const DibHeader& h, const unsigned char* p, std::size_t size, QImage& image,
                     QString* error)
{
    // Run-length indexes can reach 255 whatever the palette's length, so the table is filled to
    // 256 entries before the palette is copied in.
    std::array<QRgb, 256> colours;
    colours.fill(qRgb(0, 0, 0));
    std::copy(h.palette.begin(), h.palette.end(), colours.begin());
    image.fill(colours[0]); // pixels the data skips

    // The pointer is taken once, outside the callback, because bits() checks for shared data on
    // each call and the callback runs for each pixel.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // y is below the top whenever a pixel is put.
    const std::ptrdiff_t used = walkRunLength(h, p, size, [&](int x, int y, int index) {
        reinterpret_cast<QRgb*>(bits + (h.height - 1 - y) * stride)[x] = colours[index];
    });
    if (used < 0)
        return fail(error, "The bitmap's compressed data is cut short.");
    return true;
}

} // namespace

std::int64_t dibRowStride(std::int64_t width, int bitCount)
{
    // The limits keep the product below in range and let a caller treat a negative stride as a
    // refusal. Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, giving (120 + 31) /
    // 32 * 4 = 16 bytes.
    if (width < 0 || width > kMaxImageSide || bitCount <= 0 || bitCount > 32)
        return -1;
    return (width * bitCount + 31) / 32 * 4;
}

bool parseDibHeader(const unsigned char* data, std::size_t size, std::optional<std::size_t> pixelOffset,
                    DibHeader* h, QString* error)
{
    if (size < 4)
        return fail(error, "The bitmap header is cut short.");
    const std::uint32_t headerSize = readLe32(data);
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && (headerSize < 16 || headerSize > 1024))
        return fail(error, "The bitmap header has an unknown size.");
    if (headerSize > size)
        return fail(error, "The bitmap header is cut short.");

    // The OS/2 2.x header may stop after any field; missing fields are zero.
    unsigned char info[kInfoHeaderSize] = {};
    // A 16-byte header ends before the compression field, which then reads as zero, meaning
    // DibRgb, and the colour count also as zero.
    std::memcpy(info, data, std::min<std::size_t>(headerSize, kInfoHeaderSize));
    std::int64_t height;
    std::uint32_t coloursUsed = 0;
    if (core) {
        // The core header stores 16-bit unsigned sizes, so its height cannot be negative and such
        // a bitmap is always bottom-up.
        h->width = readLe16(data + 4);
        height = readLe16(data + 6);
        h->bitCount = readLe16(data + 10);
        h->compression = DibRgb;
    } else {
        h->width = readLeI32(info + 4);
        height = readLeI32(info + 8);
        h->bitCount = readLe16(info + 14);
        h->compression = readLe32(info + 16);
        coloursUsed = readLe32(info + 32);
    }
    h->topDown = height < 0;
    // The height is held in 64 bits so that negating the lowest 32-bit value cannot overflow. It
    // is narrowed to int only after the size check.
    height = height < 0 ? -height : height;
    if (!imageSizeAllowed(h->width, height))
        return fail(error, "The bitmap's size is not valid or too large.");
    h->height = int(height);

    const int bpp = h->bitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return fail(error, "The bitmap has an unknown number of bits a pixel.");
    const std::uint32_t c = h->compression;
    const bool known = c == DibRgb || (c == DibRle8 && bpp == 8) || (c == DibRle4 && bpp == 4)
                       || ((c == DibBitFields || c == DibAlphaBitFields) && (bpp == 16 || bpp == 32));
    // OS/2 2.x headers number their compressions differently from 3 up.
    if (!known || (headerSize == 64 && c > DibRle4))
        return fail(error, "The bitmap's compression is not supported.");
    // walkRunLength counts its rows from the bottom and has no top-down mode.
    if ((c == DibRle8 || c == DibRle4) && h->topDown)
        return fail(error, "A compressed bitmap cannot be stored top-down.");

    std::size_t pos = headerSize;
    if (c == DibBitFields || c == DibAlphaBitFields) {
        // Headers of 52 bytes or more contain the masks at offset 40. Shorter ones have them right
        // after the header, so pos must move past them to reach the colour table. The 16-byte form
        // has a fourth mask, which is skipped unread.
        if (headerSize >= 52) {
            for (int i = 0; i < 3; ++i)
                h->masks[i] = readLe32(data + 40 + 4 * i);
        } else {
            const std::size_t maskBytes = c == DibAlphaBitFields ? 16 : 12;
            if (size - pos < maskBytes)
                return fail(error, "The bitmap's bit fields are cut short.");
            for (int i = 0; i < 3; ++i)
                h->masks[i] = readLe32(data + pos + 4 * i);
            pos += maskBytes;
        }
    }

    const std::size_t entrySize = core ? 3 : 4;
    std::size_t entries = coloursUsed;
    // A colour count of zero means a full table, 16 entries at 4 bits, and a larger claim is cut
    // to that size. Above 8 bits the table is not read, but its entries still count towards
    // tableEnd.
    if (bpp <= 8) {
        const std::size_t full = std::size_t(1) << bpp;
        entries = coloursUsed == 0 ? full : std::min<std::size_t>(coloursUsed, full);
    }
    std::size_t room = (size - pos) / entrySize;
    // With a 40-byte header and pixels at offset 104, (104 - 40) / 4 leaves room for 16 entries,
    // whatever the header claims. An offset before the table is ignored here.
    if (pixelOffset && *pixelOffset >= pos)
        room = std::min(room, (*pixelOffset - pos) / entrySize);
    entries = std::min(entries, room);
    if (bpp <= 8) {
        if (entries == 0)
            return fail(error, "The bitmap has no colour table.");
        h->palette.resize(entries);
        for (std::size_t i = 0; i < entries; ++i) {
            const unsigned char* e = data + pos + i * entrySize;
            h->palette[i] = qRgb(e[2], e[1], e[0]);
        }
    }
    h->tableEnd = pos + entries * entrySize;
    return true;
}

bool dibClaimFitsData(const DibHeader& h, const unsigned char* bits, std::size_t size, QString* error, bool* tooLarge)
{
    if (h.compression == DibRle8 || h.compression == DibRle4) {
        // Only a picture that could be too large is walked first; a cut
        // short one is left for the decoding to name.
        if (claimFitsData(h.width, h.height, 0, kRunLengthPixelsPerByte))
            return true;
        // The empty callback makes this walk only measure the codes. If they run out early, the
        // whole size is used for the judgement instead.
        const std::ptrdiff_t used = walkRunLength(h, bits, size, [](int, int, int) {});
        if (claimFitsData(h.width, h.height, used < 0 ? std::int64_t(size) : std::int64_t(used),
                          kRunLengthPixelsPerByte))
            return true;
        if (tooLarge)
            *tooLarge = true;
        return fail(error, "The bitmap claims a picture far too large for the data its file holds.");
    }
    const std::int64_t stride = dibRowStride(h.width, h.bitCount);
    if (stride < 0 || stride * h.height > std::int64_t(size))
        return fail(error, "The bitmap's pixel data is cut short.");
    return true;
}

QImage decodeDibPixels(const DibHeader& h, const unsigned char* bits, std::size_t size, QString* error)
{
    // Checked here as well as in readDib, because this function can be called directly and the
    // decoding of uncompressed rows depends on it.
    if (!dibClaimFitsData(h, bits, size, error))
        return {};
    QImage image = allocateImage(h.width, h.height);
    if (image.isNull()) {
        fail(error, "The bitmap is too large.");
        return {};
    }
    if (h.compression == DibRle8 || h.compression == DibRle4)
        return decodeRunLength(h, bits, size, image, error) ? image : QImage();
    decodeUncompressed(h, bits, image);
    return image;
}

QImage readDib(const unsigned char* data, std::size_t size, CodecResult* result,
               std::optional<std::size_t> pixelOffset, int maxSide)
{
    DibHeader header;
    QString error;
    QImage image;
    bool tooLarge = false;
    bool overLimit = false;
    if (parseDibHeader(data, size, pixelOffset, &header, &error)) {
        // For a packed bitmap the pixels start where the table ended, counted with the entries
        // really present.
        const std::size_t offset = pixelOffset.value_or(header.tableEnd);
        if (offset > size) {
            error = QStringLiteral("The bitmap's pixel data is missing.");
        } else if (dibClaimFitsData(header, data + offset, size - offset, &error, &tooLarge)) {
            overLimit = !withinSide(header.width, header.height, maxSide);
            if (overLimit)
                error = overSideMessage(maxSide);
            else
                image = decodeDibPixels(header, data + offset, size - offset, &error);
        }
    }
    // Each failure path leaves the image null. The two flags pick the status, and anything else, a
    // failed allocation included, is reported as Damaged.
    if (image.isNull()) {
        report(result, overLimit ? CodecStatus::OverLimit : tooLarge ? CodecStatus::TooLarge : CodecStatus::Damaged,
               error);
        return {};
    }
    if (result)
        *result = {};
    return image;
}

} // namespace platform
