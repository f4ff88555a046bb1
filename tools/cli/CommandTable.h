#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace torvane::cli {

// Runs torvane-cli for the arguments after the program name: picks the command by its first
// argument and answers help, --help and --version; a missing or unknown command is a usage
// error (exit 2).
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace torvane::cli
