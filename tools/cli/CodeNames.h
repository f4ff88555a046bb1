#pragma once

#include "common/InterfaceLanguage.h"

#include <string_view>

namespace torvane::cli {

// The names the answers give to building, turret and unit codes and to owners, in the
// language of the run: the map editor's Chinese names, or their English from the program's
// translation (built into torvane-cli as a table). Chinese until use() says otherwise; the
// command line chooses once, before any command runs.
class CodeNames {
public:
    static void use(InterfaceLanguage language);
    static InterfaceLanguage language();

    static std::string_view name(int code);        // UnitNameTable::name in the run's language
    static std::string_view ownerName(int owner);  // 0 player, 1 computer, 2 neutral
    // The English of a text of the core, or the text itself when it has none.
    static std::string_view english(std::string_view chinese);
};

}  // namespace torvane::cli
