#pragma once

namespace torvane {

// While one exists, the system's timers wake a sleeping thread to the millisecond. One
// implementation per OS: Linux always does; Windows rounds a wait up to its timer tick
// (15.6 ms) unless a program asks for finer ones.
class TimerResolution {
public:
    TimerResolution();
    ~TimerResolution();
    TimerResolution(const TimerResolution&) = delete;
    TimerResolution& operator=(const TimerResolution&) = delete;
};

}  // namespace torvane
