#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace torvane::durable {

// The per-system part of the safe save (DurableWritePosix.cpp / DurableWriteWindows.cpp).

enum class NewFileResult { Written, AlreadyExists, CannotCreate, WriteFailed };

// Creates `path`, which must not exist yet, writes the bytes and flushes them to the disk.
// On any failure after creating it, the file is removed again.
NewFileResult writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Makes a rename inside `folder` durable (POSIX: fsync of the folder; Windows: nothing to do).
void flushFolder(const std::filesystem::path& folder);

}  // namespace torvane::durable
