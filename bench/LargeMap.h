#pragma once

// The large map of the benchmarks: 2,000 buildings and 242,000 units (244,000 records,
// 4,992,380 bytes), the owners interleaved so the rebuild has to regroup them.

#include "maps/BuildingRecord.h"
#include "maps/MapEndMarker.h"
#include "maps/MapHeader.h"
#include "maps/SaveOrder.h"
#include "maps/UnitRecord.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace torvane::bench {

inline constexpr int LargeMapBuildings = 2'000;
inline constexpr int LargeMapUnits = 242'000;

inline std::vector<std::uint8_t> largeMap() {
    std::vector<std::uint8_t> map(MapHeader::Size, 0);
    std::mt19937 random(42);
    auto add = [&](std::size_t size, std::uint8_t tag, std::size_t codeAt, std::uint8_t code, std::size_t ownerAt) {
        const std::size_t at = map.size();
        map.resize(at + size, 0);
        map[at] = tag;
        map[at + codeAt] = code;
        map[at + ownerAt] = static_cast<std::uint8_t>(random() % 3);
    };
    for (int i = 0; i < LargeMapBuildings; ++i)
        add(BuildingRecord::Size, BuildingRecord::Tag, BuildingRecord::CodeOffset,
            SaveOrder::BuildingCodes[static_cast<std::size_t>(random() % 14)], BuildingRecord::OwnerOffset);
    for (int i = 0; i < LargeMapUnits; ++i)
        add(UnitRecord::Size, UnitRecord::Tag, UnitRecord::CodeOffset, static_cast<std::uint8_t>(1 + random() % 15),
            UnitRecord::OwnerOffset);
    map.insert(map.end(), MapEndMarker::Bytes.begin(), MapEndMarker::Bytes.end());
    return map;
}

}  // namespace torvane::bench

namespace torvane::bench {

// The large map with its records spread over the whole grid (every building on a tile of its
// own choosing, every unit at a pixel position on the grid), as a picture of it draws most.
inline std::vector<std::uint8_t> spreadLargeMap() {
    std::vector<std::uint8_t> map = largeMap();
    std::mt19937 random(7);
    std::size_t pos = MapHeader::Size;
    while (pos + MapEndMarker::Bytes.size() < map.size()) {
        if (map[pos] == BuildingRecord::Tag) {
            map[pos + BuildingRecord::XOffset] = static_cast<std::uint8_t>(random() % 256);
            map[pos + BuildingRecord::YOffset] = static_cast<std::uint8_t>(random() % 256);
            pos += BuildingRecord::Size;
        } else {
            for (const std::size_t at : {UnitRecord::XPixelOffset, UnitRecord::YPixelOffset}) {
                const auto pixel = static_cast<std::uint16_t>(random() % (256 * 32));
                map[pos + at] = static_cast<std::uint8_t>(pixel & 0xFF);
                map[pos + at + 1] = static_cast<std::uint8_t>(pixel >> 8);
            }
            pos += UnitRecord::Size;
        }
    }
    return map;
}

// A map like the larger missions of the game: 200 buildings and turrets of both sides and
// neutral ones, 8 units, on the tiles up to about 95 x 92.
inline std::vector<std::uint8_t> missionLikeMap() {
    std::vector<std::uint8_t> map(MapHeader::Size, 0);
    std::mt19937 random(5);
    const auto append = [&](std::span<const std::uint8_t> bytes) { map.insert(map.end(), bytes.begin(), bytes.end()); };
    for (int i = 0; i < 200; ++i) {
        const auto code = SaveOrder::BuildingCodes[static_cast<std::size_t>(random() % 14)];
        BuildingRecord b = BuildingRecord::makeNew(code);
        b.setOwner(static_cast<std::uint8_t>(i < 50 ? 0 : i < 190 ? 1 : 2));
        b.setByte(BuildingRecord::XOffset, static_cast<std::uint8_t>(random() % 96));
        b.setByte(BuildingRecord::YOffset, static_cast<std::uint8_t>(2 + random() % 90));
        append(b.fileBytes());
    }
    for (int i = 0; i < 8; ++i) {
        UnitRecord u = UnitRecord::makeNew(static_cast<std::uint8_t>(40 + i % 7));
        u.setOwner(static_cast<std::uint8_t>(i % 2));
        u.setTileX(static_cast<std::uint8_t>(random() % 96));
        u.setTileY(static_cast<std::uint8_t>(random() % 92));
        append(u.fileBytes());
    }
    map.insert(map.end(), MapEndMarker::Bytes.begin(), MapEndMarker::Bytes.end());
    return map;
}

}  // namespace torvane::bench
