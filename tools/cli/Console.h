#pragma once

#include "common/InterfaceLanguage.h"

#include <string>
#include <vector>

namespace torvane::cli {

// The program's arguments as UTF-8 (on Windows taken from the wide command line), and a
// console that shows UTF-8 output. One implementation per system.
std::vector<std::string> utf8Arguments(int argc, char** argv);
void prepareUtf8Console();
// The system's interface language: the POSIX locale variables (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG); on Windows those when one is set, else the user's interface language.
InterfaceLanguage systemInterfaceLanguage();

}  // namespace torvane::cli
