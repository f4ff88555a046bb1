/*
 * Keeps weak pointers to the timers started through it and restarts the running ones that share an
 * interval.
 */
#include "ui/TimerSteps.h"

#include <QTimer>

#include <algorithm>

namespace torvane {

void TimerSteps::start(QTimer& timer) {
    // Deleted timers have turned null here; dropping them first keeps the loop below from
    // dereferencing one.
    std::erase_if(timers_, [](const QPointer<QTimer>& t) { return t.isNull(); });
    if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.emplace_back(&timer);
    timer.start();
    for (const QPointer<QTimer>& other : timers_)
        if (other != &timer && other->isActive() && other->interval() == timer.interval()) other->start();
}

}  // namespace torvane
