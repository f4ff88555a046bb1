#pragma once

#include <cstdint>
#include <span>

namespace torvane::standin {

// One byte of the game's code as the game ships it.
struct StockByte {
    std::uint32_t address;
    std::uint8_t value;
};

// The fire types (both editions' air supports, the base edition's unit and turret weapons)
// and the troop ship's unit codes.
std::span<const StockByte> editorSiteStock();

}  // namespace torvane::standin
