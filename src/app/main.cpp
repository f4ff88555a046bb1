#include "ui/AppContext.h"
#include "app/HotkeyTargets.h"
#include "app/SplashWindow.h"
#include "ui/HotkeyService.h"
#include "ui/InterfaceTranslation.h"
#include "ui/LanguageChoice.h"
#include "ui/Preferences.h"
#include "ui/QtUiServices.h"
#include "ui/SingleInstance.h"
#include "app/ToolWindows.h"
#include "ui/WindowRegistry.h"
#include "common/KeySource.h"
#include "gamelink/Platform.h"

#include <QApplication>

#include <cstdlib>

namespace {
// "退 出" ends the program with exit(), past main's own clean-up: the settings are written then.
torvane::Preferences* settingsToWrite = nullptr;
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    // The installed desktop entry, so a desktop shows its name and icon for the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.torvane.Torvane"));
    // Written back shortly after each change and, at the latest, as the program ends.
    torvane::Preferences preferences(torvane::Preferences::defaultPath());
    // "--lang zh|en", else the choice made in the main window, else the system's language.
    const torvane::InterfaceLanguage language =
        torvane::LanguageChoice(&preferences).startLanguage(QApplication::arguments());
    torvane::installInterfaceTranslation(app, language);

    // Held until the program ends; the file tools ask whether another copy was there first.
    const torvane::SingleInstance instance(torvane::SingleInstance::defaultLockPath());

    auto platform = torvane::makeSystemPlatform();
    torvane::QtUiServices ui(instance.anotherCopyRunning());
    if (!preferences.problem().isEmpty()) static_cast<torvane::UiServices&>(ui).message(nullptr, preferences.problem());
    settingsToWrite = &preferences;
    std::atexit([] {
        if (settingsToWrite) settingsToWrite->save();
    });
    torvane::WindowRegistry windows;
    windows.rememberPlacesIn(&preferences);
    torvane::AppContext context{*platform, ui, windows, QApplication::applicationDirPath()};
    context.preferences = &preferences;
    context.ticks.useWorkerThread();  // the locks, the watch and the 10 ms ticks do not wake the windows
    torvane::HotkeyService hotkeys(&preferences, ui, context.ticks, torvane::makeSystemKeySource());
    torvane::declareHotkeyTargets(hotkeys);
    context.hotkeys = &hotkeys;
    context.language = language;

    torvane::registerToolWindows(context);

    // The splash deletes itself when it closes; the program ends when its last window closes.
    auto* splash = new torvane::SplashWindow(context);
    splash->show();
    const int exitCode = QApplication::exec();
    settingsToWrite = nullptr;  // written as it goes
    return exitCode;
}
