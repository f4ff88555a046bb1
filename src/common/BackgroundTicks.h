#pragma once

#include "common/TickSchedule.h"
#include "common/WakeSignal.h"

#include <functional>
#include <mutex>
#include <thread>

namespace torvane {

// Work that runs again and again without touching a widget (the main window's watch, box sync
// and locks, the locator's reads, the key lock) done on a thread of its own: it wakes only for
// that work, not the whole program's event loop, which costs many times more per wakeup. Its entries keep one grid as a TickSchedule's do, so work
// of one period shares a wakeup.
//
// Work runs with the schedule's lock held, one entry after another: stop and remove wait for
// a run of the entry under way to end, so once they return the work is not running and will
// not run again, and whatever it uses may go. Work must not call back into this object.
class BackgroundTicks {
public:
    using Clock = TickSchedule::Clock;
    using Duration = TickSchedule::Duration;
    using Id = TickSchedule::Id;

    BackgroundTicks();
    ~BackgroundTicks();  // shuts down

    // Ends the thread, work under way first; from then on nothing runs, whatever is started.
    void shutDown();
    BackgroundTicks(const BackgroundTicks&) = delete;
    BackgroundTicks& operator=(const BackgroundTicks&) = delete;

    // A stopped entry that does work once started.
    Id add(std::function<void()> work);
    // The same for work that says how long it has nothing to do (TickSchedule::PacedRun).
    Id addPaced(TickSchedule::PacedRun work);
    void remove(Id id);
    // Does the work every period on the thread, from the next point of its grid on.
    void start(Id id, Duration period);
    void stop(Id id);
    bool active(Id id) const;

private:
    void run();

    mutable std::mutex mutex_;  // held while work runs, not while the thread sleeps
    WakeSignal changed_;        // a start, or the end
    TickSchedule schedule_;
    bool quit_ = false;
    std::thread thread_;  // started with the first start, so a program that never needs it has none
};

}  // namespace torvane
