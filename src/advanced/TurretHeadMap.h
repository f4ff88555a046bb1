#pragma once

#include "advanced/CodeSite.h"
#include "gamelink/GameEdition.h"

#include <span>

namespace torvane {

// The head (炮台) each of the five turret kinds carries: one byte per kind, stock codes 109-113.
// The WarManiac sites lie 0x261 to 0x264 bytes below the base ones, with no common offset.
class TurretHeadMap {
public:
    // The five sites in the order every operation visits them: Text1, Text2, Text5, Text4, Text3.
    static std::span<const CodeSite> sites(GameEdition edition);
};

}  // namespace torvane
