#include "MapBuilder.h"

#include "maps/EdtImage.h"
#include "maps/MapCoordinates.h"
#include "maps/RecordLists.h"
#include "maps/RecordListText.h"
#include "maps/RecordScan.h"
#include "maps/TypeWordForCode.h"
#include "maps/UnitNameTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace torvane {
namespace {

using test::MapBuilder;

std::vector<int> codes(const RecordScan& s) {
    std::vector<int> out;
    for (const auto& b : s.buildings) out.push_back(b.code());
    for (const auto& u : s.units) out.push_back(u.code());
    return out;
}

TEST(RecordScan, FindsInterleavedRecordsInFileOrderAcrossJunk) {
    const auto map = MapBuilder()
                         .building(100, 1)
                         .unit(7, 0)
                         .raw({5, 0, 17})  // junk between records
                         .building(25, 0)
                         .unit(40, 2)
                         .raw({99})
                         .unit(3, 1)
                         .endMarker()
                         .bytes();
    const RecordScan scan = RecordScan::run(map);
    ASSERT_EQ(scan.buildings.size(), 2u);
    ASSERT_EQ(scan.units.size(), 3u);
    EXPECT_EQ(codes(scan), (std::vector<int>{100, 25, 7, 40, 3}));
    EXPECT_EQ(scan.buildings[0].owner(), 1);
    EXPECT_EQ(scan.units[1].owner(), 2);
    EXPECT_TRUE(scan.buildings[0].present());
    EXPECT_TRUE(scan.units[2].present());
    EXPECT_EQ(scan.strayBytes, 8u);  // 3 + 1 junk, 4 of the end marker
    EXPECT_EQ(scan.cutOffTags, 0u);
    // The record bytes are copied whole.
    EXPECT_EQ(scan.buildings[1].byte(75), map[376 + 76 + 20 + 3 + 75]);
}

TEST(RecordScan, HeaderAndEndMarkerOnlyGivesEmptyLists) {
    const auto map = MapBuilder().endMarker().bytes();
    ASSERT_EQ(map.size(), 380u);
    const RecordScan scan = RecordScan::run(map);
    EXPECT_TRUE(scan.buildings.empty());
    EXPECT_TRUE(scan.units.empty());
    EXPECT_TRUE(RecordScan::run(std::vector<std::uint8_t>(100, 123)).buildings.empty());  // shorter than a header
}

TEST(RecordScan, ATagTooCloseToTheEndIsSkippedAndNeverReadPast) {
    // Each image is held in a buffer of exactly its length, so a read past the end shows
    // under AddressSanitizer. The tag sits one byte short of room for its record, and at the
    // very last byte.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> tail;
        std::size_t units;
    };
    const std::vector<std::uint8_t> shortBuilding = [] {
        std::vector<std::uint8_t> t(75, 1);
        t[0] = BuildingRecord::Tag;
        t[10] = UnitRecord::Tag;  // a unit tag inside the fragment with room for a whole unit
        return t;
    }();
    const Case cases[] = {
        {"building tag in the last 75 bytes", shortBuilding, 1},
        {"unit tag in the last 19 bytes", [] { std::vector<std::uint8_t> t(19, 2); t[0] = UnitRecord::Tag; return t; }(), 0},
        {"building tag as the last byte", {BuildingRecord::Tag}, 0},
        {"unit tag as the last byte", {UnitRecord::Tag}, 0},
    };
    for (const Case& c : cases) {
        const auto map = MapBuilder().unit(1, 0).building(101, 1).raw(c.tail).bytes();
        auto exact = std::make_unique<std::uint8_t[]>(map.size());
        std::copy(map.begin(), map.end(), exact.get());
        const RecordScan scan = RecordScan::run(std::span<const std::uint8_t>(exact.get(), map.size()));
        EXPECT_EQ(scan.buildings.size(), 1u) << c.what;
        EXPECT_EQ(scan.units.size(), 1u + c.units) << c.what;
        EXPECT_GE(scan.cutOffTags, 1u) << c.what;
    }
}

