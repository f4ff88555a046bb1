#include "locator/CameraReading.h"

#include "gamelink/GameLink.h"
#include "gamelink/ByteConversion.h"
#include "gamelink/MemoryMap.h"

#include <array>

namespace torvane {

std::optional<CameraPosition> readCamera(GameLink& link, GameEdition edition) {
    if (!link.FindGame()) return std::nullopt;
    const int width = AccessWidth::LocatorRead;
    const GameAddress xAt = *MemoryMap::address(GameVariable::CameraX, edition);
    const GameAddress yAt = *MemoryMap::address(GameVariable::CameraY, edition);
    // The two lie a few bytes apart: one read of the bytes from X to the end of Y costs the
    // game link one call instead of two, a hundred times a second. Should that span not be
    // readable as a whole, each is read alone.
    if (yAt > xAt && yAt - xAt <= 8) {
        std::array<std::uint8_t, 8 + AccessWidth::LocatorRead> bytes{};
        const std::size_t span = yAt - xAt + static_cast<std::size_t>(width);
        if (link.readBytes(xAt, std::span(bytes.data(), span)))
            return CameraPosition{static_cast<std::int16_t>(fromLittleEndian(bytes.data(), width)),
                                  static_cast<std::int16_t>(fromLittleEndian(bytes.data() + (yAt - xAt), width))};
    }
    const auto x = link.read(xAt, width);
    const auto y = link.read(yAt, width);
    if (!x) return std::nullopt;
    return CameraPosition{static_cast<std::int16_t>(*x), static_cast<std::int16_t>(y.value_or(0))};
}

}  // namespace torvane
