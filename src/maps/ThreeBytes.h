#pragma once

#include <array>
#include <cstdint>

namespace torvane {

// Money and research values as three little-endian bytes (low, middle, high). Only values
// below 2^24 survive the round trip; higher bits are cut.
constexpr std::array<std::uint8_t, 3> splitThreeBytes(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

constexpr std::uint32_t joinThreeBytes(std::uint8_t low, std::uint8_t middle, std::uint8_t high) {
    return static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(middle) << 8) |
           (static_cast<std::uint32_t>(high) << 16);
}

}  // namespace torvane
