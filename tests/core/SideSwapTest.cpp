/*
 * Checks that swapping sides exchanges owners 0 and 1 in a map's bytes and leaves other owners
 * alone. Maps are built in memory, changed in place by SideSwap::apply and scanned again to read
 * the owners; the returned totals count what was seen and swapped. The last test is about tags too
 * close to the end to start a whole record.
 */
#include "MapBuilder.h"

#include "maps/RecordScan.h"
#include "maps/SideSwap.h"

#include <gtest/gtest.h>

#include <memory>

namespace torvane {
namespace {

using test::MapBuilder;

// Lists buildings first and then units, whatever their order in the file, so expected lists have
// to be written that way.
std::vector<int> owners(const std::vector<std::uint8_t>& map) {
    std::vector<int> out;
    const RecordScan scan = RecordScan::run(map);
    for (const auto& b : scan.buildings) out.push_back(b.owner());
    for (const auto& u : scan.units) out.push_back(u.owner());
    return out;
}

TEST(SideSwap, ExchangesPlayerAndComputerAndLeavesTheRest) {
    auto map = MapBuilder()
                   .building(100, 0)
                   .building(100, 1)
                   .raw({0, 1})
                   .building(25, 2)
                   .unit(1, 5)
                   .unit(1, 0)
                   .unit(1, 1)
                   .endMarker()
                   .bytes();
    const auto before = map;
    const SideSwap::Totals totals = SideSwap::apply(map);
    EXPECT_EQ(owners(map), (std::vector<int>{1, 0, 2, 5, 1, 0}));
    EXPECT_EQ(totals.buildings, 3u);
    EXPECT_EQ(totals.units, 3u);
    // Two buildings and two units have owner 0 or 1; the records of owners 2 and 5 count in the
    // totals but not as swapped.
    EXPECT_EQ(totals.swapped, 4u);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 376, map.begin()));  // header untouched
    EXPECT_EQ(map.size(), before.size());

    // A second swap undoes the first, so the map must equal its starting bytes.
    SideSwap::apply(map);
    EXPECT_EQ(map, before);
}

TEST(SideSwap, SwapsUnitsThatFollowTheLastBuildingClosely) {
    // One to three units right after the last building, then the end marker: every one of
    // them changes side.
    for (int count = 1; count <= 3; ++count) {
        MapBuilder b;
        b.building(100, 0);
        for (int i = 0; i < count; ++i) b.unit(1, 0);
        auto map = b.endMarker().bytes();
        SideSwap::apply(map);
        EXPECT_EQ(owners(map), std::vector<int>(static_cast<std::size_t>(count) + 1, 1)) << count;
    }
}

TEST(SideSwap, NeverReadsOrWritesPastTheEnd) {
    // Buffers of exactly the file's length (AddressSanitizer sees any overrun); the tag
    // fragments at the end stay as they are.
    const std::pair<std::uint8_t, std::size_t> cases[] = {{BuildingRecord::Tag, 1},  {BuildingRecord::Tag, 19},
                                                          {BuildingRecord::Tag, 75}, {UnitRecord::Tag, 1},
                                                          {UnitRecord::Tag, 19}};
    for (const auto& [tag, tail] : cases) {
        {
            auto map = MapBuilder().unit(1, 0).raw({tag}).bytes();
            map.resize(map.size() + tail - 1, 0);  // the tag then sits `tail` bytes from the end
            // A vector may have spare capacity that would hide an overrun; this array ends exactly
            // where the map does.
            auto exact = std::make_unique<std::uint8_t[]>(map.size());
            std::copy(map.begin(), map.end(), exact.get());
            const SideSwap::Totals totals = SideSwap::apply(std::span<std::uint8_t>(exact.get(), map.size()));
            EXPECT_EQ(totals.units, 1u);
            EXPECT_GE(totals.cutOffTags, 1u);
            // 396 is the 376-byte header plus the 20-byte unit, which is where the cut-off tag
            // sits.
            EXPECT_TRUE(std::equal(map.begin() + 396, map.end(), exact.get() + 396)) << "tail " << tail;
        }
    }
}

}  // namespace
}  // namespace torvane
