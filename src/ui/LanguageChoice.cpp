/*
 * Settles the language a run starts in by asking the command line, the settings and the system in
 * turn; the first that answers wins. What store writes is what stored reads at a later start,
 * since both use the same section and key.
 */
#include "ui/LanguageChoice.h"

#include "ui/Preferences.h"

#include <QLocale>

#include <cstdlib>
#include <string>
#include <vector>

namespace torvane {
namespace {

const QString kSection = QStringLiteral("interface");
const QString kKey = QStringLiteral("language");

}  // namespace

LanguageChoice::LanguageChoice(Preferences* preferences) : preferences_(preferences) {}

std::optional<InterfaceLanguage> LanguageChoice::stored() const {
    if (!preferences_) return std::nullopt;
    return parseLanguageCode(preferences_->text(kSection, kKey).toStdString());
}

bool LanguageChoice::store(InterfaceLanguage language) const {
    if (!preferences_) return false;
    preferences_->setText(kSection, kKey, QString::fromLatin1(languageCode(language)));
    // Saving at once, not after the timer's delay, lets the result tell whether the choice was
    // written.
    return preferences_->save();
}

InterfaceLanguage LanguageChoice::startLanguage(const QStringList& arguments) const {
    std::vector<std::string> args;
    for (const QString& a : arguments) args.push_back(a.toStdString());
    std::string error;
    if (const auto chosen = takeLanguageOption(args, error)) return *chosen;
    if (const auto kept = stored()) return *kept;
    return systemLanguage();
}

InterfaceLanguage LanguageChoice::systemLanguage() {
    if (const auto fromVariables = languageFromEnvironment(std::getenv)) return *fromVariables;
    const QStringList languages = QLocale::system().uiLanguages();
    // first() needs a non-empty list, so an empty one passes on an empty locale name.
    return languageForLocale(languages.isEmpty() ? std::string() : languages.first().toStdString());
}

}  // namespace torvane
