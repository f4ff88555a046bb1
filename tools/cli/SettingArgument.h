#pragma once

#include "Answer.h"

#include <cstdint>
#include <functional>
#include <optional>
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
// nothing for an unknown key; `command` names the command whose help lists the keys. A
// problem throws a usage error; a cap is noted on the answer.
SettingArgument parseSettingArgument(std::string_view argument,
                                     const std::function<std::optional<SettingShape>(std::string_view)>& shapeOf,
                                     std::string_view command, Answer& answer);

}  // namespace torvane::cli
