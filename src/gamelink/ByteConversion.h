#pragma once

#include <array>
#include <cstdint>

namespace torvane {

// The four little-endian bytes of a 32-bit value's two's-complement form; a write of
// n bytes takes the first n of them. 88888 gives 0x38 0x5B 0x01 0x00, -1 four 0xFF.
constexpr std::array<std::uint8_t, 4> toLittleEndian(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

// Bytes read (1 to 4 of them) placed into the low-order bytes of a zeroed 32-bit value.
constexpr std::int32_t fromLittleEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t u = 0;
    for (int i = 0; i < count && i < 4; ++i) u |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

}  // namespace torvane