TEST(RecordScan, RecordEndingExactlyAtTheLastByteIsWhole) {
    const auto map = MapBuilder().building(100, 0).unit(1, 1).bytes();  // no end marker
    const RecordScan scan = RecordScan::run(map);
    EXPECT_EQ(scan.buildings.size(), 1u);
    EXPECT_EQ(scan.units.size(), 1u);
    EXPECT_EQ(scan.strayBytes, 0u);
}

// Every name of the table, written out; every other code (from well below to well above
// the named ones) gives "(未知)".
TEST(UnitNameTable, NamesCodesAndGivesUnknownOtherwise) {
    const std::map<int, std::string_view> names{
        {1, "轻型防空"},         {2, "中型防空"},         {3, "重型防空"},
        {4, "轻型炮兵"},         {5, "中型炮兵"},         {6, "重型炮兵"},
        {7, "轻型装甲坦克"},     {8, "中型装甲坦克"},     {9, "重型装甲坦克"},
        {10, "轻型喷火坦克"},    {11, "中型喷火坦克"},    {12, "重型喷火坦克"},
        {13, "轻型特派坦克"},    {14, "中型特派坦克"},    {15, "重型特派坦克"},
        {16, "金币流入一级"},    {17, "金币流入二级"},    {18, "金币流入三级"},
        {19, "研究指数流入一级"}, {20, "研究指数流入二级"}, {21, "研究指数流入三级"},
        {22, "生产加速流入一级"}, {23, "生产加速流入二级"}, {24, "生产加速流入三级"},
        {25, "防护大炮"},        {26, "防空设施"},        {27, "离子炮塔"},
        {28, "莱德风暴"},        {29, "集束炮塔"},
        {30, "轰炸机"},          {31, "运兵船"},          {32, "战斗机"},
        {33, "连环轰炸机"},      {34, "星体炸弹"},
        {40, "飞碟"},            {41, "科迪亚克"},        {42, "空对空复仇者"},
        {43, "美洲狮"},          {44, "格林机关炮"},      {45, "阿基里斯"},
        {46, "罗根炸弹"},
        {100, "基地"},           {101, "轻型坦克厂"},     {102, "中型坦克厂"},
        {103, "重型坦克厂"},     {104, "空军打击力量"},   {105, "金钱生产器"},
        {106, "太阳能收集器"},   {107, "风车加速器"},     {108, "机械人工厂"},
        {300, "(玩家)"},         {301, "(电脑)"},         {302, "(中立)"},
        {603, "    (删除)"},     {604, "本程序会直接保存，请注意备份！"},
    };
    ASSERT_EQ(names.size(), 55u);  // with "(未知)", the table's 56 names
    for (int code = -300; code <= 1000; ++code) {
        const auto named = names.find(code);
        EXPECT_EQ(UnitNameTable::name(code), named == names.end() ? std::string_view("(未知)") : named->second)
            << code;
    }
    EXPECT_EQ(UnitNameTable::unknown(), "(未知)");
}

TEST(RecordListText, LinesJoinOwnerCodeAndOrdinal) {
    BuildingRecord base = BuildingRecord::makeNew(100);
    EXPECT_EQ(RecordListText::building(base, 1), "(玩家)基地1");
    base.setPresent(false);
    EXPECT_EQ(RecordListText::building(base, 12), "    (删除)(玩家)基地12");

    BuildingRecord odd = BuildingRecord::makeNew(30);  // a unit code in a building
    odd.setOwner(3);
    EXPECT_EQ(RecordListText::building(odd, 2), "(未知)(未知)2");

    UnitRecord u = UnitRecord::makeNew(40);
    u.setOwner(1);
    EXPECT_EQ(RecordListText::unit(u, 3), "(电脑)飞碟3");
    u.setCode(100);  // a building code in a unit
    EXPECT_EQ(RecordListText::unit(u, 3), "(电脑)(未知)3");
}

