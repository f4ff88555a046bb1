#include "common/WakeSignal.h"

#include <windows.h>
#include <synchapi.h>

namespace torvane {

void WakeSignal::waitUntil(std::uint32_t seen, std::optional<Clock::time_point> deadline) {
    DWORD timeout = INFINITE;
    if (deadline) {
        const auto left = *deadline - Clock::now();
        if (left <= Clock::duration::zero()) return;
        // Whole milliseconds, rounded up: a wait that ended early only makes the sleeper look again.
        timeout = static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }
    auto* word = reinterpret_cast<volatile std::uint32_t*>(&generation_);
    WaitOnAddress(word, &seen, sizeof seen, timeout);
}

void WakeSignal::notify() {
    generation_.fetch_add(1, std::memory_order_release);
    WakeByAddressAll(reinterpret_cast<std::uint32_t*>(&generation_));
}

}  // namespace torvane
