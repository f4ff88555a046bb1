#include "common/BackgroundTicks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace torvane {
namespace {

using namespace std::chrono_literals;

// Waits (up to a generous deadline, never as a measure of speed) until the condition holds.
template <class F>
bool eventually(F condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The work runs again and again on a thread of its own; once stop or remove returns it is not
// running and does not run again, so what it uses may go.
TEST(BackgroundTicks, WorkRunsOnItsOwnThreadUntilStopReturns) {
    BackgroundTicks ticks;
    std::atomic<int> runs{0};
    std::atomic<bool> inside{false};
    std::atomic<bool> elsewhere{true};
    const auto caller = std::this_thread::get_id();
    const auto work = [&] {
        inside = true;
        if (std::this_thread::get_id() == caller) elsewhere = false;
        std::this_thread::sleep_for(2ms);  // long enough for stop to come while it runs
        ++runs;
        inside = false;
    };
    const auto first = ticks.add(work);
    const auto second = ticks.add(work);
    EXPECT_FALSE(ticks.active(first));
    ticks.start(first, 5ms);
    ticks.start(second, 5ms);
    EXPECT_TRUE(ticks.active(first));
    ASSERT_TRUE(eventually([&] { return runs >= 6; }));
    EXPECT_TRUE(elsewhere);

    ASSERT_TRUE(eventually([&] { return inside.load(); }));
    ticks.stop(first);
    ticks.remove(second);
    EXPECT_FALSE(inside);
    EXPECT_FALSE(ticks.active(first));
    const int stopped = runs;
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(runs, stopped);

    // Started again, it runs again; shut down (as the program's context ends before the
    // windows whose work it does), nothing runs any more, whatever is started.
    ticks.start(first, 5ms);
    EXPECT_TRUE(eventually([&] { return runs > stopped; }));
    ticks.shutDown();
    EXPECT_FALSE(inside);
    const int shut = runs;
    ticks.start(first, 5ms);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(runs, shut);
}

// The thread sleeps until the next work is due, or without end when none is: a start that
// falls due sooner wakes it, and so does the shut-down.
TEST(BackgroundTicks, AStartOrTheEndWakesTheSleepingThread) {
    BackgroundTicks ticks;
    std::atomic<int> runs{0};
    const auto slow = ticks.add([] {});
    const auto fast = ticks.add([&] { ++runs; });
    ticks.start(slow, std::chrono::hours(1));
    std::this_thread::sleep_for(20ms);  // asleep until the hour is up
    ticks.start(fast, 5ms);
    EXPECT_TRUE(eventually([&] { return runs >= 2; }));
    ticks.stop(slow);
    ticks.stop(fast);
    std::this_thread::sleep_for(20ms);  // asleep with nothing due
    ticks.shutDown();                   // returns once the thread woke and ended
}

}  // namespace
}  // namespace torvane
