#pragma once

#include <cstdint>

namespace torvane {

// Unit positions are stored in pixels (16-bit little-endian); the editor shows map tiles.

// floor((pixel - 16) / 32) for the pixel value low + high * 256: 0-15 give -1, 336 gives
// 10, 8176 gives 255, 32767 gives 1023. Values above 32767 (outside the stored range the
// game uses) are taken as they stand, unsigned, so they show as tiles 1023-2047 instead of
// wrapping to negative tiles; the bytes themselves are carried unchanged by every tool.
constexpr int PixelToTile(std::uint8_t low, std::uint8_t high) {
    const int pixel = low + high * 256;
    const int shifted = pixel - 16;
    return shifted >= 0 ? shifted / 32 : -1;  // shifted is -16..-1 only
}

struct PixelBytes {
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    friend constexpr bool operator==(const PixelBytes&, const PixelBytes&) = default;
};

// tile * 32 + 16 as two bytes: tile 10 -> (80, 1), tile 255 -> (240, 31).
constexpr PixelBytes TileToPixel(std::uint8_t tile) {
    const int pixel = tile * 32 + 16;
    return {static_cast<std::uint8_t>(pixel & 0xFF), static_cast<std::uint8_t>(pixel >> 8)};
}

}  // namespace torvane
