#include "gamelink/ChangedRunWrites.h"

#include "gamelink/TrainerGameLink.h"

#include <algorithm>
#include <cstdint>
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
    bool written = true;
    for (const CoalescedWrites::Run& run : runs) {
        const auto at = held.begin() + static_cast<std::ptrdiff_t>(held.empty() ? 0 : run.address - low);
        if (!held.empty() && std::equal(run.bytes.begin(), run.bytes.end(), at)) continue;
        if (!link.SetData(pid, run.address, run.bytes, run.bytes.size())) {
            written = false;
            held.clear();  // what the game holds now is not known: the rest is written
            continue;
        }
        // A later run over the same bytes is compared with what this one left there.
        if (!held.empty()) std::copy(run.bytes.begin(), run.bytes.end(), at);
    }
    return written;
}

}  // namespace torvane
