#include "app/AppContext.h"
#include "app/Form123232.h"
#include "app/QtUiServices.h"
#include "app/SingleInstance.h"
#include "app/WindowRegistry.h"
#include "gamelink/Platform.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));

    // Held until the program ends; the file tools ask whether another copy was there first.
    const torvane::SingleInstance instance(torvane::SingleInstance::defaultLockPath());

    auto platform = torvane::makeSystemPlatform();
    torvane::QtUiServices ui(instance.anotherCopyRunning());
    torvane::WindowRegistry windows;
    torvane::AppContext context{*platform, ui, windows, QApplication::applicationDirPath()};

    // MERGE: stand-in for the main window until it lands; replace the body with
    // `return new torvane::tyxgq(context);` (and include "app/tyxgq.h").
    windows.registerFactory(QStringLiteral("tyxgq"), [] {
        auto* placeholder = new QLabel(QStringLiteral("蓝色警戒双版本TorvaneV8.6.2"));
        placeholder->setObjectName(QStringLiteral("tyxgq"));
        placeholder->setWindowTitle(QStringLiteral("蓝色警戒双版本TorvaneV8.6.2"));
        placeholder->resize(6285 / 15, 7515 / 15);
        placeholder->setAlignment(Qt::AlignCenter);
        return placeholder;
    });

    // The splash deletes itself when it closes; the program ends when its last window closes.
    auto* splash = new torvane::Form123232(context);
    splash->show();
    return QApplication::exec();
}
