/*
 * Applies edits to the building and unit lists and turns the lists back into file bytes. Nothing
 * is filtered while editing; only when the bytes are built does SaveOrder decide which records are
 * written and where.
 */
#include "maps/RecordLists.h"

#include "maps/EdtImage.h"
#include "maps/MapFileLimits.h"
#include "maps/SaveOrder.h"

#include <algorithm>

namespace torvane {

// The clamp works on the wide type before the narrowing cast, so 300 becomes 255 instead of
// wrapping to 44.
std::uint8_t RecordLists::capped(long long value) {
    return static_cast<std::uint8_t>(std::clamp<long long>(value, 0, CellCap));
}

void RecordLists::writeCell(BuildingRecord& building, std::size_t cell, std::uint8_t value) {
    if (cell == BuildingRecord::CodeOffset)
        building.editCode(value);
    else
        building.setByte(cell, value);
}

void RecordLists::writeCell(UnitRecord& unit, std::size_t cell, std::uint8_t value) {
    // The two tile cells are numbered past the record's last byte, so they must be caught before
    // setByte takes the cell as a byte offset.
    if (cell == TileYCell)
        unit.setTileY(value);
    else if (cell == TileXCell)
        unit.setTileX(value);
    else
        unit.setByte(cell, value);
}

std::size_t RecordLists::addBuilding(std::uint8_t code) {
    buildings.push_back(BuildingRecord::makeNew(code));
    return buildings.size() - 1;
}

std::size_t RecordLists::addUnit(std::uint8_t code) {
    units.push_back(UnitRecord::makeNew(code));
    return units.size() - 1;
}

std::vector<std::uint8_t> RecordLists::rebuild() const { return SaveOrder::rebuild(header, buildings, units); }

void RecordLists::rebuild(std::vector<std::uint8_t>& out) const { SaveOrder::rebuild(out, header, buildings, units); }

std::vector<std::uint8_t> RecordLists::saveBytes(const std::filesystem::path& path) const {
    const LoadResult<EdtImage> current = EdtImage::load(path, MapFileLimits::BuildingUnitEditor);
    return SaveOrder::rebuild(current.ok() ? current.value.header() : header, buildings, units);
}

namespace {

template <class Record>
std::size_t leftOut(const std::vector<Record>& records) {
    return static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [](const Record& record) {
        // keeps() is also false for a record marked deleted, so present() is needed to count only
        // the unmarked ones.
        return record.present() && !SaveOrder::keeps(record);
    }));
}

}  // namespace

RecordLists::LeftOut RecordLists::leftOutBySave() const { return {leftOut(buildings), leftOut(units)}; }

}  // namespace torvane
