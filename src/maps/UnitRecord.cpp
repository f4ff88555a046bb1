#include "maps/UnitRecord.h"

#include <algorithm>

namespace torvane {

UnitRecord UnitRecord::fromFile(std::span<const std::uint8_t> fileBytes) {
    UnitRecord r;
    std::copy_n(fileBytes.begin(), std::min(fileBytes.size(), Size), r.bytes_.begin());
    r.bytes_[PresentFlag] = 1;
    return r;
}

UnitRecord UnitRecord::makeNew(std::uint8_t code) {
    UnitRecord r;
    r.bytes_[0] = Tag;
    r.bytes_[CodeOffset] = code;
    r.setTileX(10);
    r.setTileY(10);
    r.bytes_[PresentFlag] = 1;
    return r;
}

void UnitRecord::setTileX(std::uint8_t tile) {
    const PixelBytes p = TileToPixel(tile);
    bytes_[XPixelOffset] = p.low;
    bytes_[XPixelOffset + 1] = p.high;
}

void UnitRecord::setTileY(std::uint8_t tile) {
    const PixelBytes p = TileToPixel(tile);
    bytes_[YPixelOffset] = p.low;
    bytes_[YPixelOffset + 1] = p.high;
}

}  // namespace torvane
