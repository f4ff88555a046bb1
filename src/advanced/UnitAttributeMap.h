#pragma once

#include "advanced/SiteWrite.h"
#include "common/TranslatableText.h"
#include "gamelink/Platform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace torvane {

// The four attribute columns of the unit attribute editor, left to right.
enum class AttributeColumn { HitPoints, Attack, Speed, Range };
inline constexpr std::array<AttributeColumn, 4> kAttributeColumns{
    AttributeColumn::HitPoints, AttributeColumn::Attack, AttributeColumn::Speed, AttributeColumn::Range};

enum class CellKind {
    Site,         // a constant in the game's code: read, written and restored
    SharedNotice, // stands for the first row's site: a read shows the notice, a write puts the
                  // first row's number there once more, a restore the first row's stock value
    Notice,       // no site of its own: a read shows the notice, writes and restores skip it
    Placeholder,  // no known site: a read shows "缺省", writes and restores skip it
};

struct UnitAttributeCell {
    CellKind kind;
    GameAddress address;                // Site and SharedNotice
    std::optional<std::int32_t> stock;  // what a restore writes; none: restores leave the site alone
    std::string_view notice;            // SharedNotice and Notice (UTF-8)
    bool showsUnsigned;                 // a 2-byte site the game treats as 0..65535
    int restoreWidth;                   // bytes a restore writes; wider than the column's where
                                        // the stock value needs it
};

// A site that no box shows but that the attack column's restore also writes, one byte wide,
// right after the row named.
struct ExtraRestoreSite {
    int afterRow;
    GameAddress address;
    std::int32_t stock;
};

// The unit attribute constants of the base edition's code: hit points, attack, speed and
// range of 22 unit kinds, and their stock values. Hit point sites are 2 bytes wide, the
// others 1 byte. Some rows name the same site as another row; writes and restores go down
// the rows, so the lower row's value is the one that stays.
class UnitAttributeMap {
public:
    static constexpr int kRows = 22;
    static constexpr std::string_view kPlaceholderText = TORVANE_TEXT("UnitAttributes", "缺省");

    static std::string_view unitLabel(int row);  // rows 1..22
    static const UnitAttributeCell& cell(int row, AttributeColumn column);
    static int width(AttributeColumn column);
    static std::span<const ExtraRestoreSite> extraAttackRestores();

    // What a restore of the column writes, in order.
    static std::vector<SiteWrite> restoreWrites(AttributeColumn column);

    // The number a box's text stands for at a site: the longest numeric prefix, rounded with
    // halves to even, as a signed 16-bit number; sites shown unsigned also take 32768..65535.
    // Nothing when the number does not fit.
    static std::optional<std::int32_t> valueFor(std::string_view text, const UnitAttributeCell& cell);
    // The text a box shows for the number read at a site.
    static std::int32_t shownValue(std::int32_t read, AttributeColumn column, const UnitAttributeCell& cell);
};

}  // namespace torvane
