/*
 * Runs repeating work either on the GUI thread through the scheduler's driver or on its worker
 * thread. Giving it off-thread work when a worker exists sets worker_, and from then on start,
 * stop and isActive go to the worker alone. The driver is held weakly, so a tick that outlives its
 * scheduler does nothing.
 */
#include "ui/Tick.h"

namespace torvane {

Tick::Tick(TickScheduler& scheduler, QObject* parent) : QObject(parent), driver_(scheduler.driver_) {
    id_ = TickScheduler::add(*scheduler.driver_, [this] {
        // Zero means no pause and stays so for plain work; only paced work can ask for one.
        TickSchedule::Clock::duration idle{};
        if (pacedWork_) idle = pacedWork_();
        else if (work_) work_();
        emit timeout();
        return idle;
    });
}

Tick::~Tick() {
    if (worker_) worker_->remove(workerId_);  // waits for work under way
    if (const auto driver = driver_.lock()) TickScheduler::remove(*driver, id_);
}

BackgroundTicks* Tick::workerThread() {
    if (!worker_)
        if (const auto driver = driver_.lock()) worker_ = TickScheduler::worker(*driver);
    return worker_.get();
}

// Without a worker the work is kept here, and the entry added in the constructor runs it before
// timeout.
void Tick::setOffThreadWork(std::function<void()> work) {
    if (BackgroundTicks* worker = workerThread()) workerId_ = worker->add(std::move(work));
    else work_ = std::move(work);
}

void Tick::setPacedOffThreadWork(TickSchedule::PacedRun work) {
    if (BackgroundTicks* worker = workerThread()) workerId_ = worker->addPaced(std::move(work));
    else pacedWork_ = std::move(work);
}

void Tick::setInterval(int ms) {
    interval_ = ms;
    // Starting again puts the new interval into force; a stopped tick only remembers it.
    if (isActive()) start();
}

void Tick::start() {
    if (worker_) return worker_->start(workerId_, TickSchedule::Duration{interval_});
    if (const auto driver = driver_.lock()) TickScheduler::start(*driver, id_, TickSchedule::Duration{interval_});
}

void Tick::stop() {
    if (worker_) return worker_->stop(workerId_);
    if (const auto driver = driver_.lock()) TickScheduler::stop(*driver, id_);
}

bool Tick::isActive() const {
    if (worker_) return worker_->active(workerId_);
    const auto driver = driver_.lock();
    return driver && TickScheduler::active(*driver, id_);
}

}  // namespace torvane
