#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace torvane {

// Everything of the program that runs again and again (the locks, the fast reads, the watch)
// as entries of one schedule, so that one wakeup runs whatever falls due together.
//
// An entry runs every period on a grid shared by all entries: the multiples of its period from
// the moment the first entry was ever started. Its first run comes within one period of its
// start (a full period for the very first entry), and late runs are not made up for: an entry
// that missed periods runs once and then keeps its step. So entries of one period share their
// wakeups however they were started, and so do entries whose periods meet (a 500 ms entry
// meets the 200 ms ones every second, a 10 ms one all of them). Entries due at the same moment
// run in the order they were started. The schedule has no clock of its own: its owner says
// what time it is.
class TickSchedule {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::milliseconds;
    using Id = std::uint64_t;
    // Work that says, each time it runs, how long it has nothing to do: its runs that would
    // fall within that while are not made, and the next comes on its grid once the while is
    // over. Zero or less: the next period, as for any entry. The while is measured from the
    // time of the wakeup the run belongs to.
    using PacedRun = std::function<Clock::duration()>;

    // A stopped entry that runs the callback once started.
    Id add(std::function<void()> run);
    Id addPaced(PacedRun run);
    // Forgets the entry; safe from inside a run, its own included.
    void remove(Id id);

    // Runs the entry every period, from the next point of its grid on (a running entry starts
    // afresh). A period below 1 ms is taken as 1 ms.
    void start(Id id, Duration period, Clock::time_point now);
    void stop(Id id);
    bool active(Id id) const;
    Duration period(Id id) const;

    // When the next run falls due; nothing while no entry runs.
    std::optional<Clock::time_point> nextDue() const;
    // Runs every entry due at now (entries started, stopped or removed by a run are taken
    // into account at once, and a start puts aside what a paced entry said) and returns how
    // many ran.
    int runDue(Clock::time_point now);

private:
    struct Entry {
        Id id;
        std::function<void()> run;  // the one or the other
        PacedRun paced;
        Duration period{1};
        Clock::time_point due{};
        std::uint64_t startOrder = 0;
        bool active = false;
        bool removed = false;
    };
    // An entry due in a wakeup, in the order of the runs.
    struct Due {
        Clock::time_point due;
        std::uint64_t startOrder;
        Id id;
    };
    Entry* find(Id id);
    const Entry* find(Id id) const;

    std::vector<std::unique_ptr<Entry>> entries_;  // in place while they run
    Id nextId_ = 1;
    std::uint64_t starts_ = 0;
    int running_ = 0;  // runs under way: removed entries are erased once none is
    std::optional<Clock::time_point> epoch_;  // the grid's origin: the first start
    // The list of a wakeup's due entries, kept for the next so that a wakeup allocates nothing;
    // a run from within a run (a nested event loop) makes its own.
    std::vector<Due> due_;
};

}  // namespace torvane
