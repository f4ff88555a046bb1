/*
 * Compares the last four bytes, testing the length first so the iterator stays inside the image.
 */
#include "maps/MapEndMarker.h"

#include <algorithm>

namespace torvane {

bool MapEndMarker::endsWith(std::span<const std::uint8_t> image) {
    return image.size() >= Bytes.size() && std::equal(Bytes.begin(), Bytes.end(), image.end() - 4);
}

}  // namespace torvane
