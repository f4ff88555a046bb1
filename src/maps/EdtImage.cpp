#include "maps/EdtImage.h"

#include "common/WholeFile.h"

#include <algorithm>

namespace torvane {

LoadResult<EdtImage> EdtImage::load(const std::filesystem::path& path, SizeLimits limits) {
    LoadResult<std::vector<std::uint8_t>> read = WholeFile::read(path, limits);
    return {EdtImage(std::move(read.value)), std::move(read.status)};
}

FileStatus EdtImage::save(const std::filesystem::path& path) const { return WholeFile::writeSafely(path, bytes_); }

void EdtImage::setHeader(const MapHeader& header) {
    const auto head = header.bytes();
    std::copy_n(head.begin(), std::min(bytes_.size(), MapHeader::Size), bytes_.begin());
}

}  // namespace torvane
