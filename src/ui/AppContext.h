#pragma once

#include "ui/TickScheduler.h"

#include <QString>

namespace torvane {

class Platform;
class UiServices;
class WindowRegistry;

// What every window receives instead of reaching for globals: the OS services for the game
// link, the desktop services, the one-instance window registry, the program's folder and the
// one scheduler of everything that ticks.
struct AppContext {
    Platform& platform;
    UiServices& ui;
    WindowRegistry& windows;
    QString programFolder;
    TickScheduler ticks{};
};

}  // namespace torvane
