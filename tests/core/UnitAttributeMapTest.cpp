// The unit attribute constants against the game's table, written out here by hand: a wrong
// address or width writes into the game's code.
#include "FakePlatform.h"
#include "advanced/UnitAttributeColumn.h"
#include "advanced/UnitAttributeMap.h"
#include "gamelink/GameLink.h"

#include <gtest/gtest.h>

#include <string>

namespace torvane {
namespace {

using C = AttributeColumn;
// Stands in for an empty stock value, which works because the stock numbers in the table are all
// above zero. A site marked with it can still be read and written but has no restore: 0x46A789 and
// 0x46AF01 are missing from the attack list below.
constexpr int kNoStock = -1;

// One cell as the game's table has it. Kinds: 'S' site, '1' stands for row 1's hit points
// (N1), 'N' notice only (N2), 'P' placeholder; 'U' and 'R' are sites shown unsigned and
// restored two bytes wide.
struct Expected {
    char kind;
    // Zero for 'N' and 'P' cells, where neither address nor stock is compared.
    GameAddress address;
    int stock;
    // Compared for every kind, so an ordinary site must have an empty notice and not just an
    // unused one.
    const char* notice;
};
struct ExpectedRow {
    const char* label;
    // In the numeric order of AttributeColumn, since the test casts the index straight to it: hit
    // points, attack, speed, range.
    Expected cells[4];
};

// Its notice is empty although the column shows "缺省" for such a cell: that text comes from the
// reading, not from the cell.
const Expected P{'P', 0, kNoStock, ""};

// Rows count from 1 in UnitAttributeMap and from 0 here. One address may serve several rows, as
// 0x46A850 does for the range of rows 4 and 7, so changing it for one unit changes it for the
// other.
const ExpectedRow kTable[] = {
    {"轻型防空", {{'S', 0x45BDD4, 180, ""}, {'S', 0x46A41E, 13, ""}, {'S', 0x4600D4, 18, ""}, {'S', 0x46A40A, 9, ""}}},
    {"中型防空", {{'S', 0x45BE25, 400, ""}, {'S', 0x46A789, kNoStock, ""}, {'S', 0x4600F1, 14, ""}, {'S', 0x46A57C, 9, ""}}},
    {"重型防空", {{'S', 0x45BE2E, 550, ""}, P, {'S', 0x460111, 10, ""}, {'S', 0x46A779, 9, ""}}},
    {"轻型炮兵", {{'1', 0x45BDD4, 180, "与轻型防空共用"}, P, {'S', 0x46012F, 15, ""}, {'S', 0x46A850, 8, ""}}},
    {"中型炮兵", {{'S', 0x45BDEC, 360, ""}, {'S', 0x46A868, 32, ""}, {'S', 0x46014C, 12, ""}, {'S', 0x46A925, 9, ""}}},
    {"重型炮兵", {{'S', 0x45BDE0, 450, ""}, {'S', 0x46A93D, 69, ""}, P, P}},
    {"轻型坦克", {{'1', 0x45BDD4, 180, "与轻型防空共用"}, {'S', 0x46ABA8, 20, ""}, {'S', 0x460186, 22, ""}, {'S', 0x46A850, 8, ""}}},
    {"中型坦克", {{'N', 0, kNoStock, "与中型炮兵共用"}, {'S', 0x46AC75, 24, ""}, {'S', 0x4601A7, 18, ""}, {'S', 0x46A925, 9, ""}}},
    {"重型坦克", {{'S', 0x45BDF8, 400, ""}, {'S', 0x46AD47, 26, ""}, {'S', 0x4601C8, 14, ""}, {'S', 0x46AD33, 8, ""}}},
    {"轻型喷火", {{'S', 0x45BE01, 240, ""}, P, {'S', 0x4601E1, 20, ""}, {'S', 0x46ADC4, 4, ""}}},
    {"中型喷火", {{'S', 0x45BE0A, 430, ""}, {'S', 0x46AE6A, 6, ""}, {'S', 0x4601FE, 17, ""}, {'S', 0x46AE4D, 5, ""}}},
    {"重型喷火", {{'U', 0x45BE13, 600, ""}, P, {'S', 0x46021F, 12, ""}, {'S', 0x46AEE9, 6, ""}}},
    {"轻型特派", {{'S', 0x45BE1C, 200, ""}, {'S', 0x46AF01, kNoStock, ""}, {'S', 0x46023C, 15, ""}, P}},
    {"中型特派", {{'S', 0x45BE25, 430, ""}, {'S', 0x46AF7F, 33, ""}, {'S', 0x460259, 16, ""}, {'S', 0x46AFE6, 5, ""}}},
    {"重型特派", {{'N', 0, kNoStock, "与重型特派共用"}, {'S', 0x46AFF7, 70, ""}, {'S', 0x46027A, 10, ""}, {'S', 0x46B0F5, 7, ""}}},
    {"科迪亚克", {{'S', 0x45BE40, 1100, ""}, {'S', 0x46B109, 75, ""}, {'S', 0x460293, 20, ""}, {'S', 0x46B184, 8, ""}}},
    {"格林激光", {{'N', 0, kNoStock, "与科迪亚克空共用"}, {'S', 0x46B4CE, 7, ""}, {'S', 0x4602B7, 15, ""}, {'S', 0x46B4DE, 11, ""}}},
    {"美洲狮", {P, {'S', 0x46B31E, 22, ""}, {'S', 0x4602D8, 20, ""}, {'S', 0x46B46D, 6, ""}}},
    {"阿基里斯", {{'S', 0x45BE49, 1100, ""}, {'R', 0x46B534, 920, ""}, {'S', 0x4602F9, 20, ""}, P}},
    {"罗根炸弹", {{'S', 0x45BE52, 800, ""}, P, {'S', 0x46031B, 30, ""}, P}},
    {"飞碟", {{'S', 0x45BDBD, 800, ""}, P, {'S', 0x46007B, 30, ""}, P}},
    {"复仇者", {{'S', 0x45BE37, 900, ""}, P, {'S', 0x4602B7, 15, ""}, {'S', 0x46B2F6, 9, ""}}},
};

TEST(UnitAttributeMap, EveryRowMatchesTheGameTable) {
    // Must stop the test on a mismatch: the loop below runs to kRows and would index past the end
    // of a shorter table.
    ASSERT_EQ(std::size(kTable), static_cast<std::size_t>(UnitAttributeMap::kRows));
    EXPECT_EQ(UnitAttributeMap::width(C::HitPoints), 2);
    for (C column : {C::Attack, C::Speed, C::Range}) EXPECT_EQ(UnitAttributeMap::width(column), 1);
    for (int row = 1; row <= UnitAttributeMap::kRows; ++row) {
        const ExpectedRow& expected = kTable[row - 1];
        EXPECT_EQ(UnitAttributeMap::unitLabel(row), expected.label) << "row " << row;
        for (int c = 0; c < 4; ++c) {
            const Expected& e = expected.cells[c];
            const UnitAttributeCell& cell = UnitAttributeMap::cell(row, static_cast<C>(c));
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(c));
            // 'U' and 'R' fall through to Site along with 'S'; the showsUnsigned and restoreWidth
            // checks below tell them apart.
            const CellKind kind = e.kind == '1'   ? CellKind::SharedNotice
                                  : e.kind == 'N' ? CellKind::Notice
                                  : e.kind == 'P' ? CellKind::Placeholder
                                                  : CellKind::Site;
            EXPECT_EQ(cell.kind, kind);
            EXPECT_EQ(cell.notice, e.notice);
            EXPECT_EQ(cell.showsUnsigned, e.kind == 'U');
            // Zero means the column's own width. The one exception is row 19's attack: its stock
            // 920 is 0x398, which does not fit the single byte of that column.
            EXPECT_EQ(cell.restoreWidth, e.kind == 'R' ? 2 : 0);
            // A SharedNotice cell shows text but still carries row 1's address and stock, because
            // the restore writes it again for that row.
            if (kind == CellKind::Site || kind == CellKind::SharedNotice) {
                EXPECT_EQ(cell.address, e.address);
                EXPECT_EQ(cell.stock.value_or(kNoStock), e.stock);
            }
        }
    }
}

// Order counts, not only content: 0x45BE25 gets 400 from row 2 and then 430 from row 14, so the
// later value is the one that stays. Rows 4 and 7 repeat row 1's write, while Notice and
// Placeholder rows add none, which leaves 18 writes for 22 rows.
TEST(UnitAttributeMap, RestoresWriteStockValuesDownTheRows) {
    // Every write of each column's restore in order, as the game's table has them.
    const std::vector<SiteWrite> hitPoints{
        {0x45BDD4, 2, 180}, {0x45BE25, 2, 400}, {0x45BE2E, 2, 550}, {0x45BDD4, 2, 180}, {0x45BDEC, 2, 360},
        {0x45BDE0, 2, 450}, {0x45BDD4, 2, 180}, {0x45BDF8, 2, 400}, {0x45BE01, 2, 240}, {0x45BE0A, 2, 430},
        {0x45BE13, 2, 600}, {0x45BE1C, 2, 200}, {0x45BE25, 2, 430}, {0x45BE40, 2, 1100}, {0x45BE49, 2, 1100},
        {0x45BE52, 2, 800}, {0x45BDBD, 2, 800}, {0x45BE37, 2, 900}};
    // 0x46AAE3 and 0x46B17A belong to no cell of kTable, so this list cannot be built from the
    // cells alone. They come right after the writes of rows 6 and 16.
    const std::vector<SiteWrite> attack{
        {0x46A41E, 1, 13}, {0x46A868, 1, 32}, {0x46A93D, 1, 69}, {0x46AAE3, 1, 85}, {0x46ABA8, 1, 20},
        {0x46AC75, 1, 24}, {0x46AD47, 1, 26}, {0x46AE6A, 1, 6}, {0x46AF7F, 1, 33}, {0x46AFF7, 1, 70},
        {0x46B109, 1, 75}, {0x46B17A, 1, 18}, {0x46B4CE, 1, 7}, {0x46B31E, 1, 22}, {0x46B534, 2, 920}};
    // Row 6 has no speed site, so 21 writes; 0x4602B7 comes twice, for rows 17 and 22, with the
    // same value.
    const std::vector<SiteWrite> speed{
        {0x4600D4, 1, 18}, {0x4600F1, 1, 14}, {0x460111, 1, 10}, {0x46012F, 1, 15}, {0x46014C, 1, 12},
        {0x460186, 1, 22}, {0x4601A7, 1, 18}, {0x4601C8, 1, 14}, {0x4601E1, 1, 20}, {0x4601FE, 1, 17},
        {0x46021F, 1, 12}, {0x46023C, 1, 15}, {0x460259, 1, 16}, {0x46027A, 1, 10}, {0x460293, 1, 20},
        {0x4602B7, 1, 15}, {0x4602D8, 1, 20}, {0x4602F9, 1, 20}, {0x46031B, 1, 30}, {0x46007B, 1, 30},
        {0x4602B7, 1, 15}};
    const std::vector<SiteWrite> range{
        {0x46A40A, 1, 9}, {0x46A57C, 1, 9}, {0x46A779, 1, 9}, {0x46A850, 1, 8}, {0x46A925, 1, 9},
        {0x46A850, 1, 8}, {0x46A925, 1, 9}, {0x46AD33, 1, 8}, {0x46ADC4, 1, 4}, {0x46AE4D, 1, 5},
        {0x46AEE9, 1, 6}, {0x46AFE6, 1, 5}, {0x46B0F5, 1, 7}, {0x46B184, 1, 8}, {0x46B4DE, 1, 11},
        {0x46B46D, 1, 6}, {0x46B2F6, 1, 9}};
    // Vector equality also catches a missing, extra or repeated write.
    EXPECT_EQ(UnitAttributeMap::restoreWrites(C::HitPoints), hitPoints);
    EXPECT_EQ(UnitAttributeMap::restoreWrites(C::Attack), attack);
    EXPECT_EQ(UnitAttributeMap::restoreWrites(C::Speed), speed);
    EXPECT_EQ(UnitAttributeMap::restoreWrites(C::Range), range);
}

// The range check does not follow the site's width: the one-byte attack site accepts 300 and -1
// unchanged and refuses 70000.
TEST(UnitAttributeMap, TypedNumbersBecomeTheBytesOfTheirSite) {
    const UnitAttributeCell& attack = UnitAttributeMap::cell(1, C::Attack);
    const UnitAttributeCell& signedHitPoints = UnitAttributeMap::cell(1, C::HitPoints);
    // Row 12 is the 'U' cell of the table, the only one shown unsigned.
    const UnitAttributeCell& unsignedHitPoints = UnitAttributeMap::cell(12, C::HitPoints);
    struct Case {
        const char* text;
        const UnitAttributeCell* cell;
        std::optional<std::int32_t> value;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Reading stops at the
    // first character that is no part of a number, skips spaces, takes &H as hexadecimal and gives
    // 0 for empty text.
    const Case cases[] = {
        {"300", &attack, 300}, {"-1", &attack, -1}, {"2.5", &attack, 2}, {"3.5", &attack, 4},
        {"12abc", &attack, 12}, {"&H20", &attack, 32}, {"1 2", &attack, 12}, {"", &attack, 0},
        {"32767", &signedHitPoints, 32767}, {"-32768", &signedHitPoints, -32768},
        // Out of range: not written at all rather than cut to other bytes.
        {"40000", &signedHitPoints, std::nullopt}, {"70000", &attack, std::nullopt},
        {"1e999", &unsignedHitPoints, std::nullopt},
        // The site shown 0..65535 takes back what it shows.
        {"40000", &unsignedHitPoints, 40000}, {"65535", &unsignedHitPoints, 65535},
        {"65536", &unsignedHitPoints, std::nullopt}, {"-1", &unsignedHitPoints, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(UnitAttributeMap::valueFor(c.text, *c.cell), c.value) << c.text;
}

TEST(UnitAttributeColumn, ReadShowsEachSiteInItsColumnsRange) {
    test::FakePlatform game;
    game.windowPresent = true;
    // 0x9C40 at both the unsigned site (row 12) and a signed one (row 1).
    game.memory = {{0x45BE13, 0x40}, {0x45BE14, 0x9C}, {0x45BDD4, 0x40}, {0x45BDD5, 0x9C}, {0x46A41E, 0xFF}};
    // The link is built once and the fake is changed under it afterwards, so each read must ask
    // the platform again.
    GameLink link(game);
    const auto hitPoints = UnitAttributeColumn::read(link, C::HitPoints);
    ASSERT_TRUE(hitPoints);
    // The low byte comes first: 0x40, 0x9C is 0x9C40, or 40000. As a signed 16-bit number that is
    // 40000 - 65536 = -25536.
    EXPECT_EQ((*hitPoints)[0], "-25536");
    EXPECT_EQ((*hitPoints)[11], "40000");
    EXPECT_EQ((*hitPoints)[3], "与轻型防空共用");
    EXPECT_EQ((*hitPoints)[17], "缺省");
    // One-byte sites are shown unsigned: 0xFF is 255, not -1.
    EXPECT_EQ((*UnitAttributeColumn::read(link, C::Attack))[0], "255");
}

TEST(UnitAttributeColumn, FailedReadsAndAbsentGame) {
    test::FakePlatform game;
    game.windowPresent = true;
    game.memory = {{0x46A41E, 13}, {0x46A868, 32}};
    GameLink link(game);
    // Memory holds 32 at this address, so the "0" expected below can only come from the failed
    // read.
    game.unreadable = {0x46A868};  // row 5 of the attack column
    const auto attack = UnitAttributeColumn::read(link, C::Attack);
    ASSERT_TRUE(attack);
    EXPECT_EQ((*attack)[0], "13");
    EXPECT_EQ((*attack)[4], "0") << "a failed read other than the first shows 0";

    // The first site read decides for the whole column: when it fails there is no result at all,
    // not a list with a 0 in it.
    game.unreadable = {0x46A41E};  // row 1
    EXPECT_FALSE(UnitAttributeColumn::read(link, C::Attack)) << "the boxes keep their text";

    game.windowPresent = false;
    // The address still marked unreadable belongs to the attack column, so only the absent window
    // can make this speed read fail.
    EXPECT_FALSE(UnitAttributeColumn::read(link, C::Speed));
}

}  // namespace
}  // namespace torvane
