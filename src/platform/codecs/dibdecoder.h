// Device-independent bitmaps: the bitmap header (core, info, V4 and V5), its
// colour table or bit fields, and the pixel rows in every common layout. BMP
// files, icons, the clipboard and metafile records all hold one.
#pragma once

#include "platform/codecs/codecresult.h"
#include "platform/codecs/imagelimits.h"

#include <QImage>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct DibHeader {
    int width = 0;
    int height = 0;          // rows of the picture, always positive
    bool topDown = false;    // first row stored is the top one
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue; used for 16 and 32 bits
    std::vector<QRgb> palette;           // for 1, 4 and 8 bits
    std::size_t tableEnd = 0;            // where pixels of a packed bitmap start
};

enum DibCompression : std::uint32_t { DibRgb = 0, DibRle8 = 1, DibRle4 = 2, DibBitFields = 3,
                                      DibAlphaBitFields = 6 };

// Reads the header at data. pixelOffset, when known, bounds the colour table
// (some files give fewer entries than the header claims).
bool parseDibHeader(const unsigned char* data, std::size_t size, std::optional<std::size_t> pixelOffset,
                    DibHeader* header, QString* error);

// Bytes of one stored row of an uncompressed bitmap; -1 when it overflows.
std::int64_t dibRowStride(std::int64_t width, int bitCount);

// False, with the reason, when the pixel data cannot hold the picture the
// header claims: uncompressed rows cut short, or run-length data far too small
// for its picture (*tooLarge set then). Run-length data is judged by the bytes
// its codes take up to the picture's end, not by what follows them.
bool dibClaimFitsData(const DibHeader& header, const unsigned char* bits, std::size_t size, QString* error,
                      bool* tooLarge = nullptr);

// The picture from its pixel data, as Format_RGB32.
QImage decodeDibPixels(const DibHeader& header, const unsigned char* bits, std::size_t size,
                       QString* error);

// A bitmap whose pixels follow its header and colour table (a packed DIB),
// or lie at pixelOffset from the header's start.
// A picture wider or higher than maxSide is refused (OverLimit) before its
// pixels are looked at.
QImage readDib(const unsigned char* data, std::size_t size, CodecResult* result = nullptr,
               std::optional<std::size_t> pixelOffset = {}, int maxSide = kMaxImageSide);

} // namespace platform
