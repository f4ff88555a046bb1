/*
 * Holds one table of turret-head sites per edition and picks the one for the edition asked for.
 */
#include "advanced/TurretHeadMap.h"
#include "common/TranslatableText.h"

#include <array>

namespace torvane {
namespace {

// Rows stand in visiting order, so a stock code must move with its box: it is 108 plus the box
// number, as in Text5 with 113.
constexpr std::array<CodeSite, 5> kBase{{
    {"Text1", TORVANE_TEXT("Core", "小炮塔炮台"), 0x407A92, 109},
    {"Text2", TORVANE_TEXT("Core", "防空炮炮台"), 0x407AA6, 110},
    {"Text5", TORVANE_TEXT("Core", "集束炮炮台"), 0x407ABF, 113},
    {"Text4", TORVANE_TEXT("Core", "莱德炮炮台"), 0x407AE9, 112},
    {"Text3", TORVANE_TEXT("Core", "离子炮炮台"), 0x407AD0, 111},
}};

// Same boxes, order and stock codes as kBase; only the addresses differ.
constexpr std::array<CodeSite, 5> kWarManiac{{
    {"Text1", TORVANE_TEXT("Core", "小炮塔炮台"), 0x407830, 109},
    {"Text2", TORVANE_TEXT("Core", "防空炮炮台"), 0x407845, 110},
    {"Text5", TORVANE_TEXT("Core", "集束炮炮台"), 0x40785C, 113},
    {"Text4", TORVANE_TEXT("Core", "莱德炮炮台"), 0x407885, 112},
    {"Text3", TORVANE_TEXT("Core", "离子炮炮台"), 0x40786E, 111},
}};

}  // namespace

std::span<const CodeSite> TurretHeadMap::sites(GameEdition edition) {
    return edition == GameEdition::Base ? std::span<const CodeSite>(kBase) : std::span<const CodeSite>(kWarManiac);
}

}  // namespace torvane
