#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace torvane {

// Code -> display name (UTF-8) of buildings, turrets, units, air units, resource factors
// and owners; a pure function without state. Codes without a name give "(未知)".
class UnitNameTable {
public:
    static constexpr int OwnerBase = 300;    // owner byte + 300: "(玩家)", "(电脑)", "(中立)"
    static constexpr int DeletedMark = 603;  // "    (删除)" (four spaces first)
    static constexpr int Notice = 604;       // "本程序会直接保存，请注意备份！"

    static std::string_view name(int code);
    static std::string_view ownerName(int ownerByte) { return name(ownerByte + OwnerBase); }
    static std::string_view unknown();       // "(未知)"
    static std::string_view deletedMark() { return name(DeletedMark); }

    // The codes of the editor's type choosers, in their order: buildings 100-108 then
    // turrets 25-29; tanks 1-15 then special units 40-46.
    static constexpr std::array<std::uint8_t, 14> BuildingCodes{100, 101, 102, 103, 104, 105, 106,
                                                                107, 108, 25,  26,  27,  28,  29};
    static constexpr std::array<std::uint8_t, 22> UnitCodes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                            12, 13, 14, 15, 40, 41, 42, 43, 44, 45, 46};

    // Which codes a building record or a unit record may carry (the codes the building and
    // unit editor names in its lists and keeps on save).
    static constexpr bool isBuildingCode(int code) {
        return (code >= 100 && code <= 108) || (code >= 25 && code <= 29);
    }
    static constexpr bool isUnitCode(int code) {
        return (code >= 1 && code <= 15) || (code >= 40 && code <= 46);
    }
};

}  // namespace torvane
