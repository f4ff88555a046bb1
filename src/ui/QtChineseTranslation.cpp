#include "ui/QtChineseTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace torvane {

bool installQtChineseTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/translations/qtbase_zh_CN.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace torvane
