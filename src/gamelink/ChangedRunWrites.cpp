#include "gamelink/ChangedRunWrites.h"

#include "gamelink/TrainerGameLink.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace torvane {

bool ChangedRunWrites::write(TrainerGameLink& link, ProcessId pid, std::span<const CoalescedWrites::Run> runs) {
    if (runs.empty()) return true;
    std::uint64_t low = UINT64_MAX, high = 0;
    for (const CoalescedWrites::Run& run : runs) {
        low = std::min<std::uint64_t>(low, run.address);
        high = std::max<std::uint64_t>(high, std::uint64_t{run.address} + run.bytes.size());
    }
    std::vector<std::uint8_t> held;
    if (high - low <= kMaxSpan) {
        held.resize(static_cast<std::size_t>(high - low));
        if (!link.GetBytes(pid, static_cast<GameAddress>(low), held)) held.clear();
    }
    // What the game holds where a run goes; nothing once that is not known.
    const auto heldAt = [&](const CoalescedWrites::Run& run) {
        return held.empty() ? std::span<std::uint8_t>{}
                            : std::span(held).subspan(static_cast<std::size_t>(run.address - low), run.bytes.size());
    };
    bool written = true;
    for (const CoalescedWrites::Run& run : runs) {
        const std::span<std::uint8_t> there = heldAt(run);
        if (!there.empty() && std::ranges::equal(run.bytes, there)) continue;
        if (!link.SetData(pid, run.address, run.bytes, run.bytes.size())) {
            written = false;
            held.clear();  // what the game holds now is not known: the rest is written
            continue;
        }
        // A later run over the same bytes is compared with what this one left there.
        if (!there.empty()) std::ranges::copy(run.bytes, there.begin());
    }
    return written;
}

}  // namespace torvane
