#include "common/BackgroundTicks.h"

#include "common/TimerResolution.h"

#include <optional>

namespace torvane {

BackgroundTicks::BackgroundTicks() = default;

BackgroundTicks::~BackgroundTicks() { shutDown(); }

void BackgroundTicks::shutDown() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify();
    if (thread_.joinable()) thread_.join();
}

BackgroundTicks::Id BackgroundTicks::add(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    return schedule_.add(std::move(work));
}

BackgroundTicks::Id BackgroundTicks::addPaced(TickSchedule::PacedRun work) {
    const std::lock_guard lock(mutex_);
    return schedule_.addPaced(std::move(work));
}

void BackgroundTicks::remove(Id id) {
    const std::lock_guard lock(mutex_);
    schedule_.remove(id);
}

void BackgroundTicks::start(Id id, Duration period) {
    {
        const std::lock_guard lock(mutex_);
        schedule_.start(id, period, Clock::now());
        if (!thread_.joinable() && !quit_) thread_ = std::thread([this] { run(); });
    }
    changed_.notify();
}

void BackgroundTicks::stop(Id id) {
    const std::lock_guard lock(mutex_);
    schedule_.stop(id);  // the thread finds out when it next wakes: nothing to wake it for
}

bool BackgroundTicks::active(Id id) const {
    const std::lock_guard lock(mutex_);
    return schedule_.active(id);
}

void BackgroundTicks::run() {
    std::unique_lock lock(mutex_);
    std::optional<TimerResolution> fine;  // held while work is due, so short periods keep their length
    while (!quit_) {
        const std::optional<Clock::time_point> next = schedule_.nextDue();
        if (!next) fine.reset();
        else if (!fine) fine.emplace();
        // Read under the lock: a start or the end made after it wakes the wait at once.
        const std::uint32_t seen = changed_.generation();
        lock.unlock();
        changed_.waitUntil(seen, next);
        lock.lock();
        if (!quit_) schedule_.runDue(Clock::now());  // nothing, when woken before anything is due
    }
}

}  // namespace torvane
