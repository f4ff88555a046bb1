#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace torvane {

// What a tool remembers of the file it opened or last saved: whether it was there, its length
// and a 64-bit hash of its bytes. Before a save the tool takes the fingerprint of the file as
// it is on disk now; when the two differ, another program (or another of our windows) has
// changed, shrunk, replaced or removed the file meanwhile. A file rewritten with the very same
// bytes counts as unchanged: nothing on disk would be lost by writing over it.
class FileFingerprint {
public:
    FileFingerprint() = default;  // no file

    static FileFingerprint of(std::span<const std::uint8_t> bytes);
    // The file as it is now; "no file" when it is missing or cannot be read. Reads it in
    // pieces, so a file that grew huge is not taken into memory.
    static FileFingerprint onDisk(const std::filesystem::path& path);

    bool present() const { return present_; }
    std::uintmax_t size() const { return size_; }

    friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;

private:
    bool present_ = false;
    std::uintmax_t size_ = 0;
    std::uint64_t hash_ = 0;
};

}  // namespace torvane
