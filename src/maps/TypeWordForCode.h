#pragma once

#include <cstdint>

namespace torvane {

// The 16-bit TypeWord (building record bytes 52-53) that belongs to a building code:
// turrets 25-29 have their own, every other code 13536 (bytes 224, 52).
struct TypeWord {
    std::uint8_t low = 0;
    std::uint8_t high = 0;

    constexpr std::uint16_t value() const { return static_cast<std::uint16_t>(low | (high << 8)); }
    friend constexpr bool operator==(const TypeWord&, const TypeWord&) = default;
};

constexpr TypeWord TypeWordForCode(int code) {
    switch (code) {
        case 25: return {132, 3};   // 900
        case 26: return {226, 4};   // 1250
        case 27: return {4, 6};     // 1540
        case 28: return {52, 8};    // 2100
        case 29: return {40, 10};   // 2600
        default: return {224, 52};  // 13536
    }
}

}  // namespace torvane
