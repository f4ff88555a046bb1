#include "maps/RecordScan.h"

namespace torvane {

RecordScan RecordScan::run(std::span<const std::uint8_t> image) {
    RecordScan scan;
    // A record takes at least 20 bytes: this bounds both lists without a second walk.
    const std::size_t room = image.size() > Start ? (image.size() - Start) / UnitRecord::Size : 0;
    scan.units.reserve(room);
    const WalkTotals totals = walk(image, [&](RecordKind kind, std::size_t offset) {
        if (kind == RecordKind::Building)
            scan.buildings.push_back(BuildingRecord::fromFile(image.subspan(offset, BuildingRecord::Size)));
        else
            scan.units.push_back(UnitRecord::fromFile(image.subspan(offset, UnitRecord::Size)));
    });
    scan.units.shrink_to_fit();
    scan.cutOffTags = totals.cutOffTags;
    scan.strayBytes = totals.strayBytes;
    return scan;
}

}  // namespace torvane
