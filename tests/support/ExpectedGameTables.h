#pragma once

#include <array>
#include <cstdint>

namespace torvane::test {

// The game's tables as the tests expect them, written out by hand: a program table that
// disagrees with these would write into the wrong place of the game's code.

struct ExpectedSite {
    std::uint32_t address;
    int bytes;
};

// The 26 fire-interval sites of the base edition, in the order they are written, each with
// the number of bytes written there.
inline constexpr std::array<ExpectedSite, 26> kExpectedFireIntervalSites{{
    {0x46A83C, 4}, {0x46A911, 4}, {0x46AD23, 4}, {0x46AAC7, 4}, {0x46AC8B, 4}, {0x46B16F, 4}, {0x46B6E3, 4},
    {0x46ADD3, 4}, {0x46AE5C, 4}, {0x46AE9E, 4}, {0x46B307, 4}, {0x46A78E, 4}, {0x46B539, 4}, {0x46AD4C, 4},
    {0x46B641, 1}, {0x46B5D8, 1}, {0x46B695, 1}, {0x46B757, 1}, {0x46B57C, 4}, {0x46B539, 1}, {0x46AB81, 4},
    {0x46B0E5, 4}, {0x46A56C, 4}, {0x46A769, 4}, {0x46A3FA, 4}, {0x46B2E6, 4},
}};

}  // namespace torvane::test
