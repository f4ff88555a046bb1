#pragma once

#include <QString>

namespace torvane {

class Platform;
class UiServices;
class WindowRegistry;

// What every window receives instead of reaching for globals: the OS services for the game
// link, the desktop services, the one-instance window registry and the program's folder.
struct AppContext {
    Platform& platform;
    UiServices& ui;
    WindowRegistry& windows;
    QString programFolder;
};

}  // namespace torvane
