#include "common/TickSchedule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace torvane {
namespace {

using namespace std::chrono_literals;
using Time = TickSchedule::Clock::time_point;

const Time t0{};

// A schedule whose entries note their names as they run, and a clock that goes from one
// wakeup to the next as a driver would.
struct Runs {
    TickSchedule schedule;
    std::vector<std::string> order;
    std::vector<Time> wakeups;

    TickSchedule::Id add(const std::string& name) {
        return schedule.add([this, name] { order.push_back(name); });
    }
    // Wakes up at every due time until the end; returns how many entries ran.
    int runUntil(Time end) {
        int ran = 0;
        while (const auto next = schedule.nextDue()) {
            if (*next > end) break;
            wakeups.push_back(*next);
            ran += schedule.runDue(*next);
        }
        return ran;
    }
};

// Entries that fall due together share a wakeup, in the order they were started; different
// periods started together meet where their periods do.
TEST(TickSchedule, EntriesDueTogetherShareOneWakeup) {
    Runs r;
    const auto watch = r.add("watch");
    std::vector<TickSchedule::Id> locks;
    for (int i = 0; i < 25; ++i) locks.push_back(r.add("lock" + std::to_string(i)));
    r.schedule.start(watch, 500ms, t0);
    for (const auto id : locks) r.schedule.start(id, 200ms, t0);

    EXPECT_EQ(r.runUntil(t0 + 1000ms), 25 * 5 + 2);
    // 200, 400, 500, 600, 800, 1000: six wakeups a second, not 127.
    EXPECT_EQ(r.wakeups, (std::vector<Time>{t0 + 200ms, t0 + 400ms, t0 + 500ms, t0 + 600ms, t0 + 800ms, t0 + 1000ms}));
    // The last wakeup: the watch, started first, then the locks in their order.
    const std::vector<std::string> last(r.order.end() - 26, r.order.end());
    EXPECT_EQ(last.front(), "watch");
    for (int i = 0; i < 25; ++i) EXPECT_EQ(last[static_cast<std::size_t>(i) + 1], "lock" + std::to_string(i));
}

TEST(TickSchedule, FirstRunAndStep) {
    struct Case {
        const char* name;
        TickSchedule::Duration secondPeriod;
        Time secondStart;
        Time secondFirstRun;
    };
    const Case cases[] = {
        // Started later with the same period: joins the running one's step.
        {"same period joins the step", 10ms, t0 + 3ms, t0 + 10ms},
        {"started on a shared due time", 10ms, t0 + 10ms, t0 + 20ms},
        // Another period runs on its own multiples of the same origin, not a period after its
        // start: the watch started by a lock's run still meets the locks every second.
        {"other period", 15ms, t0 + 3ms, t0 + 15ms},
        {"500 ms started at a 200 ms run", 500ms, t0 + 200ms, t0 + 500ms},
        {"a period that divides the first", 5ms, t0 + 17ms, t0 + 20ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runs r;
        const auto first = r.add("first");
        const auto second = r.add("second");
        r.schedule.start(first, 10ms, t0);
        if (c.secondStart >= t0 + 10ms) r.runUntil(c.secondStart);
        r.schedule.start(second, c.secondPeriod, c.secondStart);
        r.order.clear();
        while (r.order.empty() || r.order.back() != "second") r.runUntil(*r.schedule.nextDue());
        EXPECT_EQ(r.wakeups.back(), c.secondFirstRun);
        EXPECT_EQ(r.schedule.period(second), c.secondPeriod);
    }
}

// A wakeup that comes late runs each entry once and keeps its step: missed periods are not
// made up for in a burst.
TEST(TickSchedule, LateWakeupRunsOnceAndKeepsTheStep) {
    Runs r;
    const auto id = r.add("tick");
    r.schedule.start(id, 10ms, t0);
    EXPECT_EQ(r.schedule.runDue(t0 + 47ms), 1);
    EXPECT_EQ(r.schedule.runDue(t0 + 47ms), 0);
    EXPECT_EQ(r.schedule.nextDue(), t0 + 50ms);
}

// What a run does to the schedule counts at once, within the same wakeup: an entry it
// stops or removes does not run, one it starts comes a period later, and an entry may remove
// itself while it runs.
TEST(TickSchedule, RunsChangeTheScheduleAtOnce) {
    TickSchedule s;
    std::vector<std::string> order;
    TickSchedule::Id stopped = 0, removed = 0, started = 0, self = 0;
    const auto first = s.add([&] {
        order.push_back("first");
        s.stop(stopped);
        s.remove(removed);
        if (!s.active(started)) s.start(started, 10ms, t0 + 10ms);
    });
    self = s.add([&] {
        order.push_back("self");
        s.remove(self);
    });
    stopped = s.add([&] { order.push_back("stopped"); });
    removed = s.add([&] { order.push_back("removed"); });
    started = s.add([&] { order.push_back("started"); });
    for (const auto id : {first, self, stopped, removed}) s.start(id, 10ms, t0);

    EXPECT_EQ(s.runDue(t0 + 10ms), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "self"}));
    EXPECT_FALSE(s.active(self));
    EXPECT_FALSE(s.active(stopped));
    EXPECT_TRUE(s.active(started));
    order.clear();
    EXPECT_EQ(s.runDue(t0 + 20ms), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "started"}));
    s.stop(first);
    s.stop(started);
    EXPECT_EQ(s.nextDue(), std::nullopt);
}


