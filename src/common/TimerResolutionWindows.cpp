/*
 * Holds a 1 ms Windows timer period from construction to destruction, each begin matched by an end
 * with the same value.
 */
#include "common/TimerResolution.h"

#include <windows.h>
#include <timeapi.h>

namespace torvane {

TimerResolution::TimerResolution() { timeBeginPeriod(1); }
TimerResolution::~TimerResolution() { timeEndPeriod(1); }

}  // namespace torvane
