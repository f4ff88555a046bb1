#pragma once

#include "maps/BuildingRecord.h"
#include "maps/MapHeader.h"
#include "maps/UnitNameTable.h"
#include "maps/UnitRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace torvane {

// How the building and unit editor rebuilds a map file: the header as loaded; the present
// buildings grouped by owner 0, 1, 2 and within an owner by code 100-108 then 25-29, list
// order kept inside a group; the present units grouped by owner 0, 1, 2 in list order; then
// MapEndMarker. Records marked deleted, buildings with another owner or code, units with
// another owner, and stray bytes of the loaded file are not written.
class SaveOrder {
public:
    static constexpr std::array<std::uint8_t, 14> BuildingCodes = UnitNameTable::BuildingCodes;
    static constexpr int OwnerCount = 3;

    static bool keeps(const BuildingRecord& building);
    static bool keeps(const UnitRecord& unit);

    static std::vector<std::uint8_t> rebuild(const MapHeader& header,
                                             std::span<const BuildingRecord> buildings,
                                             std::span<const UnitRecord> units);
    // The same into `out`, whose bytes are all replaced (its room is reused: a large map can be
    // rebuilt into the buffer it was read into).
    static void rebuild(std::vector<std::uint8_t>& out, const MapHeader& header,
                        std::span<const BuildingRecord> buildings, std::span<const UnitRecord> units);

    // Where each record of a list lands in the rebuilt file: its number there (from 1, counted
    // in its own kind, as the editor numbers a freshly opened file), or 0 when it is left out.
    static std::vector<std::size_t> savedNumbers(std::span<const BuildingRecord> buildings);
    static std::vector<std::size_t> savedNumbers(std::span<const UnitRecord> units);
    // Whether the save gives every record the number it has in the list (all kept, already in
    // the save order); one pass, without the numbers.
    static bool keepsNumbers(std::span<const BuildingRecord> buildings);
    static bool keepsNumbers(std::span<const UnitRecord> units);
};

}  // namespace torvane
