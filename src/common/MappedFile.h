#pragma once

#include "common/LoadResult.h"
#include "common/SizeLimits.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace torvane {

// A file's bytes mapped into memory, read only (MappedFilePosix.cpp / MappedFileWindows.cpp).
// The pages come from the system's file cache as they are read, so a large file costs only
// what is read of it, and nothing is copied: for the system's font files, which the program
// only reads and which are replaced whole, never rewritten in place. Not for the user's files:
// a mapped file that another program cuts short in place stops the process (SIGBUS) when the
// lost pages are read. Replacing a file by a new one (as the program's own saves do) leaves a
// mapping of the old one intact.
class MappedFile {
public:
    // Maps the whole file if its length is within `limits`; errors as WholeFile::read gives
    // them. Never throws.
    static LoadResult<MappedFile> open(const std::filesystem::path& path, SizeLimits limits);

    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    // The per-system part: map `size` bytes of the file (size > 0); unmap them.
    static const std::uint8_t* map(const std::filesystem::path& path, std::size_t size);
    static void unmap(const std::uint8_t* data, std::size_t size);

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace torvane
