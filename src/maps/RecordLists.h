#pragma once

#include "maps/BuildingRecord.h"
#include "maps/MapHeader.h"
#include "maps/UnitRecord.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace torvane {

// The building and unit lists of one open map with the building and unit editor's rules: the
// cells a user may write and their cap, what Add creates, what Delete does, and the save. The
// editor window and torvane-cli both edit records through it, so they cannot drift apart.
//
// Records are numbered from 1 in list order, buildings and units separately; a new record
// goes to the end of its list; Delete only marks a record (it stays listed, keeps its number
// and can be restored) and the save leaves marked records out.
class RecordLists {
public:
    // Every cell takes a whole number 0-255 (the edit box brings larger numbers down to it).
    static constexpr int CellCap = 255;
    // The unit page's two computed cells: the map tile of bytes 12-13 ("Y坐标") and of
    // bytes 16-17 ("X坐标"). Cells 0-19 are the record's bytes.
    static constexpr std::size_t TileYCell = UnitRecord::Size;
    static constexpr std::size_t TileXCell = UnitRecord::Size + 1;

    // An open fills them from the file: its header, and the records RecordScan finds.
    MapHeader header;                       // bytes 0-375 of the file as read at open
    std::vector<BuildingRecord> buildings;  // in file order, all present after an open
    std::vector<UnitRecord> units;

    // A value as a cell stores it: below 0 gives 0, above CellCap gives CellCap.
    static std::uint8_t capped(long long value);

    // Writing a cell of the editor. Building cells 0-75 are bytes; the code cell (4) also sets
    // the TypeWord of a building or turret code. Unit cells 0-19 are bytes; TileYCell and
    // TileXCell store the tile's pixel position in bytes 12-13 and 16-17.
    static void writeCell(BuildingRecord& building, std::size_t cell, std::uint8_t value);
    static void writeCell(UnitRecord& unit, std::size_t cell, std::uint8_t value);

    // Add: a new record of the code with the editor's defaults, appended. Returns its index.
    std::size_t addBuilding(std::uint8_t code);
    std::size_t addUnit(std::uint8_t code);

    // Delete and restore: the mark flips; the record stays in its list.
    template <class Record>
    static void toggleDeleted(Record& record) { record.setPresent(!record.present()); }

    // The file the save writes: the header, the kept records in SaveOrder, the end marker.
    std::vector<std::uint8_t> rebuild() const;
    void rebuild(std::vector<std::uint8_t>& out) const;  // into `out`, its room reused
    // What the editor's save writes over the map's own file: the rebuild with the header as it
    // stands in the file now (so settings saved there by the map settings editor meanwhile
    // survive), or, when the file cannot be read any more, `header` as read at open. The save
    // writes them safely (WholeFile::writeSafely: whole or not at all).
    std::vector<std::uint8_t> saveBytes(const std::filesystem::path& path) const;

    // The records the save leaves out although they are not marked deleted: a building whose
    // owner or code, or a unit whose owner, SaveOrder cannot carry ("(未知)" in the lists).
    struct LeftOut {
        std::size_t buildings = 0;
        std::size_t units = 0;
        std::size_t total() const { return buildings + units; }
    };
    LeftOut leftOutBySave() const;
};

}  // namespace torvane
