/*
 * Swaps owners 0 and 1 directly in the image bytes, using the record walk to find each owner byte
 * and to count the records.
 */
#include "maps/SideSwap.h"

#include "maps/BuildingRecord.h"
#include "maps/RecordScan.h"
#include "maps/UnitRecord.h"

namespace torvane {

SideSwap::Totals SideSwap::apply(std::span<std::uint8_t> image) {
    Totals totals;
    const RecordScan::WalkTotals walked = RecordScan::walk(image, [&](RecordKind kind, std::size_t offset) {
        const std::size_t at =
            offset + (kind == RecordKind::Building ? BuildingRecord::OwnerOffset : UnitRecord::OwnerOffset);
        const std::uint8_t owner = image[at];
        // The walk has already read this record's tag and steps over the whole record next, so the
        // write cannot change what it finds.
        image[at] = swappedOwner(owner);
        if (owner != image[at]) ++totals.swapped;
    });
    totals.buildings = walked.buildings;
    totals.units = walked.units;
    totals.cutOffTags = walked.cutOffTags;
    return totals;
}

}  // namespace torvane
