/*
 * Checks how the interface language is chosen from a locale name, from environment variables and
 * from the command line. Each test runs a table of inputs through one function. The environment
 * and command line functions return an optional, so that "nothing was said" stays distinct from a
 * choice of either language.
 */
#include "common/InterfaceLanguage.h"

#include <gtest/gtest.h>

#include <map>

namespace torvane {
namespace {

constexpr auto Zh = InterfaceLanguage::Chinese;
constexpr auto En = InterfaceLanguage::English;

TEST(InterfaceLanguage, LocaleNamesChooseTheLanguage) {
    // An empty name, C and POSIX give Chinese, as zh does, and other languages give English. The
    // names cy_GB and zu share a first letter with C and zh, so matching on that letter alone
    // would fail.
    const std::map<std::string, InterfaceLanguage> cases{
        {"", Zh},           {"C", Zh},          {"C.UTF-8", Zh},    {"POSIX", Zh},       {"zh_CN.UTF-8", Zh},
        {"zh_TW", Zh},      {"zh-Hans-CN", Zh}, {"ZH", Zh},         {"en_US.UTF-8", En}, {"en-GB", En},
        {"de_DE@euro", En}, {"ja_JP", En},      {"c.utf8", Zh},     {"cy_GB", En},       {"zu", En},
    };
    for (const auto& [name, language] : cases) EXPECT_EQ(languageForLocale(name), language) << '"' << name << '"';
}

TEST(InterfaceLanguage, EnvironmentFollowsThePosixOrder) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::optional<InterfaceLanguage> language;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. A variable set to an empty string
    // counts as unset: with LC_ALL empty, LANG=de_DE.UTF-8 still decides and gives English.
    const Case cases[] = {
        {{}, std::nullopt},
        {{{"LANG", ""}, {"LC_ALL", ""}}, std::nullopt},
        {{{"LANG", "en_US.UTF-8"}}, En},
        {{{"LANG", "C.UTF-8"}}, Zh},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, Zh},
        {{{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, En},
        {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, En},
        // LANGUAGE's first preference wins over the locale, but not over C.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "zh_CN:en"}}, Zh},
        {{{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "en_US:zh_CN"}}, En},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en_US"}}, Zh},
    };
    for (const Case& c : cases) {
        // Stands in for getenv: null for an unset variable, a pointer to an empty string for one
        // set empty. The pointers stay valid because they point into the case's own map.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        };
        std::string label;
        for (const auto& [name, value] : c.variables) label += name + "=" + value + " ";
        EXPECT_EQ(languageFromEnvironment(lookup), c.language) << label;
    }
}

TEST(InterfaceLanguage, LangOptionIsTakenOutOfTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::optional<InterfaceLanguage> language;
        std::vector<std::string> left;
        bool error;
    };
    // The option may stand anywhere, and the last one wins. It is taken out even when its value is
    // unknown or absent, so "help --lang fr" leaves only "help" along with an error.
    const Case cases[] = {
        {{"map-info", "m.edt"}, std::nullopt, {"map-info", "m.edt"}, false},
        {{"--lang", "en", "map-info", "m.edt"}, En, {"map-info", "m.edt"}, false},
        {{"map-info", "m.edt", "--lang=zh"}, Zh, {"map-info", "m.edt"}, false},
        {{"help", "--lang", "EN"}, En, {"help"}, false},
        {{"help", "--lang", "fr"}, std::nullopt, {"help"}, true},
        {{"help", "--lang"}, std::nullopt, {"help"}, true},
        {{"--lang", "zh", "--lang", "en"}, En, {}, false},
    };
    for (const Case& c : cases) {
        // A copy, because the function removes the option from the list it is given.
        std::vector<std::string> args = c.args;
        std::string error;
        EXPECT_EQ(takeLanguageOption(args, error), c.language) << c.args.front();
        EXPECT_EQ(args, c.left) << c.args.front();
        EXPECT_EQ(!error.empty(), c.error) << c.args.front() << ": " << error;
    }
}

}  // namespace
}  // namespace torvane
