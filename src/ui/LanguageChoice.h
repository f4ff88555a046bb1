#pragma once

#include "common/InterfaceLanguage.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace torvane {

class Preferences;

// The interface language the user picked in the main window, kept in the remembered settings
// under [interface] language ("zh" or "en"), and the choice of the language a run starts in.
class LanguageChoice {
public:
    // preferences may be null: nothing stored, nothing can be kept.
    explicit LanguageChoice(Preferences* preferences);

    std::optional<InterfaceLanguage> stored() const;
    bool store(InterfaceLanguage language) const;  // false when the settings can't be written

    // The language a run starts in: "--lang zh|en" on the command line first, then the stored
    // choice, then the system's interface language.
    InterfaceLanguage startLanguage(const QStringList& arguments) const;

    // The system's interface language: the POSIX locale variables when any is set, else the
    // first of the user's interface languages (Windows).
    static InterfaceLanguage systemLanguage();

private:
    Preferences* preferences_;
};

}  // namespace torvane
