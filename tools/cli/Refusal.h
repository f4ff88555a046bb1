#pragma once

#include "common/FileStatus.h"
#include "common/SizeLimits.h"

#include <filesystem>
#include <ostream>
#include <string_view>

namespace torvane::cli {

// "torvane-cli: FILE: file too small (379 bytes; map-rebuild needs at least 380)" on err;
// commands that write add that nothing was written.
void reportFileProblem(std::ostream& err, std::string_view command, const std::filesystem::path& path,
                       const FileStatus& status, SizeLimits limits, bool writes);

// "torvane-cli: <text>" on err.
void reportProblem(std::ostream& err, std::string_view text);

}  // namespace torvane::cli
