#pragma once

#include "common/InterfaceLanguage.h"

#include <ostream>
#include <string>
#include <vector>

namespace torvane::cli {

// Runs torvane-cli for the arguments after the program name: picks the command by its first
// argument and answers help, --help and --version; a missing or unknown command is a usage
// error (exit 2). Names of codes and owners are in `language` (the system's, see main), or in
// the one "--lang zh|en" names anywhere on the line; other texts and JSON keys are English
// in both.
int runCommandLine(std::vector<std::string> args, std::ostream& out, std::ostream& err,
                   InterfaceLanguage language = InterfaceLanguage::Chinese);

}  // namespace torvane::cli
