#pragma once

#include "common/InterfaceLanguage.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace torvane {

// The interface language the user picked in the main window, kept in the settings file under
// interface/language ("zh" or "en"), and the choice of the language a run starts in.
class LanguageChoice {
public:
    explicit LanguageChoice(QString settingsFile = defaultSettingsFile());

    // $XDG_CONFIG_HOME/torvane/torvane.ini (~/.config when unset); %APPDATA%\torvane\torvane.ini
    // on Windows.
    static QString defaultSettingsFile();

    std::optional<InterfaceLanguage> stored() const;
    bool store(InterfaceLanguage language) const;  // false when the file can't be written

    // The language a run starts in: "--lang zh|en" on the command line first, then the stored
    // choice, then the system's interface language.
    InterfaceLanguage startLanguage(const QStringList& arguments) const;

    // The system's interface language: the POSIX locale variables when any is set, else the
    // first of the user's interface languages (Windows).
    static InterfaceLanguage systemLanguage();

    const QString& settingsFile() const { return file_; }

private:
    QString file_;
};

}  // namespace torvane
