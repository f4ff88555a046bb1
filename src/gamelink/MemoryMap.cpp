/*
 * Holds the game's addresses for two editions as compile-time tables and answers lookups from
 * them. A lookup by variable indexes the main table directly, which works only while its rows
 * stand in enum order, so the build checks that order; a lookup by name searches the rows one by
 * one. Nothing here changes at run time, so the spans and references handed out stay valid for the
 * whole program.
 */
#include "gamelink/MemoryMap.h"

#include <array>

namespace torvane {
namespace {

using V = GameVariable;
constexpr std::optional<GameAddress> none = std::nullopt;

// Columns are variable, name, base address, warManiac address and group size. The distance between
// the editions is not constant (0x3BFC for BlueResearch, 0x3C00 for CameraX), so neither address
// can be computed from the other. A new variable needs its row at its enum position and a larger
// array size.
constexpr std::array<MemoryMapEntry, 28> kEntries{{
    // Side resources
    {V::BlueResearch, "BlueResearch", 0x70B180, 0x707584, 1},
    {V::GreenResearch, "GreenResearch", 0x70B184, 0x707588, 1},
    {V::BlueMoney, "BlueMoney", 0x70B18C, 0x707590, 1},
    {V::GreenMoney, "GreenMoney", 0x70B190, 0x707598, 1},
    // Air support counters
    {V::BlueCarpetBomber, "BlueCarpetBomber", 0x6B9600, 0x6B5A4C, 1},
    {V::BlueMeteorStrike, "BlueMeteorStrike", 0x6B9604, 0x6B5A48, 1},
    {V::BlueTransport, "BlueTransport", 0x6B9608, 0x6B5A50, 1},
    {V::BlueChrysanthemumBomber, "BlueChrysanthemumBomber", 0x6B960C, 0x6B5A54, 1},
    {V::BlueMissileBomber, "BlueMissileBomber", 0x6B9610, 0x6B5A58, 1},
    {V::GreenCarpetBomber, "GreenCarpetBomber", 0x6BA268, 0x6B66B0, 1},
    {V::GreenMeteorStrike, "GreenMeteorStrike", 0x6BA26C, 0x6B66B4, 1},
    {V::GreenTransport, "GreenTransport", 0x6BA270, 0x6B66B8, 1},
    {V::GreenChrysanthemumBomber, "GreenChrysanthemumBomber", 0x6BA274, 0x6B66BC, 1},
    {V::GreenMissileBomber, "GreenMissileBomber", 0x6BA278, 0x6B66C0, 1},
    // UFO
    {V::BlueUfoAttack, "BlueUfoAttack", 0x70BDB0, 0x7081B0, 1},
    {V::GreenUfoAttack, "GreenUfoAttack", 0x70BDB4, 0x7081B4, 1},
    {V::BlueUfoRebuild, "BlueUfoRebuild", 0x70BDA4, 0x7081A4, 1},
    {V::GreenUfoRebuild, "GreenUfoRebuild", 0x70BDA8, 0x7081A8, 1},
    // Mission time
    {V::TimeLeftMinutes, "TimeLeftMinutes", 0x70BDA0, 0x7081A0, 1},
    {V::TimeLeftSeconds, "TimeLeftSeconds", 0x70BD9C, 0x70819C, 1},
    // Turrets
    {V::BlueTurretFlags, "BlueTurretFlags", 0x6B9695, 0x6B5ADD, 5},
    {V::BlueTurretCount, "BlueTurretCount", 0x6B96A8, 0x6B5AF0, 1},
    // Game tuning values
    {V::ProductionSpeed, "ProductionSpeed", 0x40A174, 0x409EC4, 1},
    {V::TurretSelfDestruct, "TurretSelfDestruct", 0x45BE5B, none, 1},
    {V::MeteorCount, "MeteorCount", 0x459548, none, 1},
    {V::ShipSpeed, "ShipSpeed", 0x45932C, none, 1},
    // Camera
    {V::CameraX, "CameraX", 0x70B430, 0x707830, 1},
    {V::CameraY, "CameraY", 0x70B434, 0x707834, 1},
}};

// Rows are not sorted and an address may repeat: 0x46B539 stands here with 4 bytes and again later
// with 1. Sorting the table or keying it by address would change what is written last there.
constexpr std::array<FireIntervalSite, 26> kFireIntervalSites{{
    {0x46A83C, 4}, {0x46A911, 4}, {0x46AD23, 4}, {0x46AAC7, 4}, {0x46AC8B, 4},
    {0x46B16F, 4}, {0x46B6E3, 4}, {0x46ADD3, 4}, {0x46AE5C, 4}, {0x46AE9E, 4},
    {0x46B307, 4}, {0x46A78E, 4}, {0x46B539, 4}, {0x46AD4C, 4}, {0x46B641, 1},
    {0x46B5D8, 1}, {0x46B695, 1}, {0x46B757, 1}, {0x46B57C, 4}, {0x46B539, 1},
    {0x46AB81, 4}, {0x46B0E5, 4}, {0x46A56C, 4}, {0x46A769, 4}, {0x46A3FA, 4},
    {0x46B2E6, 4},
}};

constexpr bool entriesInEnumOrder() {
    // A row left out would also fail here: the array's unfilled last element has variable 0, which
    // is not its index.
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        if (static_cast<std::size_t>(kEntries[i].variable) != i) return false;
    return true;
}
static_assert(entriesInEnumOrder(), "entry(v) indexes the table by the enum value");

}  // namespace

std::span<const MemoryMapEntry> MemoryMap::entries() { return kEntries; }

const MemoryMapEntry& MemoryMap::entry(GameVariable variable) {
    // There is no range check, so the value must be a real enumerator; ProductionSpeed, for one,
    // is row 22.
    return kEntries[static_cast<std::size_t>(variable)];
}

std::optional<GameVariable> MemoryMap::byName(std::string_view name) {
    // The match is exact, letter case included.
    for (const auto& e : kEntries)
        if (e.name == name) return e.variable;
    return std::nullopt;
}

std::span<const FireIntervalSite> MemoryMap::FireIntervalSites(GameEdition edition) {
    // The empty span lets a caller loop over the sites and simply do nothing.
    if (edition != GameEdition::Base) return {};
    return kFireIntervalSites;
}

}  // namespace torvane
