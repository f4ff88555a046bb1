/*
 * Checks how a map file is rebuilt from its scanned records when it is saved. Most tests build a
 * map as bytes, scan it with RecordScan, sometimes edit the scanned records, and pass header and
 * records to SaveOrder::rebuild; scanning the result again shows which records were written and in
 * what order. The sizes add up from a 376-byte header, 76 bytes per building, 20 per unit and a
 * 4-byte end marker. Record numbers are checked too, as they change when records move or are left
 * out.
 */
#include "MapBuilder.h"

#include "maps/MapEndMarker.h"
#include "maps/RecordScan.h"
#include "maps/SaveOrder.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

using test::MapBuilder;

std::vector<std::uint8_t> rebuilt(const std::vector<std::uint8_t>& map, const RecordScan& scan) {
    return SaveOrder::rebuild(MapHeader(map), scan.buildings, scan.units);
}

// (code, owner, marker) of the records of a rebuilt file, in file order.
std::vector<std::tuple<int, int, int>> layout(const std::vector<std::uint8_t>& file) {
    // Byte 1 carries a mark derived from the number given to the builder, which tells apart
    // records of equal code and owner. Number 8 gives 1 + 9 % 90, which is 10.
    std::vector<std::tuple<int, int, int>> out;
    const RecordScan scan = RecordScan::run(file);
    for (const auto& b : scan.buildings) out.emplace_back(b.code(), b.owner(), b.byte(1));
    for (const auto& u : scan.units) out.emplace_back(u.code(), u.owner(), u.byte(1));
    return out;
}

TEST(SaveOrder, HeaderOnlyFileComesBackByteForByte) {
    const auto map = MapBuilder().endMarker().bytes();
    EXPECT_EQ(rebuilt(map, RecordScan::run(map)), map);
}

TEST(SaveOrder, GroupsByOwnerThenCodeKeepingListOrderInsideAGroup) {
    const auto map = MapBuilder()
                         .building(26, 1, 1)
                         .unit(5, 1, 2)
                         .building(100, 1, 3)
                         .building(101, 0, 4)
                         .unit(6, 0, 5)
                         .building(25, 2, 6)
                         .building(26, 1, 7)
                         .building(100, 0, 8)
                         .unit(7, 2, 9)
                         .unit(8, 0, 10)
                         .building(108, 2, 11)
                         .endMarker()
                         .bytes();
    const auto file = rebuilt(map, RecordScan::run(map));
    ASSERT_EQ(file.size(), map.size());
    // Buildings come before units, and each of the two lists runs through the owners in rising
    // order. Within an owner the codes from 100 up precede 25 and 26, so the order isn't numeric.
    // The two 26s of owner 1 stay in list order, numbers 1 and then 7.
    const std::vector<std::tuple<int, int, int>> expected{
        {100, 0, 1 + 9 % 90}, {101, 0, 1 + 5 % 90}, {100, 1, 1 + 4 % 90}, {26, 1, 1 + 2 % 90}, {26, 1, 1 + 8 % 90},
        {108, 2, 1 + 12 % 90}, {25, 2, 1 + 7 % 90},
        {6, 0, 1 + 6 % 90}, {8, 0, 1 + 11 % 90}, {5, 1, 1 + 3 % 90}, {7, 2, 1 + 10 % 90}};
    EXPECT_EQ(layout(file), expected);
    EXPECT_TRUE(std::equal(map.begin(), map.begin() + 376, file.begin()));
}

