// The device-independent bitmaps that block-transfer and brush records carry.
#pragma once

#include "platform/codecs/metafile/recordview.h"

#include <QImage>

namespace platform::metafile {

// The bitmap whose header and colour table lie at [infoOffset, +infoSize) of
// the record and whose pixels lie at [bitsOffset, +bitsSize). Marks the record
// bad when a range leaves it; a null image when the bitmap itself is unreadable.
QImage recordDib(const RecordView& record, std::uint32_t infoOffset, std::uint32_t infoSize,
                 std::uint32_t bitsOffset, std::uint32_t bitsSize);

// A bitmap whose pixels follow its header and colour table, from offset to the record's end.
QImage packedRecordDib(const RecordView& record, std::size_t offset);

} // namespace platform::metafile
