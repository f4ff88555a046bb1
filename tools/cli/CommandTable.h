#pragma once

#include "CliCommand.h"

#include <ostream>
#include <string>
#include <vector>

namespace torvane::cli {

// Runs torvane-cli for the arguments after the program name: picks the command by its first
// argument; no command, "help" or an unknown one prints the usage.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace torvane::cli
