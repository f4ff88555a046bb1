#include "ui/QtChineseTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

// The resource lives in the kit's static library; naming it here links it in.
static void initTranslationResource() { Q_INIT_RESOURCE(torvane_qt_translations); }

namespace torvane {

bool installQtChineseTranslation(QCoreApplication& app) {
    return installBuiltInTranslation(app, QStringLiteral(":/translations/qtbase_zh_CN.qm"));
}

bool installBuiltInTranslation(QCoreApplication& app, const QString& resource) {
    initTranslationResource();
    auto* translator = new QTranslator(&app);
    if (!translator->load(resource) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace torvane
