#pragma once

#include "gamelink/GameEdition.h"

#include <cstdint>
#include <optional>

namespace torvane {

class GameLink;

// Where the game's view stands on the map.
struct CameraPosition {
    std::int16_t x;
    std::int16_t y;

    friend bool operator==(const CameraPosition&, const CameraPosition&) = default;
};

// The locator's read: FindGame, then CameraX and CameraY of the edition, 16 bits each, as
// signed numbers. Nothing when no game is found or CameraX cannot be read; a CameraY that
// cannot be read alone counts as 0.
std::optional<CameraPosition> readCamera(GameLink& link, GameEdition edition);

}  // namespace torvane
