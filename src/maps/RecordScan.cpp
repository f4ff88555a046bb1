#include "maps/RecordScan.h"

namespace torvane {

RecordScan RecordScan::run(std::span<const std::uint8_t> image) {
    RecordScan scan;
    // A first walk counts the records, so each list takes exactly its room at once (cheaper on
    // a large map than growing, or than reserving for the most records the file could hold).
    const WalkTotals counted = walk(image, [](RecordKind, std::size_t) {});
    scan.buildings.reserve(counted.buildings);
    scan.units.reserve(counted.units);
    const WalkTotals totals = walk(image, [&](RecordKind kind, std::size_t offset) {
        if (kind == RecordKind::Building)
            scan.buildings.push_back(BuildingRecord::fromFile(image.subspan(offset, BuildingRecord::Size)));
        else
            scan.units.push_back(UnitRecord::fromFile(image.subspan(offset, UnitRecord::Size)));
    });
    scan.cutOffTags = totals.cutOffTags;
    scan.strayBytes = totals.strayBytes;
    return scan;
}

}  // namespace torvane
