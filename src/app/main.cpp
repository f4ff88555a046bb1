#include "ui/AppContext.h"
#include "app/SplashWindow.h"
#include "ui/QtChineseTranslation.h"
#include "ui/QtUiServices.h"
#include "ui/SingleInstance.h"
#include "app/ToolWindows.h"
#include "ui/WindowRegistry.h"
#include "gamelink/Platform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    // The installed desktop entry, so a desktop shows its name and icon for the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.torvane.Torvane"));
    torvane::installQtChineseTranslation(app);

    // Held until the program ends; the file tools ask whether another copy was there first.
    const torvane::SingleInstance instance(torvane::SingleInstance::defaultLockPath());

    auto platform = torvane::makeSystemPlatform();
    torvane::QtUiServices ui(instance.anotherCopyRunning());
    torvane::WindowRegistry windows;
    torvane::AppContext context{*platform, ui, windows, QApplication::applicationDirPath()};

    torvane::registerToolWindows(context);

    // The splash deletes itself when it closes; the program ends when its last window closes.
    auto* splash = new torvane::SplashWindow(context);
    splash->show();
    return QApplication::exec();
}
