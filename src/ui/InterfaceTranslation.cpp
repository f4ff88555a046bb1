#include "ui/InterfaceTranslation.h"

#include "ui/QtChineseTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

// The resource lives in the kit's static library; naming it here links it in.
static void initTranslationResource() { Q_INIT_RESOURCE(torvane_qt_translations); }

namespace torvane {

bool installInterfaceTranslation(QCoreApplication& app, InterfaceLanguage language) {
    if (language == InterfaceLanguage::Chinese) return installQtChineseTranslation(app);
    // Qt's own texts are English already.
    initTranslationResource();
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/translations/torvane_en.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

QString coreText(std::string_view chinese, const char* context) {
    const QByteArray source(chinese.data(), static_cast<qsizetype>(chinese.size()));
    return QCoreApplication::translate(context, source.constData());
}

}  // namespace torvane
