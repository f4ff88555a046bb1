/*
 * Describes the unit attribute table: for each unit row and each of four columns, whether the cell
 * is a site in the game's code, shares the first row's site, or only shows a text. Small
 * constructors build the cells, so the row table reads like the editor's grid. The functions look
 * cells up by row and column, list the writes that restore a column, and convert between typed
 * text, stored bytes and shown numbers. Rows count from 1, and width is the normal size of a
 * column's values.
 */
#include "advanced/UnitAttributeMap.h"
#include "common/TranslatableText.h"

#include "common/NumberText.h"

#include <cmath>

namespace torvane {
namespace {

using Cell = UnitAttributeCell;

// These two values must match the hit-point cell of row 1 in kRowTable, which repeats them as
// literals.
constexpr GameAddress kFirstRowHitPoints = 0x45BDD4;
constexpr std::int32_t kFirstRowHitPointsStock = 180;

constexpr Cell site(GameAddress address, std::int32_t stock) {
    return {CellKind::Site, address, stock, {}, false, 0};
}
// A site whose stock value is not known: read and written, never restored.
constexpr Cell siteWithoutStock(GameAddress address) {
    return {CellKind::Site, address, std::nullopt, {}, false, 0};
}
// Shown as 0 to 65535 instead of as a signed number, and accepts typed numbers above 32767.
constexpr Cell unsignedSite(GameAddress address, std::int32_t stock) {
    return {CellKind::Site, address, stock, {}, true, 0};
}
// Read and written one byte wide like its column; its stock value needs two bytes.
constexpr Cell wideStockSite(GameAddress address, std::int32_t stock) {
    // The 2 is the width used by a restore alone. Stock 920 is 0x398, so a one-byte restore would
    // put back only 0x98, which is 152.
    return {CellKind::Site, address, stock, {}, false, 2};
}
// Shows a notice but carries the first row's address and stock value, so writes and restores of
// the column include that site again.
constexpr Cell sharedWithFirstRow(std::string_view notice) {
    return {CellKind::SharedNotice, kFirstRowHitPoints, kFirstRowHitPointsStock, notice, false, 0};
}
constexpr Cell notice(std::string_view text) { return {CellKind::Notice, 0, std::nullopt, text, false, 0}; }
constexpr Cell placeholder() { return {CellKind::Placeholder, 0, std::nullopt, {}, false, 0}; }

// One line of the grid. The cells are found by the numeric value of AttributeColumn, so their
// order must match its enumerators.
struct Row {
    std::string_view label;
    std::array<Cell, 4> cells;  // hit points, attack, speed, range
};

constexpr std::string_view kSharedWithLightAntiAir = TORVANE_TEXT("UnitAttributes", "与轻型防空共用");

// The position of a row is its number minus 1, and the extra restores refer to rows by number, so
// inserting a row shifts both. Some rows name the same address: the range cells of rows 4 and 7
// are both 0x46A850, so when both are written in order, the later row's number stays.
constexpr std::array<Row, UnitAttributeMap::kRows> kRowTable{{
    {TORVANE_TEXT("UnitAttributes", "轻型防空"), {site(0x45BDD4, 180), site(0x46A41E, 13), site(0x4600D4, 18), site(0x46A40A, 9)}},
    {TORVANE_TEXT("UnitAttributes", "中型防空"), {site(0x45BE25, 400), siteWithoutStock(0x46A789), site(0x4600F1, 14), site(0x46A57C, 9)}},
    {TORVANE_TEXT("UnitAttributes", "重型防空"), {site(0x45BE2E, 550), placeholder(), site(0x460111, 10), site(0x46A779, 9)}},
    {TORVANE_TEXT("UnitAttributes", "轻型炮兵"), {sharedWithFirstRow(kSharedWithLightAntiAir), placeholder(), site(0x46012F, 15), site(0x46A850, 8)}},
    {TORVANE_TEXT("UnitAttributes", "中型炮兵"), {site(0x45BDEC, 360), site(0x46A868, 32), site(0x46014C, 12), site(0x46A925, 9)}},
    {TORVANE_TEXT("UnitAttributes", "重型炮兵"), {site(0x45BDE0, 450), site(0x46A93D, 69), placeholder(), placeholder()}},
    {TORVANE_TEXT("UnitAttributes", "轻型坦克"), {sharedWithFirstRow(kSharedWithLightAntiAir), site(0x46ABA8, 20), site(0x460186, 22), site(0x46A850, 8)}},
    {TORVANE_TEXT("UnitAttributes", "中型坦克"), {notice(TORVANE_TEXT("UnitAttributes", "与中型炮兵共用")), site(0x46AC75, 24), site(0x4601A7, 18), site(0x46A925, 9)}},
    {TORVANE_TEXT("UnitAttributes", "重型坦克"), {site(0x45BDF8, 400), site(0x46AD47, 26), site(0x4601C8, 14), site(0x46AD33, 8)}},
    {TORVANE_TEXT("UnitAttributes", "轻型喷火"), {site(0x45BE01, 240), placeholder(), site(0x4601E1, 20), site(0x46ADC4, 4)}},
    {TORVANE_TEXT("UnitAttributes", "中型喷火"), {site(0x45BE0A, 430), site(0x46AE6A, 6), site(0x4601FE, 17), site(0x46AE4D, 5)}},
    {TORVANE_TEXT("UnitAttributes", "重型喷火"), {unsignedSite(0x45BE13, 600), placeholder(), site(0x46021F, 12), site(0x46AEE9, 6)}},
    {TORVANE_TEXT("UnitAttributes", "轻型特派"), {site(0x45BE1C, 200), siteWithoutStock(0x46AF01), site(0x46023C, 15), placeholder()}},
    {TORVANE_TEXT("UnitAttributes", "中型特派"), {site(0x45BE25, 430), site(0x46AF7F, 33), site(0x460259, 16), site(0x46AFE6, 5)}},
    {TORVANE_TEXT("UnitAttributes", "重型特派"), {notice(TORVANE_TEXT("UnitAttributes", "与重型特派共用")), site(0x46AFF7, 70), site(0x46027A, 10), site(0x46B0F5, 7)}},
    {TORVANE_TEXT("UnitAttributes", "科迪亚克"), {site(0x45BE40, 1100), site(0x46B109, 75), site(0x460293, 20), site(0x46B184, 8)}},
    {TORVANE_TEXT("UnitAttributes", "格林激光"), {notice(TORVANE_TEXT("UnitAttributes", "与科迪亚克空共用")), site(0x46B4CE, 7), site(0x4602B7, 15), site(0x46B4DE, 11)}},
    {TORVANE_TEXT("UnitAttributes", "美洲狮"), {placeholder(), site(0x46B31E, 22), site(0x4602D8, 20), site(0x46B46D, 6)}},
    {TORVANE_TEXT("UnitAttributes", "阿基里斯"), {site(0x45BE49, 1100), wideStockSite(0x46B534, 920), site(0x4602F9, 20), placeholder()}},
    {TORVANE_TEXT("UnitAttributes", "罗根炸弹"), {site(0x45BE52, 800), placeholder(), site(0x46031B, 30), placeholder()}},
    {TORVANE_TEXT("UnitAttributes", "飞碟"), {site(0x45BDBD, 800), placeholder(), site(0x46007B, 30), placeholder()}},
    {TORVANE_TEXT("UnitAttributes", "复仇者"), {site(0x45BE37, 900), placeholder(), site(0x4602B7, 15), site(0x46B2F6, 9)}},
}};

// Attack sites that have no cell of their own: they are neither shown nor edited, only reset with
// the column. Each gives the row it follows, the address and the stock value.
constexpr std::array<ExtraRestoreSite, 2> kExtraAttackRestores{{
    {6, 0x46AAE3, 85},
    {16, 0x46B17A, 18},
}};

// The checked access throws for a row outside the table; row 0 becomes a huge index and throws
// too.
const Row& rowAt(int row) { return kRowTable.at(static_cast<std::size_t>(row - 1)); }

}  // namespace

std::string_view UnitAttributeMap::unitLabel(int row) { return rowAt(row).label; }

const UnitAttributeCell& UnitAttributeMap::cell(int row, AttributeColumn column) {
    return rowAt(row).cells[static_cast<std::size_t>(column)];
}

// Hit points take two bytes, the other columns one.
int UnitAttributeMap::width(AttributeColumn column) { return column == AttributeColumn::HitPoints ? 2 : 1; }

std::span<const ExtraRestoreSite> UnitAttributeMap::extraAttackRestores() { return kExtraAttackRestores; }

std::vector<SiteWrite> UnitAttributeMap::restoreWrites(AttributeColumn column) {
    std::vector<SiteWrite> writes;
    for (int row = 1; row <= kRows; ++row) {
        const UnitAttributeCell& c = cell(row, column);
        const bool written = c.kind == CellKind::Site || c.kind == CellKind::SharedNotice;
        // Cells without a stock value are left as they are in the game. A cell's own restore
        // width, when not 0, replaces the column's.
        if (written && c.stock) writes.push_back({c.address, c.restoreWidth ? c.restoreWidth : width(column), *c.stock});
        if (column != AttributeColumn::Attack) continue;
        // Comes after the row's own write, so the one-byte extra of row 6 follows the 69 of that
        // row's attack cell.
        for (const ExtraRestoreSite& extra : kExtraAttackRestores)
            if (extra.afterRow == row) writes.push_back({extra.address, 1, extra.stock});
    }
    return writes;
}

std::optional<std::int32_t> UnitAttributeMap::valueFor(std::string_view text, const UnitAttributeCell& c) {
    const double number = numericPrefix(text);
    // The signed range is tried first for each cell, so a negative number such as -1 is accepted
    // for an unsigned cell as well.
    if (const auto value = toInt16HalfEven(number)) return *value;
    // Only an unsigned cell gets a second chance, and an infinite or undefined number is turned
    // away before rounding.
    if (!c.showsUnsigned || !std::isfinite(number)) return std::nullopt;
    const double rounded = std::nearbyint(number);  // halves to even, as above
    // The test follows the rounding: 65535.4 becomes 65535 and passes, while 65535.5 becomes 65536
    // and is refused.
    if (rounded < 0 || rounded > 65535) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

// Turns the raw bytes into the number for the box. A one-byte column gives 0 to 255. For hit
// points the bytes 0x9C40 show as 40000 in an unsigned cell and as -25536 in a signed one.
std::int32_t UnitAttributeMap::shownValue(std::int32_t read, AttributeColumn column, const UnitAttributeCell& c) {
    if (column != AttributeColumn::HitPoints) return read & 0xFF;
    if (c.showsUnsigned) return read & 0xFFFF;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(read & 0xFFFF));
}

}  // namespace torvane
