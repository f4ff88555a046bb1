/*
 * Sleeps in the kernel on the generation counter itself, through the futex system call. The kernel
 * sleeps only while the counter still equals `seen`, so a notify() between the sleeper's read and
 * its wait makes the wait return at once.
 */
#include "common/WakeSignal.h"

#include <climits>
#include <ctime>
#include <type_traits>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace torvane {

// The kernel reads the atomic as a plain 32-bit word.
static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
static_assert(std::is_same_v<WakeSignal::Clock, std::chrono::steady_clock>, "steady_clock is CLOCK_MONOTONIC");

void WakeSignal::waitUntil(std::uint32_t seen, std::optional<Clock::time_point> deadline) {
    auto* word = reinterpret_cast<std::uint32_t*>(&generation_);
    if (!deadline) {
        syscall(SYS_futex, word, FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
        return;
    }
    // An absolute CLOCK_MONOTONIC deadline (the clock of steady_clock), so a late wakeup of
    // the waiting thread does not lengthen the wait.
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline->time_since_epoch()).count();
    const timespec at{static_cast<time_t>(since / 1'000'000'000), static_cast<long>(since % 1'000'000'000)};
    // The bitset form takes an absolute time, where FUTEX_WAIT takes a relative one.
    syscall(SYS_futex, word, FUTEX_WAIT_BITSET_PRIVATE, seen, &at, nullptr, FUTEX_BITSET_MATCH_ANY);
}

void WakeSignal::notify() {
    // Counted up before the wake, or a woken thread could read the old value and sleep again.
    generation_.fetch_add(1, std::memory_order_release);
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&generation_), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

}  // namespace torvane