TEST(SaveOrder, DropsDeletedUnknownAndStray) {
    const auto map = MapBuilder()
                         .building(100, 0, 1)
                         .building(1, 0, 2)    // a unit code in a building
                         .building(109, 1, 3)  // no such building
                         .building(27, 3, 4)   // no such owner
                         .raw({0, 7, 7})       // stray bytes
                         .unit(99, 1, 5)       // unknown unit codes are kept
                         .unit(2, 3, 6)        // no such owner
                         .unit(3, 0, 7)
                         .raw({1, 2, 3, 4})    // the file's own last bytes: not an end marker
                         .bytes();
    RecordScan scan = RecordScan::run(map);
    // The scan still lists the records with an unknown code or owner; it is the rebuild that
    // leaves them out.
    ASSERT_EQ(scan.buildings.size(), 4u);
    ASSERT_EQ(scan.units.size(), 3u);
    scan.units[2].setPresent(false);  // marked deleted
    const auto file = rebuilt(map, scan);
    EXPECT_EQ(layout(file), (std::vector<std::tuple<int, int, int>>{{100, 0, 3}, {99, 1, 7}}));
    // Building 100 and unit 99 remain: 376 + 76 + 20 + 4 makes 476 bytes. The four bytes that
    // ended the source aren't carried over; an end marker takes their place.
    EXPECT_EQ(file.size(), 376u + 76 + 20 + 4);
    EXPECT_TRUE(MapEndMarker::endsWith(file));

    scan.units[2].setPresent(true);  // restored before the save: written again
    EXPECT_EQ(rebuilt(map, scan).size(), 376u + 76 + 20 + 20 + 4);
}

TEST(SaveOrder, EditedCodeOrOwnerDecidesOnTheNextSave) {
    const auto map = MapBuilder().building(100, 0).unit(1, 0).endMarker().bytes();
    RecordScan scan = RecordScan::run(map);
    // Code 1 is no building and 3 is no owner, so neither record is written and 376 + 4 bytes are
    // left.
    scan.buildings[0].editCode(1);
    scan.units[0].setOwner(3);
    EXPECT_EQ(rebuilt(map, scan).size(), 380u);
}

// Each record's saved number names that very record in the rebuilt file; records the save
// leaves out have none.
TEST(SaveOrder, SavedNumbersPointAtTheRecordsInTheRebuiltFile) {
    const auto map = MapBuilder()
                         .building(26, 1, 1)
                         .building(100, 1, 2)
                         .building(1, 0, 3)  // left out
                         .unit(5, 2, 4)
                         .building(101, 0, 5)
                         .unit(6, 0, 6)
                         .building(26, 1, 7)
                         .unit(7, 4, 8)  // left out
                         .unit(8, 0, 9)
                         .building(108, 0, 10)
                         .endMarker()
                         .bytes();
    RecordScan scan = RecordScan::run(map);
    scan.buildings[4].setPresent(false);  // the second 26
    const RecordScan saved = RecordScan::run(rebuilt(map, scan));
    const auto buildings = SaveOrder::savedNumbers(scan.buildings);
    const auto units = SaveOrder::savedNumbers(scan.units);
    // Numbers start at 1, and 0 means left out. The buildings are saved as 101, 108, 100, 26, so
    // the 26 at the head of the list gets 4 and the 108 at its end gets 2.
    EXPECT_EQ(buildings, (std::vector<std::size_t>{4, 3, 0, 1, 0, 2}));
    EXPECT_EQ(units, (std::vector<std::size_t>{3, 1, 0, 2}));
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        if (buildings[i] != 0) {
            EXPECT_EQ(saved.buildings[buildings[i] - 1], scan.buildings[i]) << i;
        }
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] != 0) {
            EXPECT_EQ(saved.units[units[i] - 1], scan.units[i]) << i;
        }
    }
    EXPECT_FALSE(SaveOrder::keepsNumbers(scan.buildings));
    EXPECT_FALSE(SaveOrder::keepsNumbers(scan.units));
    EXPECT_TRUE(SaveOrder::keepsNumbers(saved.buildings));  // a saved file is in the save order
    EXPECT_TRUE(SaveOrder::keepsNumbers(saved.units));
    scan.units[0].setPresent(false);  // a deleted record loses its number
    // Alone in its span this unit would be number 1 and keep its place, so the deletion is what
    // makes the answer false.
    EXPECT_FALSE(SaveOrder::keepsNumbers(std::span(scan.units).subspan(0, 1)));
}

TEST(SaveOrder, RebuildingARebuiltFileChangesNothing) {
    const auto map = MapBuilder().unit(1, 1).building(29, 1).raw({9}).building(102, 0).unit(2, 0).endMarker().bytes();
    // The first rebuild drops the stray byte and reorders the records, so it is the second one
    // that must change nothing.
    const auto once = rebuilt(map, RecordScan::run(map));
    EXPECT_EQ(rebuilt(once, RecordScan::run(once)), once);
}

}  // namespace
}  // namespace torvane
