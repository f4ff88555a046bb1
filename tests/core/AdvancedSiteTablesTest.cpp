// The sites of the fire-type, turret-head and troop-ship editors against the game's addresses
// written out here: a wrong byte in these tables writes into the game's code.
#include "advanced/CodeSiteAccess.h"
#include "advanced/FireTypeMap.h"
#include "advanced/TroopSlotMap.h"
#include "advanced/TurretHeadMap.h"
#include "FakePlatform.h"
#include "gamelink/GameLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvane {
namespace {

// The rows write 0 for a box without an address, because a plain GameAddress cannot be empty.
// expectSites turns an empty optional into the same 0 before it compares.
constexpr GameAddress kLocked = 0;

// Holds what one box must show in both editions, so that a single table serves both calls of
// expectSites. Tables checked for the base edition alone leave warManiac at 0, and that column is
// then not read.
struct EditionRow {
    const char* box;
    const char* label;
    GameAddress base;
    GameAddress warManiac;
    int stock;  // -1: none
};

// Compares by position, so the order of a table counts as well as its content. The size is
// asserted first because the loop indexes both spans; a failed ASSERT leaves this helper but not
// the test that called it.
void expectSites(std::span<const CodeSite> sites, std::span<const EditionRow> rows, GameEdition edition) {
    ASSERT_EQ(sites.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].box);
        EXPECT_EQ(sites[i].box, rows[i].box);
        EXPECT_EQ(sites[i].label, rows[i].label);
        const GameAddress expected = edition == GameEdition::Base ? rows[i].base : rows[i].warManiac;
        EXPECT_EQ(sites[i].address.value_or(kLocked), expected);
        // An empty stock becomes -1 to match the rows. The braces in int{...} admit only a
        // conversion that cannot lose a value.
        EXPECT_EQ(sites[i].stock ? int{*sites[i].stock} : -1, rows[i].stock);
    }
}

TEST(FireTypeMap, AirSupportSitesOfBothEditions) {
    const EditionRow rows[] = {
        {"Text1", "地毯式轰炸机", 0x45AB7E, 0x4582DE, -1}, {"Text2", "  轰炸机", 0x45AD7C, 0x4584DC, -1},
        {"Text3", "  轰炸机", 0x45ADFB, 0x45855B, -1},     {"Text4", " 陨石轰炸", 0x45ACD8, 0x458438, -1},
        {"Text5", " 陨石轰炸", 0x45AC73, 0x4583D3, -1},    {"Text6", "菊花轰炸机", 0x45AA82, 0x4581E2, -1},
    };
    // The same rows serve both editions, since box and label agree and just the address differs.
    // In these six rows the second address lies 0x28A0 below the first: 0x45AB7E - 0x4582DE =
    // 0x28A0.
    expectSites(FireTypeMap::airSupport(GameEdition::Base), rows, GameEdition::Base);
    expectSites(FireTypeMap::airSupport(GameEdition::WarManiac), rows, GameEdition::WarManiac);
}

TEST(FireTypeMap, FrameSitesWithTheLockedBoxes) {
    const EditionRow rows[] = {
        {"Text41", "小炮", 0x46A861, 0, -1},         {"Text42", "中跑-重炮", 0x46A936, 0, -1},
        {"Text43", "小喷", 0x46ADDA, 0, -1},         {"Text44", "中喷", 0x46AE63, 0, -1},
        {"Text45", "重喷", 0x46AEFA, 0, -1},         {"Text46", "小装甲+射程", 0x46AB8C, 0, -1},
        {"Text47", "中装甲", 0x46AC6E, 0, -1},       {"Text48", "重装甲", 0x46AD40, 0, -1},
        {"Text49", "小特派", 0x46AF78, 0, -1},       {"Text50", "中特派", 0x46AFF0, 0, -1},
        {"Text51", "重特派", 0x46B102, 0, -1},       {"Text52", "科迪亚克", 0x46B191, 0, -1},
        {"Text53", "美洲狮", 0x46B47A, 0, -1},       {"Text54", "格林机器人", kLocked, 0, -1},
        {"Text55", "阿基里斯", 0x46B52D, 0, -1},     {"Text56", "飞碟单位攻击", 0x46B570, 0, -1},
        {"Text57", "小炮塔", 0x46B5CC, 0, -1},       {"Text58", "防空", kLocked, 0, -1},
        {"Text59", "离子炮", 0x46B689, 0, -1},       {"Text60", "莱德", 0x46B6F0, 0, -1},
        {"Text61", "集束", 0x46B74B, 0, -1},         {"Text62", "飞碟修复", 0x46210E, 0, -1},
        {"Text63", "飞碟升级", 0x46216E, 0, -1},     {"Text64", "飞碟建筑攻击", 0x4621CE, 0, -1},
        {"Text65", "卫星防护", 0x40970E, 0, -1},     {"Text66", "罗根", kLocked, 0, -1},
    };
    // frame() takes no edition, so the rows are checked through their base column. The locked
    // boxes Text54, Text58 and Text66 keep their places in the table; dropping one would shift the
    // rows after it and fail the size check.
    expectSites(FireTypeMap::frame(), rows, GameEdition::Base);
}

