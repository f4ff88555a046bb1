#include "ui/TickScheduler.h"

#include "ui/Tick.h"

#include "common/BackgroundTicks.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace torvane {

struct TickScheduler::Driver : std::enable_shared_from_this<TickScheduler::Driver> {
    using Clock = TickSchedule::Clock;

    Driver() {
        wakeup.setSingleShot(true);
        wakeup.setTimerType(Qt::PreciseTimer);  // the 10 ms ticks keep their period
        QObject::connect(&wakeup, &QTimer::timeout, [this] {
            const auto keep = shared_from_this();  // a run may end the program's context
            // What the run starts keeps step with what ran: its time is the time it was due.
            running = true;
            runTime = std::min(armedFor, Clock::now());
            schedule.runDue(Clock::now());
            running = false;
            arm();
        });
    }

    Clock::time_point now() const { return manual ? manualNow : running ? runTime : Clock::now(); }

    // The one timer is set for the next entry due; with the clock in the test's hands it stays off.
    void arm() {
        if (running) return;  // set once the run is over
        const std::optional<Clock::time_point> next = schedule.nextDue();
        if (manual || !next) {
            wakeup.stop();
            return;
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
        const int ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
        // Unchanged: a timer started again would be set anew for nothing.
        if (wakeup.isActive() && armedFor == *next) return;
        armedFor = *next;
        wakeup.start(ms);
    }

    TickSchedule schedule;
    QTimer wakeup;
    Clock::time_point armedFor{};
    bool running = false;
    Clock::time_point runTime{};
    bool manual = false;
    std::shared_ptr<BackgroundTicks> worker;
    Clock::time_point manualNow{};
};

TickScheduler::TickScheduler() : driver_(std::make_shared<Driver>()) {}
TickScheduler::~TickScheduler() {
    // Windows may outlive the program's context, and what their work uses with them: the
    // worker thread ends with the scheduler, as the ticks' wakeups do.
    if (driver_ && driver_->worker) driver_->worker->shutDown();
}
TickScheduler::TickScheduler(TickScheduler&&) noexcept = default;
TickScheduler& TickScheduler::operator=(TickScheduler&&) noexcept = default;

Tick* TickScheduler::stoppedTick(Duration period, QObject* owner, const QString& name) {
    auto* tick = new Tick(*this, owner);
    tick->setObjectName(name);
    tick->setInterval(static_cast<int>(period.count()));
    return tick;
}

Tick* TickScheduler::every(Duration period, QObject* owner, std::function<void()> callback, const QString& name) {
    Tick* tick = stoppedTick(period, owner, name);
    QObject::connect(tick, &Tick::timeout, tick, std::move(callback));
    tick->start();
    return tick;
}

Tick* TickScheduler::offThread(Duration period, QObject* owner, std::function<void()> work, const QString& name) {
    Tick* tick = stoppedTick(period, owner, name);
    tick->setOffThreadWork(std::move(work));
    return tick;
}

Tick* TickScheduler::offThreadPaced(Duration period, QObject* owner, TickSchedule::PacedRun work, const QString& name) {
    Tick* tick = stoppedTick(period, owner, name);
    tick->setPacedOffThreadWork(std::move(work));
    return tick;
}

void TickScheduler::useWorkerThread() {
    if (!driver_->worker) driver_->worker = std::make_shared<BackgroundTicks>();
}

std::shared_ptr<BackgroundTicks> TickScheduler::worker(const Driver& driver) { return driver.worker; }

void TickScheduler::useManualClock() {
    driver_->manual = true;
    driver_->manualNow = TickSchedule::Clock::now();
    driver_->arm();
}

void TickScheduler::advance(Duration step) {
    const auto end = driver_->manualNow + step;
    while (const auto next = driver_->schedule.nextDue()) {
        if (*next > end) break;
        driver_->manualNow = std::max(driver_->manualNow, *next);
        driver_->schedule.runDue(driver_->manualNow);
    }
    driver_->manualNow = end;
}

bool TickScheduler::runNext() {
    const auto next = driver_->schedule.nextDue();
    if (!next) return false;
    driver_->manualNow = std::max(driver_->manualNow, *next);
    return driver_->schedule.runDue(driver_->manualNow) > 0;
}

TickSchedule::Id TickScheduler::add(Driver& driver, TickSchedule::PacedRun run) {
    return driver.schedule.addPaced(std::move(run));
}

void TickScheduler::remove(Driver& driver, TickSchedule::Id id) {
    driver.schedule.remove(id);
    driver.arm();
}

void TickScheduler::start(Driver& driver, TickSchedule::Id id, Duration period) {
    driver.schedule.start(id, period, driver.now());
    driver.arm();
}

void TickScheduler::stop(Driver& driver, TickSchedule::Id id) {
    driver.schedule.stop(id);
    driver.arm();
}

bool TickScheduler::active(const Driver& driver, TickSchedule::Id id) { return driver.schedule.active(id); }

}  // namespace torvane
