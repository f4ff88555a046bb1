/*
 * Passes the arguments through unchanged, leaves the console alone and falls back to Chinese when
 * the environment names no language.
 */
#include "Console.h"

#include <cstdlib>

namespace torvane::cli {

std::vector<std::string> utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void prepareUtf8Console() {}

InterfaceLanguage systemInterfaceLanguage() { return languageFromEnvironment(std::getenv).value_or(InterfaceLanguage::Chinese); }

}  // namespace torvane::cli
