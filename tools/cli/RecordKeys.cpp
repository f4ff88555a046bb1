/*
 * Turns the record words of a command line into records, each with the cells to set and a byte for
 * each. A word that is not KEY=VALUE opens a record, and the KEY=VALUE words after it belong to
 * that record until the next one opens. Each key is looked up in a table for the record's kind,
 * which gives the cell and the shape its text is checked against. The results point into those
 * tables, which live until the program ends. A refusal is thrown, so the caller gets the whole
 * list or nothing.
 */
#include "RecordKeys.h"

#include "ArgumentValues.h"
#include "maps/RecordLists.h"
#include "maps/UnitNameTable.h"

#include <algorithm>

namespace torvane::cli {
namespace {

std::vector<RecordKey> makeBuildingKeys() {
    std::vector<RecordKey> keys{
        {"code", BuildingRecord::CodeOffset, KeyShape::BuildingCode},
        {"level", BuildingRecord::LevelOffset, KeyShape::Byte},
        {"owner", BuildingRecord::OwnerOffset, KeyShape::Owner},
        {"satellite-defence", BuildingRecord::SatelliteDefenceOffset, KeyShape::Switch},
        {"x", BuildingRecord::XOffset, KeyShape::Byte},
        {"y", BuildingRecord::YOffset, KeyShape::Byte},
        {"life", BuildingRecord::HitPointsOffset, KeyShape::Byte},
    };
    // Slots count from 1 on the command line and from 0 in the record: s = 0 makes slot1.code and
    // slot1.upgrades.
    for (int s = 0; s < BuildingRecord::SlotCount; ++s) {
        const std::string slot = "slot" + std::to_string(s + 1);
        keys.push_back({slot + ".code", BuildingRecord::unitSlotOffset(s), KeyShape::Byte});
        keys.push_back({slot + ".upgrades", BuildingRecord::upgradeOffset(s), KeyShape::Byte});
    }
    return keys;
}

// The table is built on the first call and not changed afterwards. It must stay that way, since
// RecordValue::key holds addresses of its elements.
const std::vector<RecordKey>& buildingKeys() {
    static const std::vector<RecordKey> keys = makeBuildingKeys();
    return keys;
}

const std::vector<RecordKey>& unitKeys() {
    static const std::vector<RecordKey> keys{
        {"code", UnitRecord::CodeOffset, KeyShape::UnitCode},
        {"owner", UnitRecord::OwnerOffset, KeyShape::Owner},
        {"x", RecordLists::TileXCell, KeyShape::Byte},
        {"y", RecordLists::TileYCell, KeyShape::Byte},
    };
    return keys;
}

// Gives the byte to store for one key, or throws a usage error that names the record, the key and
// the text. Owners and codes must match exactly; the other shapes accept larger numbers and cap
// them.
std::uint8_t parseValue(const RecordKey& key, const std::string& value, const std::string& where, Answer& answer) {
    const auto refuse = [&](const std::string& takes, const std::string& why = "") {
        return usageError(where + ": " + key.name + " takes " + takes + ", not \"" + value + "\"" +
                          (why.empty() ? "" : " (" + why + ")"));
    };
    if (key.shape == KeyShape::Owner) {
        const auto owner = parseOwner(value);
        if (!owner) throw refuse("player, computer or neutral (or 0, 1, 2)", "the save leaves out a record of any other owner");
        return *owner;
    }
    // A switch word gives 1 or 0 here. Other text goes on to the number check below, so
    // satellite-defence=7 stores 7.
    if (key.shape == KeyShape::Switch) {
        if (const auto on = parseSwitch(value)) return *on ? 1 : 0;
    }
    const auto number = parseWholeNumber(value);
    if (key.shape == KeyShape::BuildingCode) {
        // The number is held to 999 before it becomes an int, because a plain cast could wrap a
        // huge number into a real code: 4294967396 would turn into 100 where int has 32 bits.
        if (!number || !UnitNameTable::isBuildingCode(static_cast<int>(std::min<std::uint64_t>(*number, 999))))
            throw refuse("a building or turret code (100-108, 25-29)", "the save leaves out a building with any other code");
        return static_cast<std::uint8_t>(*number);
    }
    if (key.shape == KeyShape::UnitCode) {
        if (!number || !UnitNameTable::isUnitCode(static_cast<int>(std::min<std::uint64_t>(*number, 999))))
            throw refuse("a unit code (1-15, 40-46)");
        return static_cast<std::uint8_t>(*number);
    }
    if (!number) throw refuse(key.shape == KeyShape::Switch ? "on, off or a whole number 0-255" : "a whole number 0-255");
    // Compares the number as typed, before any clamping, so the note shows what the user wrote:
    // 300 is noted and then stored as 255.
    if (*number > static_cast<std::uint64_t>(RecordLists::CellCap))
        answer.note(where + ": " + key.name + " " + value + " capped to " + std::to_string(RecordLists::CellCap));
    // The clamp to 1000 keeps the number within the signed type and still above the cap, so
    // capped() gives the same result as for the full number.
    return RecordLists::capped(static_cast<long long>(std::min<std::uint64_t>(*number, 1000)));
}

}  // namespace

std::span<const RecordKey> recordKeys(RecordKind kind) {
    return kind == RecordKind::Building ? std::span<const RecordKey>(buildingKeys()) : std::span<const RecordKey>(unitKeys());
}

// Goes through the words once, keeping the open record at the back of the list. The order of words
// matters, as a key applies to the record named last before it.
std::vector<RecordArguments> parseRecordArguments(std::span<const std::string> words, bool newRecords, Answer& answer) {
    std::vector<RecordArguments> records;
    for (const std::string& word : words) {
        const auto kv = splitKeyValue(word);
        if (!kv) {
            std::optional<RecordRef> ref;
            // A new record has no number yet, so its index stays 0 until the session adds it.
            if (newRecords && (word == "building" || word == "unit"))
                ref = RecordRef{word == "building" ? RecordKind::Building : RecordKind::Unit, 0};
            else if (!newRecords)
                ref = parseRecordRef(word);
            if (!ref)
                throw usageError(newRecords ? "expected building, unit or KEY=VALUE, got \"" + word + "\""
                                            : "expected building:N, unit:N or KEY=VALUE, got \"" + word + "\"");
            // A repeat is refused for existing records alone. For new ones, "unit unit" asks for
            // two records, and both carry index 0.
            if (!newRecords && std::any_of(records.begin(), records.end(), [&](const RecordArguments& r) { return r.ref == *ref; }))
                throw usageError(ref->text() + " is given twice (give all its keys together)");
            records.push_back({*ref, {}});
            continue;
        }
        if (records.empty())
            throw usageError("\"" + word + "\" comes before any record: " +
                             (newRecords ? "name the kind first (building or unit)" : "name the record first (building:N or unit:N)"));
        RecordArguments& record = records.back();
        const std::string where = newRecords ? "new " + std::string(kindName(record.ref.kind)) : record.ref.text();
        const auto keys = recordKeys(record.ref.kind);
        const auto key = std::find_if(keys.begin(), keys.end(), [&](const RecordKey& k) { return k.name == kv->key; });
        if (key == keys.end())
            throw usageError(where + ": unknown key \"" + kv->key + "\" for a " + std::string(kindName(record.ref.kind)) +
                             " (torvane-cli help " + (newRecords ? "map-add" : "map-edit") + " lists the keys)");
        // Comparing addresses is enough here, as both pointers lead into the same table for the
        // record's kind.
        if (std::any_of(record.values.begin(), record.values.end(), [&](const RecordValue& v) { return v.key == &*key; }))
            throw usageError(where + ": " + key->name + " is given twice");
        record.values.push_back({&*key, parseValue(*key, kv->value, where, answer)});
    }
    // A new record may come without keys, since it then takes the defaults; an existing one
    // without keys would ask for no change.
    if (!newRecords)
        for (const RecordArguments& r : records)
            if (r.values.empty()) throw usageError(r.ref.text() + ": no KEY=VALUE to change");
    return records;
}

// The ranges and key names here are written by hand, apart from the tables and checks above, so a
// change to either has to be made in both places.
std::string_view recordKeysHelp() {
    return R"(Keys of a building (or turret):
  code                 100-108 buildings, 25-29 turrets (torvane-cli help codes lists them)
  owner                player, computer or neutral (or 0, 1, 2)
  x, y                 position in map tiles, 0-255
  level                0-255
  life                 hit points, 0-255 (normally not above 100)
  satellite-defence    on or off (or a number 0-255)
  slot1.code ... slot5.code          the unit in each of the five unit slots, 0-255 (0 = empty):
                       tanks and special units for factories, air units 30-34 for the air
                       strike building, resource factors 16-24 for resource buildings
  slot1.upgrades ... slot5.upgrades  upgrade count of each slot, 0-255
Keys of a unit:
  code                 1-15 tanks, 40-46 special units
  owner                player, computer or neutral (or 0, 1, 2)
  x, y                 position in map tiles, 0-255 (stored as pixels: tile * 32 + 16)
Numbers above 255 are brought down to 255 (with a note), as in the map editor. A code or an
owner outside these is refused, since the save would leave the record out.
)";
}

}  // namespace torvane::cli
