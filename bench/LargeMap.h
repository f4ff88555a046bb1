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
