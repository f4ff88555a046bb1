#pragma once

#include "common/TickSchedule.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace torvane {

class BackgroundTicks;
class Tick;

// The program's one wakeup for everything that ticks: the main window's locks and watch, the
// locator's reads, the key lock. It drives a TickSchedule from one single-shot Qt timer that
// is set for the next entry due, so entries that fall due together share one wakeup.
//
// Tests put it on a manual clock: it then never wakes by itself and the test moves the clock
// (advance, runNext), which runs what falls due as a wakeup would.
class TickScheduler {
public:
    using Duration = TickSchedule::Duration;

    TickScheduler();
    ~TickScheduler();
    TickScheduler(TickScheduler&&) noexcept;
    TickScheduler& operator=(TickScheduler&&) noexcept;

    // Runs callback every period until the returned tick is stopped or deleted; the tick
    // belongs to owner (deleted with it) and calls callback with owner's thread.
    Tick* every(Duration period, QObject* owner, std::function<void()> callback, const QString& name = {});
    // A stopped tick of that period whose run is work touching no widget, done on the worker
    // thread where there is one (Tick::setOffThreadWork); it belongs to owner.
    Tick* offThread(Duration period, QObject* owner, std::function<void()> work, const QString& name);
    // The same for work that says how long it has nothing to do (Tick::setPacedOffThreadWork).
    Tick* offThreadPaced(Duration period, QObject* owner, TickSchedule::PacedRun work, const QString& name);

    // Ticks given work to do off the GUI thread do it on a worker thread from now on (the
    // program, not its tests, asks for this before its windows are made).
    void useWorkerThread();

    // From now on the clock only moves when the test says so.
    void useManualClock();
    // Manual clock: moves it on by step, running what falls due on the way in order.
    void advance(Duration step);
    // Manual clock: moves it to the next entry due and runs everything due then; false when
    // nothing runs.
    bool runNext();

private:
    // The schedule and its wakeup, shared with the ticks: a tick that outlives the scheduler
    // (a window deleted after the program's context) finds it gone and does nothing.
    friend class Tick;
    struct Driver;
    static TickSchedule::Id add(Driver& driver, TickSchedule::PacedRun run);
    static void remove(Driver& driver, TickSchedule::Id id);
    static void start(Driver& driver, TickSchedule::Id id, Duration period);
    static void stop(Driver& driver, TickSchedule::Id id);
    static bool active(const Driver& driver, TickSchedule::Id id);
    // The worker thread's ticks, or null when there is no worker thread.
    static std::shared_ptr<BackgroundTicks> worker(const Driver& driver);

    // A stopped tick of that period and name, belonging to owner.
    Tick* stoppedTick(Duration period, QObject* owner, const QString& name);

    std::shared_ptr<Driver> driver_;
};

}  // namespace torvane
