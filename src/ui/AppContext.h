#pragma once

#include "common/InterfaceLanguage.h"
#include "ui/LanguageChoice.h"
#include "ui/TimerSteps.h"

#include <QString>

namespace torvane {

class Platform;
class UiServices;
class WindowRegistry;

// What every window receives instead of reaching for globals: the OS services for the game
// link, the desktop services, the one-instance window registry, the program's folder and the
// steps its fast timers keep together, the interface language of this run and the settings
// file that keeps the one chosen for the next.
struct AppContext {
    Platform& platform;
    UiServices& ui;
    WindowRegistry& windows;
    QString programFolder;
    TimerSteps timerSteps{};
    InterfaceLanguage language = InterfaceLanguage::Chinese;
    QString settingsFile = LanguageChoice::defaultSettingsFile();
};

}  // namespace torvane
