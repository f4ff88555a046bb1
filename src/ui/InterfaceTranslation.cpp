/*
 * Picks the compiled-in translation for the chosen language when the program starts, and lets core
 * texts be looked up through Qt's translators.
 */
#include "ui/InterfaceTranslation.h"

#include "ui/QtChineseTranslation.h"

#include <QCoreApplication>

namespace torvane {

bool installInterfaceTranslation(QCoreApplication& app, InterfaceLanguage language) {
    if (language == InterfaceLanguage::Chinese) return installQtChineseTranslation(app);
    // Qt's own texts are English already.
    return installBuiltInTranslation(app, QStringLiteral(":/translations/torvane_en.qm"));
}

QString coreText(std::string_view chinese, const char* context) {
    // The copy ends in a zero byte, which translate needs and a string_view need not have.
    const QByteArray source(chinese.data(), static_cast<qsizetype>(chinese.size()));
    return QCoreApplication::translate(context, source.constData());
}

}  // namespace torvane
