#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace torvane {

// The four bytes that close every map file the building and unit editor writes. No tool
// checks them when reading.
struct MapEndMarker {
    static constexpr std::array<std::uint8_t, 4> Bytes{232, 29, 0, 0};

    // Whether `image` ends with the marker.
    static bool endsWith(std::span<const std::uint8_t> image);
};

}  // namespace torvane
