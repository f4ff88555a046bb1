#pragma once

#include "common/BackgroundTicks.h"
#include "common/TickSchedule.h"
#include "ui/TickScheduler.h"

#include <QObject>

#include <functional>
#include <memory>

namespace torvane {

// One entry of the program's tick scheduler, used as a window uses a repeating timer: it has
// a name and an interval, is started and stopped, and emits timeout on each run. Deleting it
// takes it out of the scheduler; once the scheduler is gone, it does nothing.
class Tick final : public QObject {
    Q_OBJECT
public:
    Tick(TickScheduler& scheduler, QObject* parent);
    ~Tick() override;

    void setInterval(int ms);
    int interval() const { return interval_; }
    // Runs every interval from now on; a running tick starts afresh.
    void start();
    void stop();
    bool isActive() const;

    // Makes this work the tick's run. Where the scheduler has a worker thread the work is done
    // there, and timeout is not emitted: the GUI thread is not woken for it. Otherwise the work
    // is done on the GUI thread, followed by timeout. Set once, before the tick first starts;
    // the work must not touch widgets, and what it uses must outlive the tick or its stop.
    void setOffThreadWork(std::function<void()> work);
    // The same for work that says, each time, how long it has nothing to do
    // (TickSchedule::PacedRun): the runs within that while are not made, on the GUI thread
    // either, and timeout is emitted for the runs made.
    void setPacedOffThreadWork(TickSchedule::PacedRun work);

signals:
    void timeout();

private:
    // The scheduler's worker thread, where off-thread work is done; null without one.
    BackgroundTicks* workerThread();

    std::weak_ptr<TickScheduler::Driver> driver_;
    TickSchedule::Id id_ = 0;
    std::function<void()> work_;              // done before timeout on the GUI thread
    TickSchedule::PacedRun pacedWork_;        // or this
    std::shared_ptr<BackgroundTicks> worker_;  // where the work is done instead, if anywhere
    BackgroundTicks::Id workerId_ = 0;
    int interval_ = 0;
};

}  // namespace torvane