TEST(TurretHeadMap, SitesInVisitingOrderWithStockCodes) {
    const EditionRow rows[] = {
        {"Text1", "小炮塔炮台", 0x407A92, 0x407830, 109}, {"Text2", "防空炮炮台", 0x407AA6, 0x407845, 110},
        {"Text5", "集束炮炮台", 0x407ABF, 0x40785C, 113}, {"Text4", "莱德炮炮台", 0x407AE9, 0x407885, 112},
        {"Text3", "离子炮炮台", 0x407AD0, 0x40786E, 111},
    };
    // The order is Text1, 2, 5, 4, 3, and sorting the table by box would fail here. The stock code
    // still follows the box number, 108 plus the number: Text5 has 113. The distance between the
    // editions varies from 0x261 to 0x264, so one address cannot be had from the other by a fixed
    // shift.
    expectSites(TurretHeadMap::sites(GameEdition::Base), rows, GameEdition::Base);
    expectSites(TurretHeadMap::sites(GameEdition::WarManiac), rows, GameEdition::WarManiac);
}

TEST(TroopSlotMap, NineteenSlots) {
    const EditionRow rows[] = {
        {"Text28", "1", 0x45AE74, 0, -1},  {"Text29", "2", 0x45AEB5, 0, -1},  {"Text30", "3", 0x45AEBF, 0, -1},
        {"Text31", "4", 0x45AECC, 0, -1},  {"Text32", "5", 0x45AEDE, 0, -1},  {"Text33", "6", 0x45AEEB, 0, -1},
        {"Text34", "7", 0x45AEF8, 0, -1},  {"Text35", "8", 0x45AF0D, 0, -1},  {"Text36", "9", 0x45AF15, 0, -1},
        {"Text37", "10", 0x45AF1D, 0, -1}, {"Text38", "11", 0x45AF25, 0, -1}, {"Text39", "12", 0x45AF44, 0, -1},
        {"Text40", "13", 0x45AF51, 0, -1}, {"Text41", "14", 0x45AF5E, 0, -1}, {"Text42", "15", 0x45AF70, 0, -1},
        {"Text43", "16", 0x45AF92, 0, -1}, {"Text44", "17", 0x45AF9F, 0, -1}, {"Text45", "18", 0x45AFAC, 0, -1},
        {"Text46", "19", 0x45AFCE, 0, -1},
    };
    // Slot n belongs to box Text(n + 27), so slot 1 is Text28 and slot 19 is Text46. The addresses
    // rise unevenly (10 bytes from slot 2 to 3, 8 from slot 8 to 9) and have to be listed one by
    // one.
    expectSites(TroopSlotMap::sites(), rows, GameEdition::Base);
}

// Typed texts become 16-bit numbers whose low byte is written; a number that does not fit is
// named and has no value, and a locked site is neither read nor written.
TEST(CodeSiteAccess, ConvertsWritesLowBytesAndSkipsLockedSites) {
    const std::vector<std::string> texts{"300", "-1", "40000", "abc", "9e9", "2.5"};
    const CodeValues values = codeValues(texts);
    // Positions count from 0: 40000 is above the 16-bit maximum of 32767, and 9e9 is far beyond
    // it.
    EXPECT_EQ(values.outOfRange, (std::vector<std::size_t>{2, 4}));
    // Values keep the position of their text. A text that is no number, such as abc, counts as 0
    // and is not reported as out of range; 2.5 gives 2.
    const std::vector<std::optional<std::int16_t>> expected{300, -1, std::nullopt, 0, std::nullopt, 2};
    EXPECT_EQ(values.values, expected);

    test::FakePlatform game;
    game.windowPresent = true;
    game.memory[0x500000] = 7;
    GameLink link(game);
    ASSERT_TRUE(link.FindGame());
    // A has an address and a stock code, B is locked although it has a stock code, and C has an
    // address but nothing to restore.
    const CodeSite sites[] = {{"A", "", 0x500000, 9}, {"B", "", std::nullopt, 9}, {"C", "", 0x500002, std::nullopt}};
    const std::vector<std::optional<int>> read = readCodes(link, sites);
    EXPECT_EQ(read, (std::vector<std::optional<int>>{7, std::nullopt, 0}));

    const std::vector<std::optional<std::int16_t>> written{300, 5, -1};
    EXPECT_EQ(writeCodes(link, sites, written), WriteOutcome::Written);
    EXPECT_EQ(restoreCodes(link, sites), WriteOutcome::Written);
    // 300 is 0x012C, so A gets 0x2C = 44; -1 is 0xFFFF, so C gets 255; the 5 meant for locked B
    // goes nowhere. The restore then adds one write, the 9 of A.
    const std::vector<std::pair<GameAddress, std::uint8_t>> bytes{{0x500000, 44}, {0x500002, 255}, {0x500000, 9}};
    EXPECT_EQ(game.writes, bytes);
}

}  // namespace
}  // namespace torvane
