#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::cli {

struct KeyValue {
    std::string key;
    std::string value;
};

// "KEY=VALUE" split at the first '='; nothing when there is no '=' or the key is empty.
std::optional<KeyValue> splitKeyValue(std::string_view argument);

// A whole non-negative decimal number of digits only ("0", "900000"); digits beyond what 64
// bits hold give UINT64_MAX (so caps still apply). Signs, blanks, fractions: nothing.
std::optional<std::uint64_t> parseWholeNumber(std::string_view text);

// "on"/"off" (also "1"/"0").
std::optional<bool> parseSwitch(std::string_view text);

// The arguments that are not options, and whether "--json" was among them. Any other
// argument starting with "--" is returned in `unknownOption`.
struct PlainArguments {
    std::vector<std::string> plain;
    bool json = false;
    std::string unknownOption;
};
PlainArguments splitOptions(const std::vector<std::string>& args);

}  // namespace torvane::cli
