#include "ui/LanguageChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>
#include <string>
#include <vector>

namespace torvane {
namespace {

const QString kKey = QStringLiteral("interface/language");

}  // namespace

LanguageChoice::LanguageChoice(QString settingsFile) : file_(std::move(settingsFile)) {}

QString LanguageChoice::defaultSettingsFile() {
    // Windows always sets APPDATA (the roaming profile); elsewhere it is unset.
    QString folder = qEnvironmentVariable("APPDATA");
    if (folder.isEmpty()) folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty()) folder = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(folder).filePath(QStringLiteral("torvane/torvane.ini"));
}

std::optional<InterfaceLanguage> LanguageChoice::stored() const {
    const QSettings settings(file_, QSettings::IniFormat);
    return parseLanguageCode(settings.value(kKey).toString().toStdString());
}

bool LanguageChoice::store(InterfaceLanguage language) const {
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(kKey, QString::fromLatin1(languageCode(language)));
    settings.sync();
    return settings.status() == QSettings::NoError;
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
    return languageForLocale(languages.isEmpty() ? std::string() : languages.first().toStdString());
}

}  // namespace torvane
