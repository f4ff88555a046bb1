/*
 * Decides from the environment, read afresh on each call, whether a test may skip; allowSkip
 * builds on skipAllowed and adds the log line, while cannotRun only words the failure.
 */
#include "AllowedSkip.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace torvane::test {

bool skipAllowed(const std::string& kind) {
    const char* allowed = std::getenv("TORVANE_ALLOW_SKIP");
    if (!allowed) return false;
    std::istringstream kinds(allowed);
    std::string item;
    // Items are compared whole and untrimmed: "display, root" allows display but not root.
    while (std::getline(kinds, item, ','))
        if (item == kind) return true;
    return false;
}

bool allowSkip(const std::string& kind, const std::string& test, const std::string& reason) {
    if (!skipAllowed(kind)) return false;
    if (const char* log = std::getenv("TORVANE_SKIP_LOG"); log && *log) {
        std::ofstream out(log, std::ios::app);
        out << test << " (" << kind << "): " << reason << '\n';
    }
    return true;
}

std::string cannotRun(const std::string& kind, const std::string& reason) {
    return "cannot run: " + reason + " (TORVANE_ALLOW_SKIP=" + kind + " turns this into a listed skip)";
}

}  // namespace torvane::test
