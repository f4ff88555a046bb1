/*
 * Fetches arguments and locale name from Windows as wide text and converts both to UTF-8.
 */
#include "Console.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdlib>

namespace torvane::cli {
namespace {

std::string toUtf8(const wchar_t* text) {
    // A length of -1 makes the count include the final zero: "abc" gives 4, and the string gets 3.
    // A count of 1 is empty text, 0 a failure.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(static_cast<std::size_t>(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // If Windows cannot split the line, the plain arguments serve instead.
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(toUtf8(wide[i]));
    ::LocalFree(wide);
    return args;
}

void prepareUtf8Console() {
    ::SetConsoleOutputCP(CP_UTF8);
}

InterfaceLanguage systemInterfaceLanguage() {
    // Variables win over the Windows setting, which is asked only when they give no language.
    if (const auto fromVariables = languageFromEnvironment(std::getenv)) return *fromVariables;
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (::LCIDToLocaleName(MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return InterfaceLanguage::Chinese;
    return languageForLocale(toUtf8(name));
}

}  // namespace torvane::cli
