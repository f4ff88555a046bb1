#pragma once

#include <string>

namespace torvane::test {

// A program's path as Windows takes it. The build records paths as the build machine sees
// them; under Wine a cross build gives a Unix path, which Wine itself turns into a DOS one.
std::wstring programPath(const std::string& path);

// One argument of a command line, quoted so that the program reads it back as it is.
std::wstring quoted(const std::wstring& argument);

}  // namespace torvane::test
