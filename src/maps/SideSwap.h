#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace torvane {

// The side swap: every building and unit record of the image (found by RecordScan::walk)
// changes owner 0 to 1 and 1 to 0; owner 2 and any other value stay. The header is not
// touched. Every record up to the end of the file is swapped, including units that follow
// the last building closely, and nothing is read past the last byte (a tag too close to the
// end is no record and is left alone). Swapping twice gives back the original bytes.
class SideSwap {
public:
    struct Totals {
        std::size_t buildings = 0;  // records walked
        std::size_t units = 0;
        std::size_t swapped = 0;    // records whose owner changed (owner was 0 or 1)
        std::size_t cutOffTags = 0;
    };

    static constexpr std::uint8_t swappedOwner(std::uint8_t owner) {
        return owner == 0 ? 1 : owner == 1 ? 0 : owner;
    }

    static Totals apply(std::span<std::uint8_t> image);
};

}  // namespace torvane
