/*
 * Puts together the text of one list line for a building or unit record. Both kinds go through the
 * same line builder and differ only in which codes they accept as nameable.
 */
#include "maps/RecordListText.h"

#include "maps/UnitNameTable.h"

namespace torvane {

std::string RecordListText::line(int ownerByte, std::string_view codeName, std::size_t ordinal, bool deleted) {
    std::string text;
    if (deleted) text += UnitNameTable::deletedMark();
    text += UnitNameTable::ownerName(ownerByte);
    text += codeName;
    text += std::to_string(ordinal);
    return text;
}

// The name table also answers for unit codes, owners and marks, so the kind is checked first: a
// building with code 7 shows the unknown text, not a tank's name.
std::string_view RecordListText::buildingCodeName(int code) {
    return UnitNameTable::isBuildingCode(code) ? UnitNameTable::name(code) : UnitNameTable::unknown();
}

std::string_view RecordListText::unitCodeName(int code) {
    return UnitNameTable::isUnitCode(code) ? UnitNameTable::name(code) : UnitNameTable::unknown();
}

std::string RecordListText::building(const BuildingRecord& record, std::size_t ordinal) {
    return line(record.owner(), buildingCodeName(record.code()), ordinal, !record.present());
}

std::string RecordListText::unit(const UnitRecord& record, std::size_t ordinal) {
    return line(record.owner(), unitCodeName(record.code()), ordinal, !record.present());
}

}  // namespace torvane
