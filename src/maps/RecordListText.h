#pragma once

#include "maps/BuildingRecord.h"
#include "maps/UnitRecord.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace torvane {

// The list lines of the building and unit editor (UTF-8): owner name, code name and the
// ordinal (from 1) with nothing between them, "(玩家)基地1"; a record marked deleted gets
// "    (删除)" in front. A code that the record's kind cannot carry (a building code outside
// 100-108 and 25-29, a unit code outside 1-15 and 40-46) shows as "(未知)": such a building
// is left out by the next save, and the line says so from the start.
class RecordListText {
public:
    static std::string building(const BuildingRecord& record, std::size_t ordinal);
    static std::string unit(const UnitRecord& record, std::size_t ordinal);

    static std::string_view buildingCodeName(int code);
    static std::string_view unitCodeName(int code);

    // The pieces put together: [deleted mark] owner name, code name, ordinal.
    static std::string line(int ownerByte, std::string_view codeName, std::size_t ordinal, bool deleted);
};

}  // namespace torvane
