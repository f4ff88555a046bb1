// Map files: any bytes go through the scan, the rebuild (with some records marked deleted
// or edited), the side swap, the list texts, the map check and the map picture. Checked:
// nothing is read or written out of bounds (AddressSanitizer), and the results hold together.

#include "common/PictureFont.h"
#include "maps/EdtImage.h"
#include "maps/MapCheck.h"
#include "maps/MapEndMarker.h"
#include "maps/MapPicture.h"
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
    require(MapCheck::layout(rebuilt).empty());  // the save leaves nothing stray

    // The check: every finding names a record that exists, and says something.
    const RecordScan whole = RecordScan::run(image);
    for (const MapFinding& f : MapCheck::file(image)) {
        if (f.subject == FindingSubject::Building) require(f.number >= 1 && f.number <= whole.buildings.size());
        if (f.subject == FindingSubject::Unit) require(f.number >= 1 && f.number <= whole.units.size());
        if (f.subject == FindingSubject::Header || f.subject == FindingSubject::File) require(f.number == 0);
        require(!f.message().empty() && !f.ruleId().empty());
    }
    for (const MapFinding& f : MapCheck::records(header, scan.buildings, scan.units))
        require(f.subject != FindingSubject::File);

    // The picture of the edited records, at a scale and position the input chooses, with
    // every tenth record highlighted (some of them past the lists' ends). (The legend does not
    // depend on the map; the tests draw it.)
    static const std::unique_ptr<PictureFont> font = PictureFont::loadChinese();
    static MapPicture picture(font.get());  // as a window keeps its own: its tiles are reused
    picture.setRecords(scan.buildings, scan.units);
    const int scale = 1 + (size > 0 ? data[size - 1] % 24 : 0);
    const int left = (size > 1 ? data[size - 2] : 0) * scale - 600;
    const int top = (size > 2 ? data[size - 3] : 0) * scale - 600;
    std::vector<RecordRef> highlighted;
    for (std::size_t i = 0; i < scan.buildings.size() + 3; i += 10) highlighted.push_back({RecordKind::Building, i});
    for (std::size_t i = 0; i < scan.units.size() + 3; i += 10) highlighted.push_back({RecordKind::Unit, i});
    MapPictureOptions options;
    options.highlighted = highlighted;
    const MapView view{scale, left, top, 48, 40};
    const RgbaImage drawn = picture.render(view, options);
    const MapPictureLayout layout = picture.layout(view, options);
    require(drawn.width() == layout.width && drawn.height() == layout.height);
    const TileArea extent = picture.tiles().extent(2);
    require(extent.left >= 0 && extent.top >= 0 && extent.right <= MapTileCount && extent.bottom <= MapTileCount);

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
