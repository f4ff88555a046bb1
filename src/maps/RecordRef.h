#pragma once

#include "maps/RecordScan.h"

#include <cstddef>

namespace torvane {

// A record of an open map: its kind and its place in its list (from 0).
struct RecordRef {
    RecordKind kind = RecordKind::Building;
    std::size_t index = 0;

    friend constexpr bool operator==(const RecordRef&, const RecordRef&) = default;
};

}  // namespace torvane
