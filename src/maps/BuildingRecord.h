#pragma once

#include "maps/RecordEntry.h"
#include "maps/TypeWordForCode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace torvane {

// One building or turret of a map: its 76 file bytes plus the PresentFlag at index 76
// (1 = kept, 0 = marked deleted; the flag never reaches the file). Every byte not named
// here is carried unchanged.
class BuildingRecord : public RecordEntry<BuildingRecord, 76, 123> {
public:
    static constexpr std::size_t CodeOffset = 4;
    static constexpr std::size_t LevelOffset = 8;
    static constexpr std::size_t TypeWordOffset = 52;  // 52-53
    static constexpr std::size_t OwnerOffset = 56;
    static constexpr std::size_t SatelliteDefenceOffset = 60;
    static constexpr std::size_t XOffset = 64;
    static constexpr std::size_t YOffset = 68;
    static constexpr std::size_t HitPointsOffset = 72;
    static constexpr int SlotCount = 5;
    static constexpr std::size_t unitSlotOffset(int slot) { return 12 + 4 * static_cast<std::size_t>(slot); }
    static constexpr std::size_t upgradeOffset(int slot) { return 32 + 4 * static_cast<std::size_t>(slot); }

    BuildingRecord() = default;  // all 77 bytes 0
    // fromFile(bytes): the first 76 bytes (missing bytes 0), present (RecordEntry).

    // What the editor's Add creates: tag 123, the code, level 1, TypeWord 13536 whatever the
    // code, owner 0, satellite defence 1, position (10, 10), hit points 100, present.
    static BuildingRecord makeNew(std::uint8_t code);

    std::uint8_t code() const { return bytes_[CodeOffset]; }
    // The editor's edit of the code cell: stores the code, and for a building or turret code
    // (100-108, 25-29) also its TypeWordForCode; other codes leave bytes 52-53 alone.
    void editCode(std::uint8_t code);
    std::uint8_t owner() const { return bytes_[OwnerOffset]; }
    void setOwner(std::uint8_t owner) { bytes_[OwnerOffset] = owner; }
    std::uint8_t level() const { return bytes_[LevelOffset]; }
    std::uint8_t unitSlot(int slot) const { return bytes_.at(unitSlotOffset(slot)); }
    std::uint8_t upgrades(int slot) const { return bytes_.at(upgradeOffset(slot)); }
    TypeWord typeWord() const { return {bytes_[TypeWordOffset], bytes_[TypeWordOffset + 1]}; }
    std::uint8_t satelliteDefence() const { return bytes_[SatelliteDefenceOffset]; }
    std::uint8_t x() const { return bytes_[XOffset]; }  // map tiles
    std::uint8_t y() const { return bytes_[YOffset]; }
    std::uint8_t hitPoints() const { return bytes_[HitPointsOffset]; }

    friend bool operator==(const BuildingRecord&, const BuildingRecord&) = default;
};

}  // namespace torvane
