// Checked little-endian field reads within one metafile record. A read past
// the record's end gives 0 and marks the view bad, so a record handler reads
// all its fields and then asks once whether the record was whole.
#pragma once

#include "platform/codecs/bytereading.h"

#include <cstddef>
#include <cstdint>

namespace platform::metafile {

class RecordView {
public:
    RecordView(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t size() const { return size_; }
    const unsigned char* data() const { return data_; }
    bool bad() const { return bad_; }

    // True when size bytes from offset lie within the record; marks it bad otherwise.
    bool has(std::size_t offset, std::size_t size) const
    {
        if (offset > size_ || size > size_ - offset) {
            bad_ = true;
            return false;
        }
        return true;
    }

    std::uint8_t u8(std::size_t offset) const { return has(offset, 1) ? data_[offset] : 0; }
    std::uint16_t u16(std::size_t offset) const { return has(offset, 2) ? readLe16(data_ + offset) : 0; }
    std::int16_t i16(std::size_t offset) const { return std::int16_t(u16(offset)); }
    std::uint32_t u32(std::size_t offset) const { return has(offset, 4) ? readLe32(data_ + offset) : 0; }
    std::int32_t i32(std::size_t offset) const { return std::int32_t(u32(offset)); }

private:
    const unsigned char* data_;
    std::size_t size_;
    mutable bool bad_ = false;
};

} // namespace platform::metafile
