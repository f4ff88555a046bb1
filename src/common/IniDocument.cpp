/*
 * Reads, edits and writes INI text as an ordered list of sections, each an ordered list of key and
 * value pairs. parse checks the encoding of the whole text first, then goes line by line and
 * stores pairs through set, so a file follows the same duplicate rule as later edits. Lookups are
 * linear and by exact, case-sensitive name. Comments and blank lines are not stored, so text()
 * does not give back those a file was read with.
 */
#include "common/IniDocument.h"

#include <algorithm>

namespace torvane {
namespace {

std::string_view trimmed(std::string_view s) {
    // Dropping '\r' lets files with CRLF line ends parse like the others.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 0xE8 >> 4 is 0xE, so 3 bytes; a
        // continuation byte such as 0x80 matches nothing and gives 0.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // NUL would pass as a one-byte character, hence its own test; the last test keeps the loop
        // below inside s.
        if (length == 0 || lead == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::optional<IniDocument> IniDocument::parse(std::string_view text) {
    if (!isUtf8(text)) return std::nullopt;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark from an editor
    IniDocument document;
    std::optional<std::string> current;  // the section the lines belong to
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without '\n' has end == npos, where end + 1 would wrap to 0 and the loop
        // would never finish.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) return std::nullopt;
            const std::string_view name = trimmed(line.substr(1, line.size() - 2));
            // A header seen again adds no second section; its keys join the first one.
            if (!document.find(name)) document.sections_.push_back({std::string(name), {}});
            current = std::string(name);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !current) return std::nullopt;
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty()) return std::nullopt;
        // The split is at the first '=', so "a=b=c" is key a with value b=c; a repeated key keeps
        // its first place and takes the last value.
        document.set(*current, key, trimmed(line.substr(equals + 1)));
    }
    return document;
}

std::string IniDocument::text() const {
    std::string out;
    for (const Section& section : sections_) {
        if (section.entries.empty()) continue;
        if (!out.empty()) out += '\n';
        out += '[' + section.name + "]\n";
        for (const auto& [key, value] : section.entries) out += key + '=' + value + '\n';
    }
    return out;
}

IniDocument::Section* IniDocument::find(std::string_view section) {
    const auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == section; });
    return it == sections_.end() ? nullptr : &*it;
}

const IniDocument::Section* IniDocument::find(std::string_view section) const {
    return const_cast<IniDocument*>(this)->find(section);
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    if (const Section* s = find(section))
        for (const auto& [k, v] : s->entries)
            if (k == key) return v;
    return std::nullopt;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = find(section);
    // emplace_back may move the older sections, so s comes from what it returns.
    if (!s) s = &sections_.emplace_back(Section{std::string(section), {}});
    for (auto& [k, v] : s->entries)
        if (k == key) {
            v = value;
            return;
        }
    s->entries.emplace_back(std::string(key), std::string(value));
}

void IniDocument::remove(std::string_view section, std::string_view key) {
    if (Section* s = find(section)) std::erase_if(s->entries, [&](const auto& entry) { return entry.first == key; });
}

std::vector<std::pair<std::string, std::string>> IniDocument::entries(std::string_view section) const {
    const Section* s = find(section);
    return s ? s->entries : std::vector<std::pair<std::string, std::string>>{};
}

void IniDocument::clearSection(std::string_view section) {
    // The emptied section stays in sections_: text() leaves it out, yet operator== still counts
    // it.
    if (Section* s = find(section)) s->entries.clear();
}

}  // namespace torvane
