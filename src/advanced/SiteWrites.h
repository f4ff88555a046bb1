#pragma once

#include "advanced/SiteWrite.h"

#include <span>

namespace torvane {

class GameLink;

// How a write into the game's code ended.
enum class WriteOutcome {
    Written,  // every site holds its new value
    NoGame,   // the game was not found: nothing was written
    Refused,  // a site could not be read or written: the game's bytes are put back as they were
};

// Writes the sites in order, all of them or none. Attaches first (FindGame) and reads every
// site before the first write; a site that cannot be read stops it before anything is
// written. When a write is refused, the sites written so far, the refused one included, get
// their earlier bytes back, last first, so a site written twice ends as it was before.
[[nodiscard]] WriteOutcome writeAllOrNothing(GameLink& link, std::span<const SiteWrite> writes);

}  // namespace torvane
