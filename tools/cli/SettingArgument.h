#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace torvane::cli {

// What a set command accepts for one key.
struct SettingShape {
    bool isSwitch = false;       // on|off (also 1|0), stored as 1 or 0
    std::uint64_t maximum = 0;   // for numbers
    bool capsAbove = false;      // larger numbers are brought down to the maximum (with a note) instead of refused
};

struct SettingArgument {
    std::string key;
    std::uint32_t value = 0;
};

// Reads one "KEY=VALUE" argument of map-set or cfg-set. `shapeOf` gives the key's shape, or
// nothing for an unknown key; `listCommand` names the command that lists the keys. Every
// problem is reported on err, and the answer is then nothing.
std::optional<SettingArgument> parseSettingArgument(
    std::string_view argument, const std::function<std::optional<SettingShape>(std::string_view)>& shapeOf,
    std::string_view listCommand, std::ostream& err);

}  // namespace torvane::cli
