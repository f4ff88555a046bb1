// Map files: any bytes go through the scan, the rebuild (with some records marked deleted
// or edited), the side swap and the list texts. Checked: nothing is read or written out of
// bounds (AddressSanitizer), and the results hold together.

#include "maps/EdtImage.h"
#include "maps/MapEndMarker.h"
#include "maps/RecordListText.h"
#include "maps/RecordScan.h"
#include "maps/SaveOrder.h"
#include "maps/SideSwap.h"

#include <cstdlib>
#include <vector>

using namespace torvane;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);  // exactly as long as the input
    RecordScan scan = RecordScan::run(image);

    // Let the input's own bytes decide which records are marked deleted or edited.
    for (std::size_t i = 0; i < scan.buildings.size(); ++i) {
        BuildingRecord& b = scan.buildings[i];
        if (b.byte(1) & 1) b.setPresent(false);
        if (b.byte(2) & 1) b.editCode(b.byte(3));
        (void)RecordListText::building(b, i + 1);
    }
    for (std::size_t i = 0; i < scan.units.size(); ++i) {
        UnitRecord& u = scan.units[i];
        if (u.byte(1) & 1) u.setPresent(false);
        if (u.byte(2) & 1) u.setTileX(u.byte(3));
        (void)u.tileY();
        (void)RecordListText::unit(u, i + 1);
    }

    const MapHeader header(image);
    const std::vector<std::uint8_t> rebuilt = SaveOrder::rebuild(header, scan.buildings, scan.units);
    std::size_t keptBuildings = 0, keptUnits = 0;
    for (const auto& b : scan.buildings) keptBuildings += SaveOrder::keeps(b);
    for (const auto& u : scan.units) keptUnits += SaveOrder::keeps(u);
    require(rebuilt.size() == MapHeader::Size + keptBuildings * BuildingRecord::Size + keptUnits * UnitRecord::Size + 4);
    require(MapEndMarker::endsWith(rebuilt));

    // The rebuilt file holds exactly the kept records, and rebuilding it again changes nothing.
    const RecordScan again = RecordScan::run(rebuilt);
    require(again.buildings.size() == keptBuildings && again.units.size() == keptUnits);
    require(again.cutOffTags == 0 && again.strayBytes == 4);
    require(SaveOrder::rebuild(MapHeader(rebuilt), again.buildings, again.units) == rebuilt);

    // Swapping twice gives the input back; the header and the length never change.
    std::vector<std::uint8_t> swapped(data, data + size);
    const SideSwap::Totals totals = SideSwap::apply(swapped);
    require(totals.buildings == scan.buildings.size() && totals.units == scan.units.size());
    require(std::equal(swapped.begin(), swapped.begin() + static_cast<std::ptrdiff_t>(std::min(size, MapHeader::Size)), data));
    SideSwap::apply(swapped);
    require(std::equal(swapped.begin(), swapped.end(), data));

    // Header fields read and written back through the image.
    EdtImage edt(std::vector<std::uint8_t>(data, data + size));
    MapHeader h = edt.header();
    h.setMoney(MapSide::Computer, h.money(MapSide::Player));
    h.setResearch(MapSide::Player, h.research(MapSide::Computer));
    h.storeTimeLimit(h.timeLimitActive(), h.timeLimitMinutes(), TimeOutcome::Failed);
    edt.setHeader(h);
    require(edt.size() == size);
    return 0;
}
