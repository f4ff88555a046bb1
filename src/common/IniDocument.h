#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane {

// A settings file in INI form, UTF-8, as people read and edit it: "[section]" lines,
// "key=value" lines, blank lines and ";" or "#" comments. Keys and values are kept as
// written (no escaping, so "进阶2.Check1=Ctrl+F1" stays readable), in the order they came.
class IniDocument {
public:
    // The document in text; nothing when the text is not such a file (a line that is neither
    // of the above, a key outside every section, text that is not UTF-8, a NUL byte).
    static std::optional<IniDocument> parse(std::string_view text);
    std::string text() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string_view value);
    void remove(std::string_view section, std::string_view key);
    // The section's keys and values, in order; empty when there is none.
    std::vector<std::pair<std::string, std::string>> entries(std::string_view section) const;
    void clearSection(std::string_view section);

    friend bool operator==(const IniDocument&, const IniDocument&) = default;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
        friend bool operator==(const Section&, const Section&) = default;
    };
    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;

    std::vector<Section> sections_;
};

}  // namespace torvane
