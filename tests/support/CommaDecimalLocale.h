#pragma once

#include <clocale>
#include <string>

namespace torvane::test {

// For the life of the object the C library's locale is one that writes decimals with a
// comma (German), as on a user's machine set up that way; afterwards the locale is what it
// was. found() is false when no such locale is installed on this machine: a test then fails
// and says so, rather than passing without having tried (scripts/install-deps.sh installs
// de_DE.UTF-8).
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        const char* current = std::setlocale(LC_ALL, nullptr);
        previous_ = current ? current : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                name_ = name;
                return;
            }
        }
        std::setlocale(LC_ALL, previous_.c_str());
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool found() const { return !name_.empty(); }
    static constexpr const char* missing =
        "no locale with a decimal comma (de_DE.UTF-8) is installed: run scripts/install-deps.sh";

private:
    std::string previous_;
    std::string name_;
};

}  // namespace torvane::test
