/*
 * Turns a numeric code into its display text. The codes fall into separate ranges, each backed by
 * its own array in code order, and two single codes stand for fixed texts; a code that matches
 * none of these yields the unknown text.
 */
#include "maps/UnitNameTable.h"
#include "common/TranslatableText.h"

#include <array>

namespace torvane {
namespace {

constexpr std::string_view Unknown = TORVANE_TEXT("Core", "(未知)");

// An entry's position is its code minus 1, so inserting or reordering entries renames the codes
// behind them. Code 25, the first turret, is entry 24.
constexpr std::array<std::string_view, 34> UpTo34{
    TORVANE_TEXT("Core", "轻型防空"), TORVANE_TEXT("Core", "中型防空"), TORVANE_TEXT("Core", "重型防空"), TORVANE_TEXT("Core", "轻型炮兵"), TORVANE_TEXT("Core", "中型炮兵"), TORVANE_TEXT("Core", "重型炮兵"),
    TORVANE_TEXT("Core", "轻型装甲坦克"), TORVANE_TEXT("Core", "中型装甲坦克"), TORVANE_TEXT("Core", "重型装甲坦克"), TORVANE_TEXT("Core", "轻型喷火坦克"), TORVANE_TEXT("Core", "中型喷火坦克"), TORVANE_TEXT("Core", "重型喷火坦克"),
    TORVANE_TEXT("Core", "轻型特派坦克"), TORVANE_TEXT("Core", "中型特派坦克"), TORVANE_TEXT("Core", "重型特派坦克"),
    TORVANE_TEXT("Core", "金币流入一级"), TORVANE_TEXT("Core", "金币流入二级"), TORVANE_TEXT("Core", "金币流入三级"),
    TORVANE_TEXT("Core", "研究指数流入一级"), TORVANE_TEXT("Core", "研究指数流入二级"), TORVANE_TEXT("Core", "研究指数流入三级"),
    TORVANE_TEXT("Core", "生产加速流入一级"), TORVANE_TEXT("Core", "生产加速流入二级"), TORVANE_TEXT("Core", "生产加速流入三级"),
    TORVANE_TEXT("Core", "防护大炮"), TORVANE_TEXT("Core", "防空设施"), TORVANE_TEXT("Core", "离子炮塔"), TORVANE_TEXT("Core", "莱德风暴"), TORVANE_TEXT("Core", "集束炮塔"),
    TORVANE_TEXT("Core", "轰炸机"), TORVANE_TEXT("Core", "运兵船"), TORVANE_TEXT("Core", "战斗机"), TORVANE_TEXT("Core", "连环轰炸机"), TORVANE_TEXT("Core", "星体炸弹")};

constexpr std::array<std::string_view, 7> Special{
    TORVANE_TEXT("Core", "飞碟"), TORVANE_TEXT("Core", "科迪亚克"), TORVANE_TEXT("Core", "空对空复仇者"), TORVANE_TEXT("Core", "美洲狮"), TORVANE_TEXT("Core", "格林机关炮"), TORVANE_TEXT("Core", "阿基里斯"), TORVANE_TEXT("Core", "罗根炸弹")};

constexpr std::array<std::string_view, 9> Buildings{
    TORVANE_TEXT("Core", "基地"), TORVANE_TEXT("Core", "轻型坦克厂"), TORVANE_TEXT("Core", "中型坦克厂"), TORVANE_TEXT("Core", "重型坦克厂"), TORVANE_TEXT("Core", "空军打击力量"), TORVANE_TEXT("Core", "金钱生产器"), TORVANE_TEXT("Core", "太阳能收集器"),
    TORVANE_TEXT("Core", "风车加速器"), TORVANE_TEXT("Core", "机械人工厂")};

// Reached through codes 300 to 302, so 301 gives the second text.
constexpr std::array<std::string_view, 3> Owners{TORVANE_TEXT("Core", "(玩家)"), TORVANE_TEXT("Core", "(电脑)"), TORVANE_TEXT("Core", "(中立)")};

template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& names, int code, int first) {
    // Code 43 with first 40 gives index 3. The index is checked against the array's own length, so
    // a range in name() wider than its array would give the unknown text rather than a read past
    // the end.
    const int i = code - first;
    return i >= 0 && i < static_cast<int>(N) ? names[static_cast<std::size_t>(i)] : Unknown;
}

}  // namespace

std::string_view UnitNameTable::unknown() { return Unknown; }

std::string_view UnitNameTable::name(int code) {
    if (code >= 1 && code <= 34) return pick(UpTo34, code, 1);
    if (code >= 40 && code <= 46) return pick(Special, code, 40);
    if (code >= 100 && code <= 108) return pick(Buildings, code, 100);
    if (code >= 300 && code <= 302) return pick(Owners, code, 300);
    // Codes between the ranges, such as 35 to 39, match no array and come down to these two single
    // comparisons before the unknown text is returned.
    if (code == DeletedMark) return TORVANE_TEXT("Core", "    (删除)");
    if (code == Notice) return TORVANE_TEXT("Core", "本程序会直接保存，请注意备份！");
    return Unknown;
}

}  // namespace torvane
