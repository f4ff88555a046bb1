/*
 * Holds the fixed tables that tie each fire-type box to the address of its one-byte code. The
 * air-support table exists once per edition, and a compile-time check keeps the two at their fixed
 * distance; the frame has a single table. The functions only hand out views of these constants, so
 * a caller may keep a span as long as it likes. No row has a stock code, so restoreCodes would
 * find nothing to write for them.
 */
#include "advanced/FireTypeMap.h"
#include "common/TranslatableText.h"

#include <array>

namespace torvane {
namespace {

// Marks a box without an address. Such a row keeps its place in the table, so box and site indexes
// still agree, while readCodes and writeCodes pass over it.
constexpr std::optional<GameAddress> locked = std::nullopt;

constexpr std::array<CodeSite, 6> kBaseAirSupport{{
    {"Text1", TORVANE_TEXT("Core", "地毯式轰炸机"), 0x45AB7E, std::nullopt},
    {"Text2", TORVANE_TEXT("Core", "  轰炸机"), 0x45AD7C, std::nullopt},
    {"Text3", TORVANE_TEXT("Core", "  轰炸机"), 0x45ADFB, std::nullopt},
    {"Text4", TORVANE_TEXT("Core", " 陨石轰炸"), 0x45ACD8, std::nullopt},
    {"Text5", TORVANE_TEXT("Core", " 陨石轰炸"), 0x45AC73, std::nullopt},
    {"Text6", TORVANE_TEXT("Core", "菊花轰炸机"), 0x45AA82, std::nullopt},
}};

// Must keep the row order of kBaseAirSupport, since the check below pairs the two tables by index.
constexpr std::array<CodeSite, 6> kWarManiacAirSupport{{
    {"Text1", TORVANE_TEXT("Core", "地毯式轰炸机"), 0x4582DE, std::nullopt},
    {"Text2", TORVANE_TEXT("Core", "  轰炸机"), 0x4584DC, std::nullopt},
    {"Text3", TORVANE_TEXT("Core", "  轰炸机"), 0x45855B, std::nullopt},
    {"Text4", TORVANE_TEXT("Core", " 陨石轰炸"), 0x458438, std::nullopt},
    {"Text5", TORVANE_TEXT("Core", " 陨石轰炸"), 0x4583D3, std::nullopt},
    {"Text6", TORVANE_TEXT("Core", "菊花轰炸机"), 0x4581E2, std::nullopt},
}};

// Compares the editions row by row, for example 0x45AB7E - 0x4582DE = 0x28A0. Each address is
// dereferenced during compilation, so a locked row in either table would stop the build as surely
// as a wrong distance.
constexpr bool shiftedByWarManiacShift() {
    for (std::size_t i = 0; i < kBaseAirSupport.size(); ++i)
        if (*kBaseAirSupport[i].address - *kWarManiacAirSupport[i].address != FireTypeMap::WarManiacShift)
            return false;
    return true;
}
static_assert(shiftedByWarManiacShift());

// Rows follow the box numbers, not the addresses: Text62 to Text65 lie below the sites listed
// before them.
constexpr std::array<CodeSite, 26> kFrame{{
    {"Text41", TORVANE_TEXT("Core", "小炮"), 0x46A861, std::nullopt},
    {"Text42", TORVANE_TEXT("Core", "中跑-重炮"), 0x46A936, std::nullopt},
    {"Text43", TORVANE_TEXT("Core", "小喷"), 0x46ADDA, std::nullopt},
    {"Text44", TORVANE_TEXT("Core", "中喷"), 0x46AE63, std::nullopt},
    {"Text45", TORVANE_TEXT("Core", "重喷"), 0x46AEFA, std::nullopt},
    {"Text46", TORVANE_TEXT("Core", "小装甲+射程"), 0x46AB8C, std::nullopt},
    {"Text47", TORVANE_TEXT("Core", "中装甲"), 0x46AC6E, std::nullopt},
    {"Text48", TORVANE_TEXT("Core", "重装甲"), 0x46AD40, std::nullopt},
    {"Text49", TORVANE_TEXT("Core", "小特派"), 0x46AF78, std::nullopt},
    {"Text50", TORVANE_TEXT("Core", "中特派"), 0x46AFF0, std::nullopt},
    {"Text51", TORVANE_TEXT("Core", "重特派"), 0x46B102, std::nullopt},
    {"Text52", TORVANE_TEXT("Core", "科迪亚克"), 0x46B191, std::nullopt},
    {"Text53", TORVANE_TEXT("Core", "美洲狮"), 0x46B47A, std::nullopt},
    {"Text54", TORVANE_TEXT("Core", "格林机器人"), locked, std::nullopt},
    {"Text55", TORVANE_TEXT("Core", "阿基里斯"), 0x46B52D, std::nullopt},
    {"Text56", TORVANE_TEXT("Core", "飞碟单位攻击"), 0x46B570, std::nullopt},
    {"Text57", TORVANE_TEXT("Core", "小炮塔"), 0x46B5CC, std::nullopt},
    {"Text58", TORVANE_TEXT("Core", "防空"), locked, std::nullopt},
    {"Text59", TORVANE_TEXT("Core", "离子炮"), 0x46B689, std::nullopt},
    {"Text60", TORVANE_TEXT("Core", "莱德"), 0x46B6F0, std::nullopt},
    {"Text61", TORVANE_TEXT("Core", "集束"), 0x46B74B, std::nullopt},
    {"Text62", TORVANE_TEXT("Core", "飞碟修复"), 0x46210E, std::nullopt},
    {"Text63", TORVANE_TEXT("Core", "飞碟升级"), 0x46216E, std::nullopt},
    {"Text64", TORVANE_TEXT("Core", "飞碟建筑攻击"), 0x4621CE, std::nullopt},
    {"Text65", TORVANE_TEXT("Core", "卫星防护"), 0x40970E, std::nullopt},
    {"Text66", TORVANE_TEXT("Core", "罗根"), locked, std::nullopt},
}};

}  // namespace

// An edition other than Base gets the WarManiac table.
std::span<const CodeSite> FireTypeMap::airSupport(GameEdition edition) {
    return edition == GameEdition::Base ? std::span<const CodeSite>(kBaseAirSupport)
                                        : std::span<const CodeSite>(kWarManiacAirSupport);
}

std::span<const CodeSite> FireTypeMap::frame() { return kFrame; }

}  // namespace torvane
