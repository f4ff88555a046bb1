#pragma once

#include "gamelink/Platform.h"

#include <cstdint>

namespace torvane {

// One write into the game's code: the low-order `width` bytes of `value` at `address`.
struct SiteWrite {
    GameAddress address;
    int width;
    std::int32_t value;

    friend bool operator==(const SiteWrite&, const SiteWrite&) = default;
};

}  // namespace torvane
