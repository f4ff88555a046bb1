#pragma once

#include "gamelink/CoalescedWrites.h"
#include "gamelink/Platform.h"

#include <cstddef>
#include <span>

namespace torvane {

class TrainerGameLink;

// A tick's writes to sites the game never changes itself (its code), made only where the game
// does not hold their bytes already: the span the runs lie in is read in one go, and the runs
// that differ from it are written, in their order. A lock that keeps such sites in place so
// costs one read a tick instead of a write per site, and leaves the game's memory as the
// writes would. When the span is longer than kMaxSpan or cannot be read, every run is
// written. Returns whether every write made succeeded.
class ChangedRunWrites {
public:
    static constexpr std::size_t kMaxSpan = 16 * 1024;

    static bool write(TrainerGameLink& link, ProcessId pid, std::span<const CoalescedWrites::Run> runs);
};

}  // namespace torvane
