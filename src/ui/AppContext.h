#pragma once

#include "common/InterfaceLanguage.h"
#include "ui/TickScheduler.h"

#include <QString>

namespace torvane {

class HotkeyService;
class Platform;
class Preferences;
class UiServices;
class WindowRegistry;

// What every window receives instead of reaching for globals: the OS services for the game
// link, the desktop services, the one-instance window registry, the program's folder and the
// one scheduler of everything that ticks, the interface language of this run; the remembered
// settings and the hotkeys (either may be null: nothing remembered, no hotkeys).
struct AppContext {
    Platform& platform;
    UiServices& ui;
    WindowRegistry& windows;
    QString programFolder;
    TickScheduler ticks{};
    Preferences* preferences = nullptr;
    HotkeyService* hotkeys = nullptr;
    InterfaceLanguage language = InterfaceLanguage::Chinese;
};

}  // namespace torvane
