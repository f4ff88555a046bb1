#pragma once

#include "maps/MapCoordinates.h"
#include "maps/RecordEntry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace torvane {

// One unit of a map: its 20 file bytes plus the PresentFlag at index 20 (1 = kept, 0 =
// marked deleted; never written to the file). Every byte not named here is carried unchanged.
class UnitRecord : public RecordEntry<UnitRecord, 20, 224> {
public:
    static constexpr std::size_t CodeOffset = 4;
    static constexpr std::size_t OwnerOffset = 8;
    static constexpr std::size_t YPixelOffset = 12;  // 12-13, the editor's column "Y坐标"
    static constexpr std::size_t XPixelOffset = 16;  // 16-17, the editor's column "X坐标"

    UnitRecord() = default;  // all 21 bytes 0
    // fromFile(bytes): the first 20 bytes (missing bytes 0), present (RecordEntry).

    // What the editor's Add creates: tag 224, the code, owner 0, both positions tile 10
    // (bytes 80, 1), present.
    static UnitRecord makeNew(std::uint8_t code);

    std::uint8_t code() const { return bytes_[CodeOffset]; }
    void setCode(std::uint8_t code) { bytes_[CodeOffset] = code; }
    std::uint8_t owner() const { return bytes_[OwnerOffset]; }
    void setOwner(std::uint8_t owner) { bytes_[OwnerOffset] = owner; }

    std::uint16_t pixelX() const { return pixel(XPixelOffset); }
    std::uint16_t pixelY() const { return pixel(YPixelOffset); }
    int tileX() const { return PixelToTile(bytes_[XPixelOffset], bytes_[XPixelOffset + 1]); }
    int tileY() const { return PixelToTile(bytes_[YPixelOffset], bytes_[YPixelOffset + 1]); }
    // The editor's edit of a tile cell: stores TileToPixel(tile) in bytes 16-17 / 12-13.
    void setTileX(std::uint8_t tile);
    void setTileY(std::uint8_t tile);

    friend bool operator==(const UnitRecord&, const UnitRecord&) = default;

private:
    std::uint16_t pixel(std::size_t offset) const {
        return static_cast<std::uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
    }
};

}  // namespace torvane
