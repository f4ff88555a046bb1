#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace torvane {

// How a thread that sleeps until its next deadline is woken early by another thread. The
// sleeper reads generation(), decides on its deadline, then waits with what it read: the wait
// returns at the deadline, or at once when notify() was called after that read (never lost
// in between), and now and then for no reason (the sleeper looks again). Waiting holds no lock
// and costs one system call. One implementation per OS: a futex on Linux, WaitOnAddress on
// Windows.
class WakeSignal {
public:
    using Clock = std::chrono::steady_clock;

    std::uint32_t generation() const { return generation_.load(std::memory_order_acquire); }
    // Without a deadline, sleeps until notified.
    void waitUntil(std::uint32_t seen, std::optional<Clock::time_point> deadline);
    void notify();

private:
    std::atomic<std::uint32_t> generation_{0};
};

}  // namespace torvane
