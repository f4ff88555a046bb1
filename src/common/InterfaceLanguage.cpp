/*
 * Decides the interface language from locale names, environment variables or a command-line
 * option. Locale names are cut down to their lower-case language part, which languageForLocale
 * maps to one of the two languages; languageFromEnvironment picks the variable that supplies the
 * name. takeLanguageOption accepts only the bare codes of parseLanguageCode and removes what it
 * has used from args.
 */
#include "common/InterfaceLanguage.h"

#include <algorithm>
#include <cctype>

namespace torvane {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for most negative values, which a plain char may hold for non-ASCII
    // bytes, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The language part of a locale name: "zh" of "zh_CN.UTF-8@x", "en" of "en-US".
std::string languagePart(std::string_view name) {
    const std::size_t end = name.find_first_of("_-.@");
    return lower(name.substr(0, end));
}

bool isNeutral(std::string_view name) {
    const std::string language = languagePart(name);
    return language.empty() || language == "c" || language == "posix";
}

}  // namespace

std::optional<InterfaceLanguage> parseLanguageCode(std::string_view code) {
    const std::string word = lower(code);
    if (word == "zh") return InterfaceLanguage::Chinese;
    if (word == "en") return InterfaceLanguage::English;
    return std::nullopt;
}

std::string_view languageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? "en" : "zh";
}

InterfaceLanguage languageForLocale(std::string_view name) {
    if (isNeutral(name)) return InterfaceLanguage::Chinese;
    return languagePart(name) == "zh" ? InterfaceLanguage::Chinese : InterfaceLanguage::English;
}

std::optional<InterfaceLanguage> languageFromEnvironment(const std::function<const char*(const char*)>& variable) {
    std::string_view locale;
    bool any = false;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value && *value) {
            locale = value;
            any = true;
            break;
        }
    }
    // GNU gettext's rule: LANGUAGE is a list of preferences, heeded unless the locale is C.
    const char* preferences = variable("LANGUAGE");
    if (!any && !(preferences && *preferences)) return std::nullopt;
    // With LANG=en_US.UTF-8 and LANGUAGE=zh:en the first entry, zh, wins. An unset locale is empty
    // and so neutral too: LANGUAGE=en alone passes the test above but ends in Chinese below.
    if (preferences && *preferences && !isNeutral(locale)) {
        const std::string_view list(preferences);
        return languageForLocale(list.substr(0, list.find(':')));
    }
    return languageForLocale(locale);
}

std::optional<InterfaceLanguage> takeLanguageOption(std::vector<std::string>& args, std::string& error) {
    std::optional<InterfaceLanguage> chosen;
    for (std::size_t i = 0; i < args.size();) {
        std::string word;
        std::size_t taken = 0;
        if (args[i] == "--lang") {
            // A "--lang" at the very end has no word to take; word stays empty and is reported as
            // an error.
            taken = i + 1 < args.size() ? 2 : 1;
            if (taken == 2) word = args[i + 1];
        } else if (args[i].rfind("--lang=", 0) == 0) {
            taken = 1;
            word = args[i].substr(7);
        } else {
            ++i;
            continue;
        }
        if (const auto language = parseLanguageCode(word))
            chosen = language;
        else
            error = "--lang takes zh or en, not \"" + word + "\"";
        // i stays put, since the erase moves the next argument into its place. With the option
        // given twice the last valid word wins, but an error from either stays set.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + taken));
    }
    return chosen;
}

}  // namespace torvane
