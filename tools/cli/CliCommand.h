#pragma once

#include "Answer.h"
#include "ArgumentValues.h"
#include "CliError.h"

#include <string_view>

namespace torvane::cli {

// One command of torvane-cli. The command table parses the options the command takes
// (options()), answers --help with help(), and runs it; run() reports through the answer
// and throws a CliError to stop (nothing written unless the error says so).
class CliCommand {
public:
    virtual ~CliCommand() = default;
    virtual std::string_view name() const = 0;
    virtual std::string_view usage() const = 0;    // "map-info FILE [--json]"
    virtual std::string_view summary() const = 0;  // one line for the list of commands
    virtual std::string_view help() const = 0;     // what it does, its keys, what it writes
    virtual OptionSet options() const { return {}; }
    virtual int run(const CommandLine& line, Answer& answer) const = 0;
};

// The options of a command that writes a map or settings file.
inline OptionSet writingOptions(bool output = true) { return {true, output, {}, {}}; }

}  // namespace torvane::cli