// A paced entry says at each run how long it has nothing to do: its runs within that while are
// not made, and the next comes on its grid, measured from the wakeup it ran in.
TEST(TickSchedule, PacedEntrySkipsTheRunsOfItsIdleWhile) {
    struct Case {
        const char* name;
        std::vector<TickSchedule::Duration> idles;  // said by its runs in turn; then nothing
        std::vector<Time> runs;
    };
    const Case cases[] = {
        {"nothing to say: every period", {0ms, 0ms}, {t0 + 10ms, t0 + 20ms, t0 + 30ms}},
        {"less than a period", {7ms}, {t0 + 10ms, t0 + 20ms}},
        {"ending between grid points: the next one", {35ms}, {t0 + 10ms, t0 + 50ms, t0 + 60ms}},
        {"ending on a grid point: that one", {30ms}, {t0 + 10ms, t0 + 40ms}},
        {"below zero", {-5ms}, {t0 + 10ms, t0 + 20ms}},
        {"again and again", {20ms, 20ms, 0ms}, {t0 + 10ms, t0 + 30ms, t0 + 50ms, t0 + 60ms}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runs r;
        std::vector<Time> runs;
        std::size_t said = 0;
        const auto id = r.schedule.addPaced([&]() -> TickSchedule::Clock::duration {
            runs.push_back(r.wakeups.back());
            return said < c.idles.size() ? c.idles[said++] : 0ms;
        });
        r.schedule.start(id, 10ms, t0);
        r.runUntil(c.runs.back());
        EXPECT_EQ(runs, c.runs);
    }

    // A late wakeup: the while counts from it.
    TickSchedule s;
    const auto late = s.addPaced([] { return TickSchedule::Clock::duration{20ms}; });
    s.start(late, 10ms, t0);
    EXPECT_EQ(s.runDue(t0 + 47ms), 1);
    EXPECT_EQ(s.nextDue(), t0 + 70ms);
}

// Starting a paced entry afresh puts aside what it said, also when its own run starts it.
TEST(TickSchedule, AStartPutsAsideAPacedEntrysIdleWhile) {
    TickSchedule s;
    bool restart = false;
    TickSchedule::Id id = 0;
    id = s.addPaced([&] {
        if (restart) s.start(id, 10ms, t0 + 20ms);
        return TickSchedule::Clock::duration{1s};
    });
    s.start(id, 10ms, t0);
    EXPECT_EQ(s.runDue(t0 + 10ms), 1);
    EXPECT_EQ(s.nextDue(), t0 + 1010ms);
    s.start(id, 10ms, t0 + 15ms);
    EXPECT_EQ(s.nextDue(), t0 + 20ms);

    restart = true;
    EXPECT_EQ(s.runDue(t0 + 20ms), 1);
    EXPECT_EQ(s.nextDue(), t0 + 30ms);  // as the start made in the run says
}

}  // namespace
}  // namespace torvane
