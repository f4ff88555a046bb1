/*
 * Turns raw argument strings into typed values and a CommandLine. The small parsers return nothing
 * for text they do not accept and leave the message to their caller, while parseCommandLine throws
 * at the first argument it cannot place. It goes through the arguments once, trying the fixed
 * options first, then the command's switches, then its named options.
 */
#include "ArgumentValues.h"

#include "CliError.h"

#include <algorithm>
#include <limits>

namespace torvane::cli {

std::optional<KeyValue> splitKeyValue(std::string_view argument) {
    const std::size_t eq = argument.find('=');
    // "a=b=c" gives key "a" and value "b=c"; "a=" is accepted with an empty value, but "=5" is
    // not.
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
        // Compares before multiplying, so the sum cannot wrap. At 1844674407370955161 a further
        // digit 5 gives exactly Max, while a 6 sticks at Max. The loop still runs on, so a later
        // non-digit is rejected.
        value = value > (Max - digit) / 10 ? Max : value * 10 + digit;
    }
    return value;
}

std::optional<bool> parseSwitch(std::string_view text) {
    if (text == "on" || text == "1") return true;
    if (text == "off" || text == "0") return false;
    return std::nullopt;
}

std::optional<std::uint8_t> parseOwner(std::string_view text) {
    if (text == "player" || text == "0") return 0;
    if (text == "computer" || text == "1") return 1;
    if (text == "neutral" || text == "2") return 2;
    return std::nullopt;
}

CommandLine parseCommandLine(const std::vector<std::string>& args, const OptionSet& options) {
    CommandLine line;
    const auto once = [](bool& flag, const std::string& option) {
        if (flag) throw usageError(option + " is given twice");
        flag = true;
    };
    bool plainOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (plainOnly || a == "-" || !a.starts_with("-")) {
            line.words.push_back(a);
            continue;
        }
        if (a == "--") {
            plainOnly = true;
        } else if (a == "--json") {
            once(line.json, a);
        } else if (a == "--help" || a == "-h") {
            // Unlike the other options, help may be repeated without an error.
            line.help = true;
        } else if (a == "--dry-run" && options.dryRun) {
            once(line.dryRun, a);
        } else if ((a == "-o" || a == "--output") && options.output) {
            if (line.output) throw usageError("-o is given twice");
            // The next argument is taken whatever it looks like, so "-o -x" names the file "-x".
            // The increment below keeps the loop from reading it again.
            if (i + 1 >= args.size() || args[i + 1].empty()) throw usageError(a + " needs a file name after it");
            line.output = args[++i];
        } else if (a.starts_with("--") &&
                   std::find(options.flags.begin(), options.flags.end(), std::string_view(a).substr(2)) != options.flags.end()) {
            // The whole argument had to match, so a switch written with "=VALUE" falls through to
            // the named options instead.
            if (line.has(a.substr(2))) throw usageError(a + " is given twice");
            line.flags.push_back(a.substr(2));
        } else {
            // --NAME VALUE or --NAME=VALUE, for the options the command names.
            const std::size_t eq = a.find('=');
            // For "--speed=3" eq is 7, so 5 characters from index 2 give "speed". A lone "-" was
            // already taken as a word, so there are at least two characters and substr(2) cannot
            // throw.
            const std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const bool known = a.starts_with("--") &&
                               std::find(options.named.begin(), options.named.end(), name) != options.named.end();
            if (!known) throw usageError("unknown option \"" + a + "\"");
            if (line.named.contains(name)) throw usageError("--" + name + " is given twice");
            if (eq != std::string::npos) {
                line.named[name] = a.substr(eq + 1);
            } else {
                // Only a missing argument is an error here; an empty value is stored, unlike an
                // empty file name after -o.
                if (i + 1 >= args.size()) throw usageError("--" + name + " needs a value after it");
                line.named[name] = args[++i];
            }
        }
    }
    return line;
}

bool asksForJson(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--") return false;
        if (a == "--json") return true;
    }
    return false;
}

}  // namespace torvane::cli
