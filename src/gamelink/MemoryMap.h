#pragma once

#include "gamelink/GameEdition.h"
#include "gamelink/Platform.h"

#include <optional>
#include <span>
#include <string_view>

namespace torvane {

// The game variables written by the main window's locks and read by the locator.
enum class GameVariable {
    BlueResearch,
    GreenResearch,
    BlueMoney,
    GreenMoney,
    BlueCarpetBomber,
    BlueMeteorStrike,
    BlueTransport,
    BlueChrysanthemumBomber,
    BlueMissileBomber,
    GreenCarpetBomber,
    GreenMeteorStrike,
    GreenTransport,
    GreenChrysanthemumBomber,
    GreenMissileBomber,
    BlueUfoAttack,
    GreenUfoAttack,
    BlueUfoRebuild,
    GreenUfoRebuild,
    TimeLeftMinutes,
    TimeLeftSeconds,
    BlueTurretFlags,
    BlueTurretCount,
    ProductionSpeed,
    TurretSelfDestruct,
    MeteorCount,
    ShipSpeed,
    CameraX,
    CameraY,
};

struct MemoryMapEntry {
    GameVariable variable;
    std::string_view name;
    std::optional<GameAddress> base;       // none where the edition lacks the variable
    std::optional<GameAddress> warManiac;
    int groupSize;                         // 5 for the five one-byte turret flags, else 1

    std::optional<GameAddress> address(GameEdition edition) const {
        return edition == GameEdition::Base ? base : warManiac;
    }
};

// One site of the fire-without-pause lock: where, and how many bytes are written there.
struct FireIntervalSite {
    GameAddress address;
    int bytes;
};

// How many bytes each kind of window moves per access.
namespace AccessWidth {
inline constexpr int LockWrite = 4;            // main window locks, except FireIntervalSites' 1-byte sites
inline constexpr int LocatorRead = 2;          // coordinate locator, signed 16-bit
inline constexpr int PatchTurretSelfDestruct = 1;
inline constexpr int PatchProductionSpeed = 2;
}  // namespace AccessWidth

// The single source of the game's addresses per edition.
class MemoryMap {
public:
    static std::span<const MemoryMapEntry> entries();
    static const MemoryMapEntry& entry(GameVariable variable);
    static std::optional<GameVariable> byName(std::string_view name);
    static std::optional<GameAddress> address(GameVariable variable, GameEdition edition) {
        return entry(variable).address(edition);
    }
    // The 26 sites in write order, or an empty list where the edition has none (WarManiac).
    static std::span<const FireIntervalSite> FireIntervalSites(GameEdition edition);
};

}  // namespace torvane
