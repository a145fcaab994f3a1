// Little-endian field reads for the binary picture headers. Callers check
// the bounds first; these only assemble bytes.
#pragma once

#include <cstdint>

namespace platform {

inline std::uint16_t readLe16(const unsigned char* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

inline std::uint32_t readLe32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
           | (std::uint32_t(p[3]) << 24);
}

inline std::int32_t readLeI32(const unsigned char* p)
{
    return std::int32_t(readLe32(p));
}

} // namespace platform
