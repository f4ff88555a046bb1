#pragma once

#include "common/FileStatus.h"
#include "common/LoadResult.h"
#include "common/SizeLimits.h"
#include "maps/MapHeader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace torvane {

// A map file (.edt / .net) held whole in memory: index 0 is the file's first byte, the
// length is the file's length. Each window owns its own image.
class EdtImage {
public:
    EdtImage() = default;
    explicit EdtImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Reads the whole file if its length is within `limits` (MapFileLimits). Never throws.
    static LoadResult<EdtImage> load(const std::filesystem::path& path, SizeLimits limits);
    // Safe save of the whole image (WholeFile::writeSafely): the file is replaced whole or not at all.
    FileStatus save(const std::filesystem::path& path) const;

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::span<std::uint8_t> mutableBytes() { return bytes_; }
    // Hands the bytes over (to reuse their room) and leaves the image empty.
    std::vector<std::uint8_t> takeBytes() { return std::move(bytes_); }

    // Whether the image can be a map at all: a header and more, and either a record starts
    // right after the header or the image ends with MapEndMarker (every map the game and the
    // building and unit editor write has both). Anything else is plainly another kind of file.
    bool looksLikeMap() const { return looksLikeMap(bytes_); }
    static bool looksLikeMap(std::span<const std::uint8_t> image);

    // The first 376 bytes (0 where the image is shorter), and writing them back (only as far as
    // the image reaches; the length never changes).
    MapHeader header() const { return MapHeader(bytes_); }
    void setHeader(const MapHeader& header);

    friend bool operator==(const EdtImage&, const EdtImage&) = default;

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace torvane
