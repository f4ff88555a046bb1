/*
 * Prints lists of keyed values as JSON or text and compares two of them. Dots in a key stand for
 * nested JSON objects, while the text forms keep the key whole. Name fields are treated apart:
 * they decorate the value before them in text and are left out of comparisons.
 */
#include "Fields.h"

namespace torvane::cli {
namespace {

// The parts are views into the key, which must outlive them. A key without a dot gives one part,
// so the result is not empty and back() is valid.
std::vector<std::string_view> splitKey(std::string_view key) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t dot = key.find('.'); dot != std::string_view::npos; dot = key.find('.', start)) {
        parts.push_back(key.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(key.substr(start));
    return parts;
}

}  // namespace

void writeValue(JsonWriter& json, const FieldValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value))
        json.number(*n);
    else if (const auto* b = std::get_if<bool>(&value))
        json.value(*b);
    else if (const auto* s = std::get_if<std::string>(&value))
        json.value(*s);
    else
        json.null();
}

void writeFields(JsonWriter& json, const Fields& fields) {
    std::vector<std::string_view> open;  // the nested objects that are open, outermost first
    // Fields of one object must stand together, or it would be opened twice under the same key.
    for (const Field& f : fields) {
        const std::vector<std::string_view> parts = splitKey(f.key);
        // Counts the open objects this key shares, leaving out its last part, which is the member
        // itself. After "a.b.x", the key "a.c" shares only "a": "b" is closed and "c" is written
        // inside "a".
        std::size_t common = 0;
        while (common < open.size() && common + 1 < parts.size() && open[common] == parts[common]) ++common;
        for (; open.size() > common; open.pop_back()) json.endObject();
        for (std::size_t i = common; i + 1 < parts.size(); ++i) {
            json.key(parts[i]).beginObject();
            open.push_back(parts[i]);
        }
        json.key(parts.back());
        writeValue(json, f.value);
    }
    for (; !open.empty(); open.pop_back()) json.endObject();
}

std::string valueText(const FieldValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "on" : "off";
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    return "-";
}

bool isNameField(std::string_view key) {
    return key == "name" || key.ends_with(".name") || key.ends_with("-name");
}

std::string fieldsText(const Fields& fields) {
    std::string text;
    for (const Field& f : fields) {
        if (isNameField(f.key)) {
            // A name with nothing before it to attach to is dropped. Otherwise owner=1 followed by
            // owner-name=X gives "owner=1(X)".
            if (std::holds_alternative<std::monostate>(f.value) || text.empty()) continue;
            const std::string name = valueText(f.value);
            text += name.starts_with("(") ? name : "(" + name + ")";  // owner names have their own
            continue;
        }
        if (!text.empty()) text += ' ';
        text += f.key + "=" + valueText(f.value);
    }
    return text;
}

std::vector<FieldChange> changedFields(const Fields& before, const Fields& after) {
    std::vector<FieldChange> changes;
    // Fields are paired by position, so both lists must hold the same keys in the same order;
    // extra ones at the end of the longer list are ignored.
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (isNameField(before[i].key) || before[i].value == after[i].value) continue;
        changes.push_back({before[i].key, before[i].value, after[i].value});
    }
    return changes;
}

std::string changesText(const std::vector<FieldChange>& changes) {
    std::string text;
    for (const FieldChange& c : changes) {
        if (!text.empty()) text += ", ";
        text += c.key + " " + valueText(c.before) + " -> " + valueText(c.after);
    }
    return text;
}

// Writes only the array, so inside an object the caller has to write its key first.
void writeChanges(JsonWriter& json, const std::vector<FieldChange>& changes) {
    json.beginArray();
    for (const FieldChange& c : changes) {
        json.beginObject();
        json.key("key").value(c.key);
        json.key("before");
        writeValue(json, c.before);
        json.key("after");
        writeValue(json, c.after);
        json.endObject();
    }
    json.endArray();
}

}  // namespace torvane::cli
