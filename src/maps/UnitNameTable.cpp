#include "maps/UnitNameTable.h"

#include <array>

namespace torvane {
namespace {

constexpr std::string_view Unknown = "(未知)";

constexpr std::array<std::string_view, 34> UpTo34{
    "轻型防空", "中型防空", "重型防空", "轻型炮兵", "中型炮兵", "重型炮兵",
    "轻型装甲坦克", "中型装甲坦克", "重型装甲坦克", "轻型喷火坦克", "中型喷火坦克", "重型喷火坦克",
    "轻型特派坦克", "中型特派坦克", "重型特派坦克",
    "金币流入一级", "金币流入二级", "金币流入三级",
    "研究指数流入一级", "研究指数流入二级", "研究指数流入三级",
    "生产加速流入一级", "生产加速流入二级", "生产加速流入三级",
    "防护大炮", "防空设施", "离子炮塔", "莱德风暴", "集束炮塔",
    "轰炸机", "运兵船", "战斗机", "连环轰炸机", "星体炸弹"};

constexpr std::array<std::string_view, 7> Special{
    "飞碟", "科迪亚克", "空对空复仇者", "美洲狮", "格林机关炮", "阿基里斯", "罗根炸弹"};

constexpr std::array<std::string_view, 9> Buildings{
    "基地", "轻型坦克厂", "中型坦克厂", "重型坦克厂", "空军打击力量", "金钱生产器", "太阳能收集器",
    "风车加速器", "机械人工厂"};

constexpr std::array<std::string_view, 3> Owners{"(玩家)", "(电脑)", "(中立)"};

template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& names, int code, int first) {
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
    if (code == DeletedMark) return "    (删除)";
    if (code == Notice) return "本程序会直接保存，请注意备份！";
    return Unknown;
}

}  // namespace torvane
