#pragma once

#include "ProgramRun.h"
#include "TempFolder.h"

#include "CommandTable.h"

#include <sstream>
#include <string>
#include <vector>

namespace torvane::test {

struct CliRun {
    int exit;
    std::string out;
    std::string err;
};

// torvane-cli's commands run in this process (for the many argument cases).
inline CliRun cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int exit = cli::runCommandLine(args, out, err);
    return {exit, out.str(), err.str()};
}

// The built program itself.
inline ProgramRun cliProgram(const std::vector<std::string>& args, const TempFolder& folder) {
    return runProgram(TORVANE_CLI_PATH, args, folder);
}

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace torvane::test
