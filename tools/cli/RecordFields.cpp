/*
 * Turns building and unit records into ordered lists of keys and values and writes these as JSON
 * objects or text lines. A caller pairs a field list with a RecordRef, the record's kind and its
 * number counted from 1, and hands both to writeRecord or recordText; parseRecordRef reads the
 * same kind:number form back from an argument. The order of the fields matters, because recordText
 * finds empty unit slots by position.
 */
#include "RecordFields.h"

#include "ArgumentValues.h"
#include "CodeNames.h"
#include "maps/UnitNameTable.h"

namespace torvane::cli {
namespace {

// A code without a name gives an empty value, and the field itself stays, so the list's length
// does not depend on the codes.
FieldValue nameOr(bool named, int code) {
    return named ? FieldValue(std::string(CodeNames::name(code))) : FieldValue();
}

// Only owners 0 to 2 have a name; a higher byte would land on table entries beyond the owners.
FieldValue ownerName(std::uint8_t owner) { return nameOr(owner <= 2, owner + UnitNameTable::OwnerBase); }

// Slots count from 0 in the code and from 1 in the keys: slot 0 and "code" give slot1.code.
std::string slotKey(int slot, std::string_view what) { return "slot" + std::to_string(slot + 1) + "." + std::string(what); }

}  // namespace

std::string_view kindName(RecordKind kind) { return kind == RecordKind::Building ? "building" : "unit"; }

std::string RecordRef::text() const { return std::string(kindName(kind)) + ":" + std::to_string(index); }

// "unit:5" gives a unit with index 5. A missing colon, a number that does not parse, the number 0
// or another kind gives an empty result. Whether the map has such a record is left to the caller,
// as no map is at hand here.
std::optional<RecordRef> parseRecordRef(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kind = text.substr(0, colon);
    const auto number = parseWholeNumber(text.substr(colon + 1));
    if (!number || *number == 0) return std::nullopt;
    if (kind == "building") return RecordRef{RecordKind::Building, static_cast<std::size_t>(*number)};
    if (kind == "unit") return RecordRef{RecordKind::Unit, static_cast<std::size_t>(*number)};
    return std::nullopt;
}

Fields buildingFields(const BuildingRecord& b) {
    Fields f{
        {"code", numberValue(b.code())},
        {"name", nameOr(UnitNameTable::isBuildingCode(b.code()), b.code())},
        {"owner", numberValue(b.owner())},
        {"owner-name", ownerName(b.owner())},
        {"x", numberValue(b.x())},
        {"y", numberValue(b.y())},
        {"level", numberValue(b.level())},
        {"life", numberValue(b.hitPoints())},
        {"satellite-defence", numberValue(b.satelliteDefence())},
        {"type-word", numberValue(b.typeWord().value())},
    };
    // Each slot adds exactly three fields in the order code, name, upgrades. recordText looks for
    // the upgrades two places after the code, so the order must stay.
    for (int s = 0; s < BuildingRecord::SlotCount; ++s) {
        const std::uint8_t code = b.unitSlot(s);
        f.push_back({slotKey(s, "code"), numberValue(code)});
        // A slot's name depends on the table having one for the code, not on isUnitCode, so a slot
        // can show names of things other than units.
        f.push_back({slotKey(s, "name"), nameOr(UnitNameTable::name(code) != UnitNameTable::unknown(), code)});
        f.push_back({slotKey(s, "upgrades"), numberValue(b.upgrades(s))});
    }
    return f;
}

Fields unitFields(const UnitRecord& u) {
    return {
        {"code", numberValue(u.code())},
        {"name", nameOr(UnitNameTable::isUnitCode(u.code()), u.code())},
        {"owner", numberValue(u.owner())},
        {"owner-name", ownerName(u.owner())},
        {"x", numberValue(u.tileX())},
        {"y", numberValue(u.tileY())},
        {"pixel-x", numberValue(u.pixelX())},
        {"pixel-y", numberValue(u.pixelY())},
    };
}

void writeRecord(JsonWriter& json, const RecordRef& ref, const Fields& fields) {
    json.beginObject();
    json.key("kind").value(kindName(ref.kind));
    json.key("index").number(ref.index);
    writeFields(json, fields);
    json.endObject();
}

// Leaves out empty slots in text only; writeRecord keeps them. A slot with code 0 but upgrades 3
// is still shown.
std::string recordText(const RecordRef& ref, const Fields& fields) {
    Fields shown;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // An empty unit slot (code and upgrades 0) says nothing: its three fields are skipped.
        if (fields[i].key.starts_with("slot") && fields[i].key.ends_with(".code") && i + 2 < fields.size() &&
            fields[i].value == numberValue(0) && fields[i + 2].value == numberValue(0)) {
            // With the loop's own step this moves on three places, from slot1.code to slot2.code.
            i += 2;
            continue;
        }
        shown.push_back(fields[i]);
    }
    return ref.text() + " " + fieldsText(shown);
}

}  // namespace torvane::cli
