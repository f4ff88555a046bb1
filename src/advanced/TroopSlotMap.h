#pragma once

#include "advanced/CodeSite.h"

#include <span>

namespace torvane {

// The nineteen unit codes the game's troop ship brings, one byte each, at the same addresses
// in both editions. A slot's label is its number, "1" to "19"; its box is Text28-Text46.
class TroopSlotMap {
public:
    static std::span<const CodeSite> sites();
};

}  // namespace torvane
