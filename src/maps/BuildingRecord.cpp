/*
 * Fills in a new building record's defaults and keeps the type word in step when a building's code
 * is edited.
 */
#include "maps/BuildingRecord.h"

#include "maps/UnitNameTable.h"

namespace torvane {

BuildingRecord BuildingRecord::makeNew(std::uint8_t code) {
    BuildingRecord r = blank(code, CodeOffset);
    r.bytes_[LevelOffset] = 1;
    // The argument is -1, not the code, so the word first follows the code in editCode.
    const TypeWord word = TypeWordForCode(-1);  // 13536 for every new record
    r.bytes_[TypeWordOffset] = word.low;
    r.bytes_[TypeWordOffset + 1] = word.high;
    r.bytes_[SatelliteDefenceOffset] = 1;
    r.bytes_[XOffset] = 10;
    r.bytes_[YOffset] = 10;
    r.bytes_[HitPointsOffset] = 100;
    return r;
}

void BuildingRecord::editCode(std::uint8_t code) {
    bytes_[CodeOffset] = code;
    // The code is already stored here, even when it is no building code.
    if (!UnitNameTable::isBuildingCode(code)) return;
    const TypeWord word = TypeWordForCode(code);
    bytes_[TypeWordOffset] = word.low;
    bytes_[TypeWordOffset + 1] = word.high;
}

}  // namespace torvane
