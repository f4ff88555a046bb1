#pragma once

#include "JsonWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torvane::cli {

// One value a command reports: nothing (JSON null), a whole number, a switch, or a text.
using FieldValue = std::variant<std::monostate, std::int64_t, bool, std::string>;

// A named value. Keys are the names the set and edit commands take; a dot in a key nests the
// value in the JSON answer ("player.air.bomber" is {"player":{"air":{"bomber":...}}}).
struct Field {
    std::string key;
    FieldValue value;
};
using Fields = std::vector<Field>;

// A whole number of any integer type as a value.
template <class Number>
FieldValue numberValue(Number n) {
    return FieldValue(static_cast<std::int64_t>(n));
}

// Writes the fields as members of the JSON object that is open, nesting dotted keys. Fields
// that share a prefix must stand together.
void writeFields(JsonWriter& json, const Fields& fields);
void writeValue(JsonWriter& json, const FieldValue& value);

// A value as the text answers show it: numbers in decimal, switches "on"/"off", null "-".
std::string valueText(const FieldValue& value);

// Whether a field only names another one ("name", "slot1.name", "owner-name"): text answers
// show it in brackets after that value, and changes leave it out.
bool isNameField(std::string_view key);

// "key=value key=value ...", each name field in brackets after the value before it.
std::string fieldsText(const Fields& fields);

// The fields whose value differs between two views of the same thing (same keys, same
// order), names left out.
struct FieldChange {
    std::string key;
    FieldValue before;
    FieldValue after;
};
std::vector<FieldChange> changedFields(const Fields& before, const Fields& after);

// "owner 1 -> 0, x 10 -> 12"
std::string changesText(const std::vector<FieldChange>& changes);
// [{"key":"owner","before":1,"after":0}, ...]
void writeChanges(JsonWriter& json, const std::vector<FieldChange>& changes);

}  // namespace torvane::cli
