#pragma once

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
