#pragma once

#include "common/TickSchedule.h"
#include "ui/TickScheduler.h"

#include <QObject>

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

signals:
    void timeout();

private:
    std::weak_ptr<TickScheduler::Driver> driver_;
    TickSchedule::Id id_ = 0;
    int interval_ = 0;
};

}  // namespace torvane
