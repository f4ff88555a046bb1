/*
 * Defines the switchable code patches as tables of sites, each with a patched and a stock value,
 * and turns a patch into a list of writes. Switching on and restoring differ only in which value
 * is taken; both pass the list to writeAllOrNothing, which attaches and undoes a partly written
 * patch. The patch table holds views of the site tables, so those must be defined before it.
 */
#include "advanced/LivePatch.h"
#include "common/TranslatableText.h"

#include "gamelink/MemoryMap.h"

#include <array>

namespace torvane {
namespace {

// The variable must have an address in the base edition, because the result is dereferenced
// without a test.
GameAddress baseAddress(GameVariable variable) { return *MemoryMap::address(variable, GameEdition::Base); }

const std::array<PatchSite, 1> kFastProduction{{
    {baseAddress(GameVariable::ProductionSpeed), AccessWidth::PatchProductionSpeed, 2000, 30},
}};
constexpr std::array<PatchSite, 5> kTurretInterval{{
    {0x46B757, 1, 0, 70}, {0x46B529, 1, 0, 36}, {0x46B62B, 1, 0, 15}, {0x46B695, 1, 0, 39}, {0x46B57C, 1, 0, 180},
}};
const std::array<PatchSite, 1> kTurretSelfDestruct{{
    {baseAddress(GameVariable::TurretSelfDestruct), AccessWidth::PatchTurretSelfDestruct, 0, 200},
}};
// Five increments, five bytes apart, stock 2 to 6.
constexpr std::array<PatchSite, 5> increments(GameAddress first) {
    std::array<PatchSite, 5> sites{};
    // From 0x41E003 the last site (k = 4) is 0x41E017 with stock 6; the patched value is 121 at
    // each of the five.
    for (int k = 0; k < 5; ++k) sites[static_cast<std::size_t>(k)] = {first + 5u * static_cast<GameAddress>(k), 1, 121, 2 + k};
    return sites;
}
constexpr std::array<PatchSite, 5> kResearchIncrement = increments(0x41E003);
constexpr std::array<PatchSite, 5> kMoneyIncrement = increments(0x41E08E);
// The last two sites are neighbouring bytes; with width 1 neither write touches the other.
constexpr std::array<PatchSite, 3> kMeteor{{
    {0x45A385, 1, 0x54, 0x74}, {0x45A365, 1, 0x50, 0x70}, {0x45A366, 1, 0x08, 0x18},
}};

const std::array<LivePatch, 6> kPatches{{
    {"FastProduction", "Command26", TORVANE_TEXT("Core", "超速度生产"), "Command25", TORVANE_TEXT("Core", "超速度生产还原"), kFastProduction},
    {"TurretInterval", "Command24", TORVANE_TEXT("Core", "炮塔间隔为0"), "Command23", TORVANE_TEXT("Core", "炮塔间隔还原"), kTurretInterval},
    {"TurretSelfDestruct", "Command22", TORVANE_TEXT("Core", "炮塔自爆"), "Command21", TORVANE_TEXT("Core", "炮塔还原"), kTurretSelfDestruct},
    {"ResearchIncrement", "Command19", TORVANE_TEXT("Core", "研究增值最大"), "Command20", TORVANE_TEXT("Core", "研究增值还原"), kResearchIncrement},
    {"MoneyIncrement", "Command17", TORVANE_TEXT("Core", "金钱增值最大"), "Command18", TORVANE_TEXT("Core", "金钱增值还原"), kMoneyIncrement},
    {"Meteor", "Command15", TORVANE_TEXT("Core", "陨石无限"), "Command16", TORVANE_TEXT("Core", "陨石还原"), kMeteor},
}};

}  // namespace

std::span<const LivePatch> LivePatch::all() { return kPatches; }

std::vector<SiteWrite> LivePatch::writes(bool on) const {
    std::vector<SiteWrite> out;
    // Keeps the order of the sites, which is the order they are written in.
    for (const PatchSite& s : sites) out.push_back({s.address, s.width, on ? s.on : s.stock});
    return out;
}

WriteOutcome LivePatch::switchOn(GameLink& link) const { return writeAllOrNothing(link, writes(true)); }

WriteOutcome LivePatch::restore(GameLink& link) const { return writeAllOrNothing(link, writes(false)); }

}  // namespace torvane
