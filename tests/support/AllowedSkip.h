#pragma once

#include <string>

namespace torvane::test {

// A test that cannot run here fails the run, unless the run allows skips of its kind:
// TORVANE_ALLOW_SKIP holds a comma-separated list of kinds ("display,root"), as a developer
// sets it on a machine without an X display or without root. An allowed skip is appended, one
// line, to the file TORVANE_SKIP_LOG names (when it is set), so the run can list every skip
// at its end.
//
// Kinds: "display" (no X display for the stand-in game), "root" (acting as other users needs
// root).
bool skipAllowed(const std::string& kind);

// Whether the skip is allowed; an allowed one is recorded with the test's name and reason.
bool allowSkip(const std::string& kind, const std::string& test, const std::string& reason);

// The failure said when the skip is not allowed: the reason and how to allow it.
std::string cannotRun(const std::string& kind, const std::string& reason);

}  // namespace torvane::test
