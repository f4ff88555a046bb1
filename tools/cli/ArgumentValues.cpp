#include "ArgumentValues.h"

#include <limits>

namespace torvane::cli {

std::optional<KeyValue> splitKeyValue(std::string_view argument) {
    const std::size_t eq = argument.find('=');
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    return KeyValue{std::string(argument.substr(0, eq)), std::string(argument.substr(eq + 1))};
}

std::optional<std::uint64_t> parseWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        value = value > (Max - digit) / 10 ? Max : value * 10 + digit;
    }
    return value;
}

std::optional<bool> parseSwitch(std::string_view text) {
    if (text == "on" || text == "1") return true;
    if (text == "off" || text == "0") return false;
    return std::nullopt;
}

PlainArguments splitOptions(const std::vector<std::string>& args) {
    PlainArguments result;
    for (const std::string& a : args) {
        if (a == "--json")
            result.json = true;
        else if (a.starts_with("--") && result.unknownOption.empty())
            result.unknownOption = a;
        else
            result.plain.push_back(a);
    }
    return result;
}

}  // namespace torvane::cli
