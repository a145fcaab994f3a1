/*
 * Decodes bitmaps held inside a metafile record: each offset is checked against the record before
 * it becomes a pointer for the DIB decoder.
 */
#include "platform/codecs/metafile/recorddib.h"

#include "platform/codecs/dibdecoder.h"

namespace platform::metafile {

QImage recordDib(const RecordView& record, std::uint32_t infoOffset, std::uint32_t infoSize,
                 std::uint32_t bitsOffset, std::uint32_t bitsSize)
{
    if (!record.has(infoOffset, infoSize) || !record.has(bitsOffset, bitsSize))
        return {};
    DibHeader header;
    if (!parseDibHeader(record.data() + infoOffset, infoSize, std::nullopt, &header, nullptr))
        return {};
    return decodeDibPixels(header, record.data() + bitsOffset, bitsSize, nullptr);
}

QImage packedRecordDib(const RecordView& record, std::size_t offset)
{
    // A length of 0 accepts an offset right at the record's end, leaving the reader no bytes.
    if (!record.has(offset, 0))
        return {};
    return readDib(record.data() + offset, record.size() - offset);
}

} // namespace platform::metafile