TEST(MapCoordinates, PixelsAndTiles) {
    EXPECT_EQ(PixelToTile(80, 1), 10);
    EXPECT_EQ(TileToPixel(10), (PixelBytes{80, 1}));
    EXPECT_EQ(TileToPixel(12), (PixelBytes{144, 1}));
    EXPECT_EQ(TileToPixel(255), (PixelBytes{240, 31}));
    EXPECT_EQ(PixelToTile(0, 0), -1);
    EXPECT_EQ(PixelToTile(15, 0), -1);
    EXPECT_EQ(PixelToTile(16, 0), 0);
    EXPECT_EQ(PixelToTile(47, 0), 0);
    EXPECT_EQ(PixelToTile(48, 0), 1);
    EXPECT_EQ(PixelToTile(255, 127), 1023);  // 32767
    EXPECT_EQ(PixelToTile(0, 128), 1023);    // 32768: no wrap to a negative tile
    EXPECT_EQ(PixelToTile(255, 255), 2047);
    for (int t = 0; t <= 255; ++t) {
        const PixelBytes p = TileToPixel(static_cast<std::uint8_t>(t));
        EXPECT_EQ(PixelToTile(p.low, p.high), t);
    }
}

TEST(MapRecords, TypeWordAndEditorDefaults) {
    const std::pair<int, TypeWord> words[] = {{25, {132, 3}}, {26, {226, 4}}, {27, {4, 6}}, {28, {52, 8}},
                                              {29, {40, 10}}, {100, {224, 52}}, {1, {224, 52}}, {0, {224, 52}}};
    for (const auto& [code, word] : words) EXPECT_EQ(TypeWordForCode(code), word) << code;
    EXPECT_EQ(TypeWordForCode(29).value(), 2600);

    BuildingRecord b = BuildingRecord::makeNew(27);  // new turrets get 13536 too
    EXPECT_EQ(b.typeWord().value(), 13536);
    const std::pair<std::size_t, int> defaults[] = {{0, 123}, {4, 27}, {8, 1}, {56, 0}, {60, 1}, {64, 10}, {68, 10}, {72, 100}, {76, 1}};
    for (const auto& [index, value] : defaults) EXPECT_EQ(b.byte(index), value) << index;
    b.editCode(27);
    EXPECT_EQ(b.typeWord(), (TypeWord{4, 6}));
    b.editCode(30);  // not a building code: the word stays
    EXPECT_EQ(b.typeWord(), (TypeWord{4, 6}));
    EXPECT_EQ(b.code(), 30);

    const UnitRecord u = UnitRecord::makeNew(5);
    EXPECT_EQ(u.byte(12), 80);
    EXPECT_EQ(u.byte(13), 1);
    EXPECT_EQ(u.byte(16), 80);
    EXPECT_EQ(u.byte(17), 1);
    EXPECT_EQ(u.tileX(), 10);
    EXPECT_EQ(u.byte(20), 1);
}

