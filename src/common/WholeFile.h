#pragma once

#include "common/FileStatus.h"
#include "common/LoadResult.h"
#include "common/SizeLimits.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace torvane {

// Whole-file access of the file tools.
//
// Paths are std::filesystem::path; from Qt build them with
// std::filesystem::path(qstring.toStdU16String()) so non-ASCII names work on every system.
namespace WholeFile {

// Reads the whole file after checking its length against the limits. Errors: Unreadable
// (missing, not a regular file, no permission, read failure, not enough memory), TooSmall,
// TooLarge. Never throws.
LoadResult<std::vector<std::uint8_t>> read(const std::filesystem::path& path, SizeLimits limits);

// The checks of read() before it reads: the file exists, is a regular file, and its length
// (stored in `length`) is within the limits. Errors as read() gives them. Never throws.
FileStatus checkLength(const std::filesystem::path& path, SizeLimits limits, std::uintmax_t& length);

// Safe save: writes the bytes to a new temporary file in the same folder, flushes it to the
// disk, and renames it over `path` (which need not exist yet). So the save either happens
// whole or leaves the file as it was, byte for byte; the temporary file is removed when
// anything fails. A symbolic link is followed: the file it points at is replaced. A file
// marked read-only is refused (ReadOnly). The new file takes the old one's permissions.
// Never throws.
FileStatus writeSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace WholeFile

}  // namespace torvane
