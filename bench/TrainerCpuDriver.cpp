// Shows the main trainer window on the system platform, as the program does after its
// splash, for measuring and looking at it. With --tick-all every lock feature is ticked
// (the time lock gets 10 minutes 30 seconds) once the window is up, so all 25 lock timers
// write to the game (or the stand-in) as long as it runs.
#include "ui/AppContext.h"
#include "ui/QtUiServices.h"
#include "ui/WindowRegistry.h"
#include "app/TrainerWindow.h"
#include "gamelink/Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    bool tickAll = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--tick-all") == 0) tickAll = true;

    auto platform = torvane::makeSystemPlatform();
    torvane::QtUiServices ui(false);
    torvane::WindowRegistry windows;
    torvane::AppContext context{*platform, ui, windows, QApplication::applicationDirPath()};
    context.ticks.useWorkerThread();  // as the program does
    torvane::TrainerWindow window(context);
    window.show();
    if (tickAll) {
        window.findChild<QLineEdit*>(QStringLiteral("Text23"))->setText(QStringLiteral("10"));
        window.findChild<QLineEdit*>(QStringLiteral("Text24"))->setText(QStringLiteral("30"));
        for (int i = 1; i <= 25; ++i)
            window.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i))->setChecked(true);
    }
    return QApplication::exec();
}
