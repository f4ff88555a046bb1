/*
 * Moves a map between disk and one byte vector, and judges from the bytes whether they can be a
 * map. Loading passes on the read's status beside the image, so the caller has to look at it.
 */
#include "maps/EdtImage.h"

#include "common/WholeFile.h"
#include "maps/BuildingRecord.h"
#include "maps/MapEndMarker.h"
#include "maps/UnitRecord.h"

#include <algorithm>

namespace torvane {

LoadResult<EdtImage> EdtImage::load(const std::filesystem::path& path, SizeLimits limits) {
    LoadResult<std::vector<std::uint8_t>> read = WholeFile::read(path, limits);
    return {EdtImage(std::move(read.value)), std::move(read.status)};
}

FileStatus EdtImage::save(const std::filesystem::path& path) const { return WholeFile::writeSafely(path, bytes_); }

bool EdtImage::looksLikeMap(std::span<const std::uint8_t> image) {
    // Past this test image[376] exists. Without the marker, a whole record must fit after the
    // header: 452 bytes at least for a building.
    if (image.size() <= MapHeader::Size) return false;
    if (MapEndMarker::endsWith(image)) return true;
    const std::size_t left = image.size() - MapHeader::Size;
    const std::uint8_t first = image[MapHeader::Size];
    return (first == BuildingRecord::Tag && left >= BuildingRecord::Size) ||
           (first == UnitRecord::Tag && left >= UnitRecord::Size);
}

void EdtImage::setHeader(const MapHeader& header) {
    const auto head = header.bytes();
    std::copy_n(head.begin(), std::min(bytes_.size(), MapHeader::Size), bytes_.begin());
}

}  // namespace torvane
