#pragma once

#include "maps/BuildingRecord.h"
#include "maps/MapFinding.h"
#include "maps/MapHeader.h"
#include "maps/UnitRecord.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace torvane {

// The map check: what the game or the next save would trip over, found before the game does.
// Each rule stands on the file format or on the limits of the map tools themselves:
//   errors   - a building code the save leaves out (not 100-108, 25-29) or a unit code the
//              editors do not know (not 1-15, 40-46); an owner other than 0-2; a record tag too
//              close to the end of the file for its record; no end marker; bytes after the
//              header in no record besides the end marker; money above 900000, research above
//              9900 (the map settings editor's caps); a time limit switched on with 0 minutes
//              or with an outcome other than 0-2 (the editor offers three);
//   warnings - a unit slot code that does not fit its building (factories 101-103 and 108:
//              tank and special codes 1-15, 40-46; the air strike building 104: air codes
//              30-34; the money, solar and wind buildings 105-107: their resource codes 16-18,
//              19-21, 22-24; bases and turrets carry none), two buildings or turrets on one
//              tile, a player or computer that owns buildings but no base (code 100), a unit
//              whose position lies off the tiles 0-255.
// The TypeWord is no rule: the maps the game ships with hold many that differ from the one the
// editor gives a code. Records marked deleted are passed over (the save leaves them out), and
// the warnings look only at records the save keeps.
//
// Findings come in order: the file, the header, the buildings by number, the units by number.
// Each check either collects them or hands them one by one to a sink as they are found (a
// large map may have a finding for each of its records).
class MapCheck {
public:
    using Sink = std::function<void(const MapFinding&)>;

    // The rules on the header and the records (what an open map holds).
    static std::vector<MapFinding> records(const MapHeader& header, std::span<const BuildingRecord> buildings,
                                           std::span<const UnitRecord> units);
    static void records(const MapHeader& header, std::span<const BuildingRecord> buildings,
                        std::span<const UnitRecord> units, const Sink& sink);
    // The rules on the way a file is laid out: cut-off tags, the end marker, stray bytes.
    static std::vector<MapFinding> layout(std::span<const std::uint8_t> image);
    static void layout(std::span<const std::uint8_t> image, const Sink& sink);
    // A whole map file: layout(), then records() of what RecordScan finds in it.
    static std::vector<MapFinding> file(std::span<const std::uint8_t> image);
    static void file(std::span<const std::uint8_t> image, const Sink& sink);
};

}  // namespace torvane
