/*
 * Sorts the records into map tiles so that a lookup touches only the tiles asked for. A rebuild
 * first counts the records of each tile and picks what it shows, then hands each tile a run in one
 * shared entry array and fills it in list order. Queries read those runs, and each record's own
 * tile is kept beside them, so results refer to the lists as they were at the last rebuild.
 */
#include "maps/TileIndex.h"

#include <algorithm>
#include <limits>

namespace torvane {
namespace {

constexpr std::size_t GridSize = static_cast<std::size_t>(MapTileCount) * MapTileCount;

template <class Record>
void show(TileIndex::Shown& shown, const Record& record, std::size_t index) {
    if (record.present()) {
        // The counter stops at its maximum instead of wrapping, so a crowded tile cannot fall back
        // to 0.
        if (shown.kept < std::numeric_limits<std::uint16_t>::max()) ++shown.kept;
    } else if (shown.present) {
        return;  // a deleted record does not cover a kept one
    }
    // Records arrive in list order, so overwriting leaves the last one showing: kept 0, deleted 1,
    // kept 2 ends with index 2 and a kept count of 2.
    shown.index = static_cast<std::int32_t>(index);
    shown.code = record.code();
    shown.owner = record.owner();
    shown.present = record.present();
}

std::int32_t unitTile(const UnitRecord& unit) {
    const int x = unit.tileX();
    const int y = unit.tileY();
    // Each axis is tested before the two are combined; otherwise x 256 on row 0 would pass for the
    // first tile of row 1.
    if (x < 0 || x >= MapTileCount || y < 0 || y >= MapTileCount) return -1;
    return y * MapTileCount + x;
}

}  // namespace

TileIndex::TileIndex() : tiles_(GridSize) {}

void TileIndex::rebuild(std::span<const BuildingRecord> buildings, std::span<const UnitRecord> units) {
    // The cost follows the records, not the grid: only the tiles used before are cleared.
    for (const std::uint32_t t : touched_) tiles_[t] = Tile{};
    touched_.clear();
    buildingTile_.resize(buildings.size());
    unitTile_.resize(units.size());
    int minX = MapTileCount, minY = MapTileCount, maxX = -1, maxY = -1;
    const auto count = [&](std::size_t t) {
        // Only the first record on a tile enters it in touched_ and widens the bounds; later ones
        // just raise the count.
        if (tiles_[t].count++ > 0) return;
        touched_.push_back(static_cast<std::uint32_t>(t));
        const int x = static_cast<int>(t % MapTileCount);
        const int y = static_cast<int>(t / MapTileCount);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };

    // Count the records of each tile and pick what it shows.
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const BuildingRecord& b = buildings[i];
        const std::size_t t = static_cast<std::size_t>(b.y()) * MapTileCount + b.x();
        buildingTile_[i] = static_cast<std::uint16_t>(t);
        count(t);
        show(tiles_[t].building, b, i);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::int32_t t = unitTile(units[i]);
        unitTile_[i] = t;
        if (t < 0) continue;
        const auto tile = static_cast<std::size_t>(t);
        count(tile);
        show(tiles_[tile].unit, units[i], i);
    }

    // Give each tile its room among the entries, then place them (a counting sort): buildings
    // first, list order kept.
    std::uint32_t next = 0;
    // Tile counts of 2, 1 and 3 give first values 0, 2 and 3, and six entries in all.
    for (const std::uint32_t t : touched_) {
        tiles_[t].first = next;
        next += tiles_[t].count;
        tiles_[t].count = 0;  // counted up again while placing
    }
    entries_.resize(next);
    const auto place = [&](std::size_t t, std::uint32_t entry) {
        Tile& tile = tiles_[t];
        entries_[tile.first + tile.count++] = entry;
    };
    // Buildings get even entries and units odd ones: unit 5 is stored as 11, and recordsIn reads
    // the kind from the low bit and the index from 11 / 2 = 5.
    for (std::size_t i = 0; i < buildings.size(); ++i) place(buildingTile_[i], static_cast<std::uint32_t>(i * 2));
    for (std::size_t i = 0; i < units.size(); ++i)
        if (unitTile_[i] >= 0) place(static_cast<std::size_t>(unitTile_[i]), static_cast<std::uint32_t>(i * 2 + 1));

    // The area's right and bottom edges are exclusive, hence the + 1; maxX still at -1 means no
    // record was counted.
    covered_ = maxX < 0 ? TileArea{} : TileArea{minX, minY, maxX + 1, maxY + 1};
}

std::vector<RecordRef> TileIndex::recordsAt(int x, int y) const {
    return recordsIn({x, y, x + 1, y + 1});
}

std::vector<RecordRef> TileIndex::recordsIn(TileArea area) const {
    std::vector<RecordRef> out;
    const int left = std::max(area.left, 0), right = std::min(area.right, MapTileCount);
    const int top = std::max(area.top, 0), bottom = std::min(area.bottom, MapTileCount);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Tile& tile = tiles_[static_cast<std::size_t>(y) * MapTileCount + static_cast<std::size_t>(x)];
            for (std::uint32_t e = tile.first; e < tile.first + tile.count; ++e)
                out.push_back({(entries_[e] & 1) != 0 ? RecordKind::Unit : RecordKind::Building, entries_[e] / 2});
        }
    return out;
}

std::optional<TileIndex::TilePosition> TileIndex::tileOf(RecordRef record) const {
    std::int32_t t = -1;
    if (record.kind == RecordKind::Building && record.index < buildingTile_.size()) t = buildingTile_[record.index];
    if (record.kind == RecordKind::Unit && record.index < unitTile_.size()) t = unitTile_[record.index];
    // Still -1 for an index past its list as well as for a unit off the grid. Otherwise the tile
    // number splits back into its parts: 515 is x 3, y 2.
    if (t < 0) return std::nullopt;
    return TilePosition{t % MapTileCount, t / MapTileCount};
}

TileArea TileIndex::extent(int margin) const {
    if (covered_.empty()) return {0, 0, 32, 32};
    return {std::max(covered_.left - margin, 0), std::max(covered_.top - margin, 0),
            std::min(covered_.right + margin, MapTileCount), std::min(covered_.bottom + margin, MapTileCount)};
}

}  // namespace torvane
