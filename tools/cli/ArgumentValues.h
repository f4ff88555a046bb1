#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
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

// An owner: "player", "computer", "neutral" or 0, 1, 2.
std::optional<std::uint8_t> parseOwner(std::string_view text);

// Which options a command takes besides --json and --help.
struct OptionSet {
    bool dryRun = false;                  // --dry-run
    bool output = false;                  // -o OUT (also --output OUT)
    std::vector<std::string_view> named;  // --NAME VALUE (also --NAME=VALUE)
    std::vector<std::string_view> flags;  // --NAME alone (a switch)
};

// A command's arguments: the plain words in order, and the options.
struct CommandLine {
    std::vector<std::string> words;
    bool json = false;
    bool help = false;
    bool dryRun = false;
    std::optional<std::string> output;
    std::map<std::string, std::string, std::less<>> named;
    std::vector<std::string> flags;  // the switches given, without "--"

    bool has(std::string_view flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }
};

// Splits a command's arguments. "--" ends the options (a file named "-x" follows it). An
// option the command does not take, a missing value or an option given twice throws a
// usage error (CliError).
CommandLine parseCommandLine(const std::vector<std::string>& args, const OptionSet& options);

// Whether "--json" stands among the arguments before any "--" (so even a command line that
// cannot be parsed is answered in JSON).
bool asksForJson(const std::vector<std::string>& args);

}  // namespace torvane::cli
