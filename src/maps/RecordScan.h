#pragma once

#include "maps/BuildingRecord.h"
#include "maps/MapHeader.h"
#include "maps/UnitRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace torvane {

enum class RecordKind : std::uint8_t { Building, Unit };

// The walk over the records of a map file. From offset 376, a byte 123 starts a 76-byte
// building record and a byte 224 a 20-byte unit record; the walk goes on right after a
// record, and skips any other byte one at a time (junk between records is allowed).
//
// A tag so close to the end that its record would run past the last byte (a building tag
// within the last 75 bytes, a unit tag within the last 19) is not a record: it is skipped
// like any other stray byte and counted in cutOffTags, so the file still opens and nothing is
// ever read past its end. The editor's rebuild drops such a fragment along with the other
// stray bytes; the side swap leaves it as it is.
class RecordScan {
public:
    static constexpr std::size_t Start = MapHeader::Size;

    std::vector<BuildingRecord> buildings;  // in file order, all present
    std::vector<UnitRecord> units;
    std::size_t cutOffTags = 0;   // tags skipped because their record would run past the end
    std::size_t strayBytes = 0;   // bytes from 376 on that belong to no record (end marker included)

    // Lists every record of the image (an image shorter than 377 bytes has none).
    static RecordScan run(std::span<const std::uint8_t> image);

    struct WalkTotals {
        std::size_t buildings = 0;
        std::size_t units = 0;
        std::size_t cutOffTags = 0;
        std::size_t strayBytes = 0;
    };

    // Calls visit(kind, offset) for every whole record, in file order.
    template <class Visit>
    static WalkTotals walk(std::span<const std::uint8_t> image, Visit&& visit) {
        WalkTotals totals;
        const std::size_t length = image.size();
        std::size_t pos = Start;
        while (pos < length) {
            const std::uint8_t tag = image[pos];
            const std::size_t left = length - pos;
            if (tag == BuildingRecord::Tag && left >= BuildingRecord::Size) {
                visit(RecordKind::Building, pos);
                ++totals.buildings;
                pos += BuildingRecord::Size;
            } else if (tag == UnitRecord::Tag && left >= UnitRecord::Size) {
                visit(RecordKind::Unit, pos);
                ++totals.units;
                pos += UnitRecord::Size;
            } else {
                if (tag == BuildingRecord::Tag || tag == UnitRecord::Tag) ++totals.cutOffTags;
                ++totals.strayBytes;
                ++pos;
            }
        }
        return totals;
    }
};

}  // namespace torvane
