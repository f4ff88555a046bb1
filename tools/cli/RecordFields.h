#pragma once

#include "Fields.h"
#include "JsonWriter.h"
#include "maps/BuildingRecord.h"
#include "maps/RecordScan.h"
#include "maps/UnitRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torvane::cli {

// "building" / "unit".
std::string_view kindName(RecordKind kind);

// A record by its number in map-records ("building:3", "unit:12"; numbers from 1).
struct RecordRef {
    RecordKind kind = RecordKind::Building;
    std::size_t index = 0;

    std::string text() const;
    friend bool operator==(const RecordRef&, const RecordRef&) = default;
};
std::optional<RecordRef> parseRecordRef(std::string_view text);

// What the commands show of a record, under the keys map-edit takes (plus names, which are
// null for a code without one and for an empty unit slot):
//   building: code, name, owner, owner-name, x, y, level, life, satellite-defence, type-word,
//             slot1.code, slot1.name, slot1.upgrades ... slot5.upgrades
//   unit:     code, name, owner, owner-name, x, y (map tiles), pixel-x, pixel-y
Fields buildingFields(const BuildingRecord& building);
Fields unitFields(const UnitRecord& unit);

// One record as the answers show it: {"kind":"building","index":3, <fields>} in JSON, and as
// text "building:3 code=100(基地) owner=0(玩家) x=10 ..." (empty unit slots left out).
void writeRecord(JsonWriter& json, const RecordRef& ref, const Fields& fields);
std::string recordText(const RecordRef& ref, const Fields& fields);

}  // namespace torvane::cli
