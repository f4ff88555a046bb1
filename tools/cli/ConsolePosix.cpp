#include "Console.h"

namespace torvane::cli {

std::vector<std::string> utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void prepareUtf8Console() {}

}  // namespace torvane::cli
