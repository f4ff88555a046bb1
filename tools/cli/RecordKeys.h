#pragma once

#include "Answer.h"
#include "RecordFields.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::cli {

// The keys map-edit and map-add take, each bound to a cell of the building and unit editor
// (RecordLists::writeCell), with the editor's cap of 255:
//   building: code (100-108, 25-29), level, owner, satellite-defence (on|off or 0-255), x, y,
//             life, slot1.code ... slot5.code, slot1.upgrades ... slot5.upgrades (0-255)
//   unit:     code (1-15, 40-46), owner, x, y (map tiles 0-255)
// owner is player, computer or neutral (or 0, 1, 2). Numbers above 255 are brought down to it
// with a note, as the editor's edit box does; a code or owner that the save would leave out
// is refused instead (map-delete removes a record).
enum class KeyShape : std::uint8_t { Byte, Switch, Owner, BuildingCode, UnitCode };

struct RecordKey {
    std::string name;
    std::size_t cell;  // the editor's cell (RecordLists::writeCell)
    KeyShape shape;
};

std::span<const RecordKey> recordKeys(RecordKind kind);

struct RecordValue {
    const RecordKey* key;
    std::uint8_t value;
};

// One record's part of a map-edit or map-add command line: the record (for map-add, its kind
// and index 0) and its KEY=VALUE arguments.
struct RecordArguments {
    RecordRef ref;
    std::vector<RecordValue> values;
};

// Reads "building:3 owner=computer x=12 unit:5 y=3" (map-edit: `newRecords` false) or
// "building code=101 unit code=3 owner=neutral" (map-add: true). Throws a usage error for an
// unknown key, a bad value, a key given twice for one record, a record given twice, or (for
// map-edit) a record without keys. Caps are noted on the answer.
std::vector<RecordArguments> parseRecordArguments(std::span<const std::string> words, bool newRecords,
                                                  Answer& answer);

// The help text of the keys (for the commands' help).
std::string_view recordKeysHelp();

}  // namespace torvane::cli
