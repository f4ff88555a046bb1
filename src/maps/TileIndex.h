#pragma once

#include "maps/BuildingRecord.h"
#include "maps/MapView.h"
#include "maps/RecordRef.h"
#include "maps/UnitRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace torvane {

// Where the records of an open map stand, tile by tile. Built once per change of the records
// (rebuild), so a picture draws each tile from what is kept here, however many records share
// it, and a click or a rubber band finds the records under it. Buildings and turrets stand on
// their x/y tile; units on the tile of their pixel position (PixelToTile); a unit whose tile
// lies off the grid 0-255 stands nowhere.
class TileIndex {
public:
    // What a picture shows of one layer of a tile (buildings and turrets; units): the last
    // record in list order that is not marked deleted, else the last one marked deleted.
    struct Shown {
        static constexpr std::int32_t None = -1;
        std::int32_t index = None;  // place in its list, None when the layer is empty
        std::uint8_t code = 0;
        std::uint8_t owner = 0;
        bool present = false;       // false: marked deleted (drawn hollow)
        std::uint16_t kept = 0;     // records there not marked deleted (at most 65535 counted)
    };
    struct Tile {
        Shown building;
        Shown unit;
        std::uint32_t first = 0;  // its records: entries_[first, first + count)
        std::uint32_t count = 0;
    };

    TileIndex();
    void rebuild(std::span<const BuildingRecord> buildings, std::span<const UnitRecord> units);

    // A tile of the grid (x and y 0-255).
    const Tile& tile(int x, int y) const { return tiles_[static_cast<std::size_t>(y) * MapTileCount + static_cast<std::size_t>(x)]; }
    // The records on a tile, buildings first, each kind in list order; none off the grid.
    std::vector<RecordRef> recordsAt(int x, int y) const;
    // The records on the tiles of an area (clipped to the grid), tile by tile, row by row.
    std::vector<RecordRef> recordsIn(TileArea area) const;
    // The tile a record stands on; nothing for a unit off the grid or a record past its list.
    struct TilePosition {
        int x = 0;
        int y = 0;
        friend constexpr bool operator==(const TilePosition&, const TilePosition&) = default;
    };
    std::optional<TilePosition> tileOf(RecordRef record) const;

    // The tiles the records cover, with `margin` tiles around them, within the grid; for a map
    // without a record on the grid, the 32 x 32 tiles from the corner.
    TileArea extent(int margin) const;

private:
    std::vector<Tile> tiles_;
    std::vector<std::uint32_t> touched_;  // the tiles with records, so a rebuild clears only them
    // The records tile by tile: each a list index times 2, plus 1 for a unit.
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint16_t> buildingTile_;  // y * 256 + x
    std::vector<std::int32_t> unitTile_;       // y * 256 + x, or -1 off the grid
    TileArea covered_;                         // empty when no record stands on the grid
};

}  // namespace torvane
