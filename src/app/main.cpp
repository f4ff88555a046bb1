#include "app/AppContext.h"
#include "app/QtUiServices.h"
#include "app/WindowRegistry.h"
#include "gamelink/Platform.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    auto platform = torvane::makeSystemPlatform();
    torvane::QtUiServices ui(false);
    torvane::WindowRegistry windows;
    torvane::AppContext context{*platform, ui, windows, QApplication::applicationDirPath()};
    QLabel placeholder(QStringLiteral("蓝色警戒双版本TorvaneV8.6.2"));
    placeholder.setObjectName(QStringLiteral("tyxgq"));
    placeholder.show();
    return QApplication::exec();
}
