#include "ui/AppContext.h"
#include "app/SplashWindow.h"
#include "ui/InterfaceTranslation.h"
#include "ui/LanguageChoice.h"
#include "ui/QtUiServices.h"
#include "ui/SingleInstance.h"
#include "app/ToolWindows.h"
#include "ui/WindowRegistry.h"
#include "gamelink/Platform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    // "--lang zh|en", else the choice made in the main window, else the system's language.
    const torvane::LanguageChoice languageChoice;
    const torvane::InterfaceLanguage language = languageChoice.startLanguage(QApplication::arguments());
    torvane::installInterfaceTranslation(app, language);

    // Held until the program ends; the file tools ask whether another copy was there first.
    const torvane::SingleInstance instance(torvane::SingleInstance::defaultLockPath());

    auto platform = torvane::makeSystemPlatform();
    torvane::QtUiServices ui(instance.anotherCopyRunning());
    torvane::WindowRegistry windows;
    torvane::AppContext context{*platform, ui, windows, QApplication::applicationDirPath()};
    context.language = language;
    context.settingsFile = languageChoice.settingsFile();

    torvane::registerToolWindows(context);

    // The splash deletes itself when it closes; the program ends when its last window closes.
    auto* splash = new torvane::SplashWindow(context);
    splash->show();
    return QApplication::exec();
}
