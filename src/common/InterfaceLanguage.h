#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// The two languages of the interface. Chinese is the source language of every text; English
// is a translation of it.
enum class InterfaceLanguage { Chinese, English };

// "zh" / "en" as written on the command line and in the settings file; nothing for any other word.
std::optional<InterfaceLanguage> parseLanguageCode(std::string_view code);
std::string_view languageCode(InterfaceLanguage language);

// The language for a system locale or UI language name such as "zh_CN.UTF-8", "en-US", "de_DE",
// "C.UTF-8": Chinese for a Chinese name, for an empty one and for "C" and "POSIX"; English for
// any other language.
InterfaceLanguage languageForLocale(std::string_view name);

// The language the POSIX environment asks for, read through `variable` (getenv's shape):
// LANGUAGE's first entry when the locale itself is not C/POSIX, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty. Nothing when none of the four is set (the
// system's own setting then decides: Windows' interface language).
std::optional<InterfaceLanguage> languageFromEnvironment(const std::function<const char*(const char*)>& variable);

// Takes "--lang zh|en" or "--lang=zh|en" out of a command line (program name not included).
// Returns the language named, nothing when the option is absent; a word other than zh or en
// is reported through `error` with the option still taken out.
std::optional<InterfaceLanguage> takeLanguageOption(std::vector<std::string>& args, std::string& error);

}  // namespace torvane
