#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::cli {

// Exit codes of torvane-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitRefused = 1;  // a file was refused or could not be read or written
inline constexpr int ExitUsage = 2;    // bad command, option, key or value

// One command of torvane-cli: gets the arguments after its name (UTF-8) and writes its
// report to out, problems to err. A command that fails writes nothing to any file.
class CliCommand {
public:
    virtual ~CliCommand() = default;
    virtual std::string_view name() const = 0;
    virtual std::string_view usage() const = 0;  // "map-info FILE [--json]"
    virtual int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const = 0;
};

}  // namespace torvane::cli