// The editor's cells as RecordLists writes them: the code cell brings the type word of a
// building or turret code along, the unit's two tile cells store pixels, every other cell is
// its byte; values are capped to 0-255.
TEST(RecordLists, CellWritesAndCap) {
    struct Case {
        bool building;
        std::size_t cell;
        std::uint8_t value;
        std::vector<std::pair<std::size_t, int>> bytes;  // expected afterwards
    };
    const Case cases[] = {
        {true, 4, 27, {{4, 27}, {52, 4}, {53, 6}}},
        {true, 4, 30, {{4, 30}, {52, 224}, {53, 52}}},  // not a building code: the word stays
        {true, 56, 2, {{56, 2}, {52, 224}}},
        {true, 73, 9, {{73, 9}}},  // a cell nobody sees is a byte all the same
        {false, RecordLists::TileXCell, 12, {{16, 144}, {17, 1}, {12, 80}}},
        {false, RecordLists::TileYCell, 255, {{12, 240}, {13, 31}, {16, 80}}},
        {false, 8, 2, {{8, 2}}},
    };
    for (const Case& c : cases) {
        BuildingRecord b = BuildingRecord::makeNew(100);
        UnitRecord u = UnitRecord::makeNew(1);
        if (c.building)
            RecordLists::writeCell(b, c.cell, c.value);
        else
            RecordLists::writeCell(u, c.cell, c.value);
        for (const auto& [offset, value] : c.bytes)
            EXPECT_EQ(c.building ? b.byte(offset) : u.byte(offset), value) << c.cell << " byte " << offset;
    }
    EXPECT_EQ(RecordLists::capped(-1), 0);
    EXPECT_EQ(RecordLists::capped(999), 255);

    RecordLists lists;
    EXPECT_EQ(lists.addUnit(40), 0u);
    EXPECT_EQ(lists.addBuilding(25), 0u);
    EXPECT_EQ(lists.addBuilding(100), 1u);
    EXPECT_EQ(lists.buildings[0], BuildingRecord::makeNew(25));
    RecordLists::toggleDeleted(lists.units[0]);
    EXPECT_FALSE(lists.units[0].present());
    EXPECT_EQ(lists.rebuild().size(), 376u + 2 * 76 + 4);
}

// The count the save's question gives: the records the rebuild leaves out although they are
// not marked deleted. A unit's code does not matter to the save, only its owner.
TEST(RecordLists, CountsWhatTheSaveLeavesOut) {
    RecordLists lists;
    lists.addBuilding(100);
    RecordLists::writeCell(lists.buildings[lists.addBuilding(100)], BuildingRecord::CodeOffset, 30);
    RecordLists::writeCell(lists.buildings[lists.addBuilding(101)], BuildingRecord::OwnerOffset, 3);
    const std::size_t deletedBuilding = lists.addBuilding(100);
    RecordLists::writeCell(lists.buildings[deletedBuilding], BuildingRecord::CodeOffset, 30);
    RecordLists::toggleDeleted(lists.buildings[deletedBuilding]);
    RecordLists::writeCell(lists.units[lists.addUnit(1)], UnitRecord::OwnerOffset, 3);
    const std::size_t deletedUnit = lists.addUnit(1);
    RecordLists::writeCell(lists.units[deletedUnit], UnitRecord::OwnerOffset, 3);
    RecordLists::toggleDeleted(lists.units[deletedUnit]);
    RecordLists::writeCell(lists.units[lists.addUnit(1)], UnitRecord::CodeOffset, 99);

    const RecordLists::LeftOut leftOut = lists.leftOutBySave();
    EXPECT_EQ(leftOut.buildings, 2u);
    EXPECT_EQ(leftOut.units, 1u);
    EXPECT_EQ(leftOut.total(), 3u);
    // What is neither counted nor marked deleted is what the rebuild writes.
    EXPECT_EQ(lists.rebuild().size(), 376u + 1 * 76 + 1 * 20 + 4);
    EXPECT_EQ(RecordLists{}.leftOutBySave().total(), 0u);
}

TEST(EdtImage, TellsAMapFromOtherFiles) {
    const std::pair<std::vector<std::uint8_t>, bool> cases[] = {
        {MapBuilder().endMarker().bytes(), true},                      // header and end marker only
        {MapBuilder().building(100, 0).bytes(), true},                 // a record, no marker
        {MapBuilder().unit(1, 0).raw({5, 5, 5, 5}).bytes(), true},
        {MapBuilder().raw({0}).endMarker().bytes(), true},              // junk, then the marker
        {MapBuilder().padTo(600).bytes(), false},                       // zeros after the header
        {MapBuilder().raw({123}).padTo(420).bytes(), false},            // a tag without its record
        {MapBuilder().bytes(), false},                                  // the header alone
        {std::vector<std::uint8_t>(56, 1), false},                      // a settings file
    };
    for (const auto& [bytes, isMap] : cases) EXPECT_EQ(EdtImage(bytes).looksLikeMap(), isMap) << bytes.size();
}

}  // namespace
}  // namespace torvane
