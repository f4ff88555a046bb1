/*
 * Creates unit records and stores tile positions as pixel byte pairs.
 */
#include "maps/UnitRecord.h"

namespace torvane {

UnitRecord UnitRecord::makeNew(std::uint8_t code) {
    UnitRecord r = blank(code, CodeOffset);
    r.setTileX(10);
    r.setTileY(10);
    return r;
}

void UnitRecord::setTileX(std::uint8_t tile) {
    const PixelBytes p = TileToPixel(tile);
    // Low byte first, as pixel() reads it: tile 10 gives 80, 1, so 80 + 256 = 336.
    bytes_[XPixelOffset] = p.low;
    bytes_[XPixelOffset + 1] = p.high;
}

void UnitRecord::setTileY(std::uint8_t tile) {
    const PixelBytes p = TileToPixel(tile);
    bytes_[YPixelOffset] = p.low;
    bytes_[YPixelOffset + 1] = p.high;
}

}  // namespace torvane
