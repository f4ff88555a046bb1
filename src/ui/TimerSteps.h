#pragma once

#include <QPointer>

#include <vector>

class QTimer;

namespace torvane {

// The live windows' fast timers (the locator's reads and the key lock, every 10 ms) cost the
// program a wakeup each time one fires. Started here, timers of the same interval run in
// step, whatever window they belong to: starting one restarts the running ones of its
// interval at the same moment, so one wakeup serves them all. A restarted timer's next tick
// comes up to one interval later, once; nothing else about the timers changes.
class TimerSteps {
public:
    void start(QTimer& timer);

private:
    std::vector<QPointer<QTimer>> timers_;
};

}  // namespace torvane
