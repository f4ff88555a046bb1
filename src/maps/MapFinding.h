#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace torvane {

// The rules of the map check (MapCheck), each with a fixed severity.
enum class MapRule : std::uint8_t {
    UnknownCode,   // error: a building code the save leaves out, a unit code the editors do not know
    UnknownOwner,  // error: an owner other than 0-2 (the save leaves the record out)
    SlotCode,      // warning: a unit slot code that does not fit its building
    SharedTile,    // warning: two buildings or turrets on one tile
    NoBase,        // warning: the player or the computer owns buildings but no base
    OutsideMap,    // warning: a unit whose position is off the tiles 0-255
    CutOffTag,     // error: a record tag too close to the end of the file for its record
    NoEndMarker,   // error: the file does not end with the end marker
    StrayBytes,    // error: bytes after the header in no record, besides the end marker
    MoneyCap,      // error: money above the map settings editor's cap
    ResearchCap,   // error: a research index above the editor's cap
    TimeLimit,     // error: the time limit on with 0 minutes, or an outcome other than 0-2
};

enum class FindingSeverity : std::uint8_t { Error, Warning };

// What a finding is about: a record (with its number), the header or the file as a whole.
enum class FindingSubject : std::uint8_t { Building, Unit, Header, File };

// One finding of the map check. The message is a Chinese text of the core (TORVANE_TEXT,
// context "Core") with the placeholders %1, %2, %3 for `values`; the English comes from the
// translation of that text, so message() takes the text in the language wanted.
struct MapFinding {
    MapRule rule = MapRule::UnknownCode;
    FindingSubject subject = FindingSubject::File;
    std::size_t number = 0;  // the record's number from 1, as map-records and the lists count; 0 otherwise
    std::string_view text;   // the message in Chinese, with placeholders
    std::array<std::int64_t, 3> values{};

    FindingSeverity severity() const;
    std::string_view ruleId() const;  // "shared-tile", "unknown-code" ...
    // The message: `translated` (the text in the language wanted; `text` itself for Chinese)
    // with each %1, %2, %3 replaced by its value.
    std::string message(std::string_view translated) const;
    std::string message() const { return message(text); }
    // The same, appended to `out`.
    void appendMessage(std::string& out, std::string_view translated) const;

    friend bool operator==(const MapFinding&, const MapFinding&) = default;
};

FindingSeverity severityOf(MapRule rule);
std::string_view ruleId(MapRule rule);
std::string_view subjectName(FindingSubject subject);  // "building", "unit", "header", "file"

}  // namespace torvane
