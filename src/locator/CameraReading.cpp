#include "locator/CameraReading.h"

#include "gamelink/GameLink.h"
#include "gamelink/MemoryMap.h"

namespace torvane {

std::optional<CameraPosition> readCamera(GameLink& link, GameEdition edition) {
    if (!link.FindGame()) return std::nullopt;
    const int width = AccessWidth::LocatorRead;
    const auto x = link.read(*MemoryMap::address(GameVariable::CameraX, edition), width);
    const auto y = link.read(*MemoryMap::address(GameVariable::CameraY, edition), width);
    if (!x) return std::nullopt;
    return CameraPosition{static_cast<std::int16_t>(*x), static_cast<std::int16_t>(y.value_or(0))};
}

}  // namespace torvane
