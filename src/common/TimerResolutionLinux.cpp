#include "common/TimerResolution.h"

namespace torvane {

// Linux's high-resolution timers need nothing asked for.
TimerResolution::TimerResolution() = default;
TimerResolution::~TimerResolution() = default;

}  // namespace torvane
