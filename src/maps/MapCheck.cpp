/*
 * Checks a map's layout, header, buildings and units against fixed rules and hands each breach to
 * a sink as a finding. The checks share no state, so the order of the calls alone sets the order
 * of the findings. Buildings take two passes, since a shared tile or a lacking base shows only
 * when all of them are known; units are judged one at a time. The forms that return a vector run
 * the sink forms through collected().
 */
#include "maps/MapCheck.h"

#include "common/TranslatableText.h"
#include "maps/MapEndMarker.h"
#include "maps/RecordScan.h"
#include "maps/SaveOrder.h"
#include "maps/UnitNameTable.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr int MapTiles = 256;

MapFinding finding(MapRule rule, FindingSubject subject, std::size_t number, std::string_view text,
                   std::int64_t a = 0, std::int64_t b = 0, std::int64_t c = 0) {
    return {rule, subject, number, text, {a, b, c}};
}

// What a building's unit slots may hold besides 0 (empty), and the message when they hold else.
struct SlotRule {
    // The default range 0 to -1 is empty, so a rule with neither a range nor `units` lets only 0
    // through.
    int first = 0;  // a range of codes, or the unit codes when `units`
    int last = -1;
    bool units = false;
    std::string_view text;

    bool fits(int code) const {
        return code == 0 || (units ? UnitNameTable::isUnitCode(code) : code >= first && code <= last);
    }
};

// Asked only for buildings the save keeps. The text goes with the rule, so a changed range needs
// its message changed too.
SlotRule slotRule(int buildingCode) {
    switch (buildingCode) {
        case 101:
        case 102:
        case 103:
        case 108: return {0, -1, true, TORVANE_TEXT("Core", "单位%1的代码 %2 不是坦克或特殊单位的代码（1–15、40–46）。")};
        case 104: return {30, 34, false, TORVANE_TEXT("Core", "单位%1的代码 %2 不是空军单位的代码（30–34）。")};
        case 105: return {16, 18, false, TORVANE_TEXT("Core", "单位%1的代码 %2 不是金币流入的代码（16–18）。")};
        case 106: return {19, 21, false, TORVANE_TEXT("Core", "单位%1的代码 %2 不是研究指数流入的代码（19–21）。")};
        case 107: return {22, 24, false, TORVANE_TEXT("Core", "单位%1的代码 %2 不是生产加速流入的代码（22–24）。")};
        default: return {0, -1, false, TORVANE_TEXT("Core", "单位%1的代码是 %2，但基地和炮塔不带单位（应为 0）。")};
    }
}

void checkHeader(const MapHeader& header, const MapCheck::Sink& out) {
    const auto h = [&](MapRule rule, std::string_view text, std::int64_t value = 0) {
        out(finding(rule, FindingSubject::Header, 0, text, value));
    };
    // The cap itself is allowed: 900000 passes and 900001 is reported.
    if (header.money(MapSide::Player) > MapHeader::MoneyCap)
        h(MapRule::MoneyCap, TORVANE_TEXT("Core", "玩家金钱 %1 超过编辑器的上限 900000。"), header.money(MapSide::Player));
    if (header.money(MapSide::Computer) > MapHeader::MoneyCap)
        h(MapRule::MoneyCap, TORVANE_TEXT("Core", "电脑金钱 %1 超过编辑器的上限 900000。"), header.money(MapSide::Computer));
    if (header.research(MapSide::Player) > MapHeader::ResearchCap)
        h(MapRule::ResearchCap, TORVANE_TEXT("Core", "玩家研究指数 %1 超过编辑器的上限 9900。"), header.research(MapSide::Player));
    if (header.research(MapSide::Computer) > MapHeader::ResearchCap)
        h(MapRule::ResearchCap, TORVANE_TEXT("Core", "电脑研究指数 %1 超过编辑器的上限 9900。"), header.research(MapSide::Computer));
    // The minutes and the outcome count only while the limit is on. Both findings can come from
    // one header, for 0 minutes with outcome 5, say.
    if (header.timeLimitActive() && header.timeLimitMinutes() == 0)
        h(MapRule::TimeLimit, TORVANE_TEXT("Core", "时间限制已开启，但时间是 0 分钟。"));
    if (header.timeLimitActive() && header.timeOutcomeByte() > static_cast<std::uint8_t>(TimeOutcome::Reinforcements))
        h(MapRule::TimeLimit, TORVANE_TEXT("Core", "时间限制已开启，但时间到后的结果 %1 不是 0–2。"), header.timeOutcomeByte());
}

void checkBuildings(std::span<const BuildingRecord> buildings, const MapCheck::Sink& out) {
    // First what the later rules need: for every building the save keeps, the first one kept on
    // its tile (the pairs of tile and number sorted, so the first of each tile leads its run),
    // and per side whether it has a base and which building it owns first.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> byTile;  // (tile, number)
    bool hasBase[2] = {false, false};
    // Numbers start at 1, so 0 stands for a side that has no kept building yet. Neutral buildings
    // enter neither array, which have room for owners 0 and 1 only.
    std::size_t firstOfSide[2] = {0, 0};
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const BuildingRecord& b = buildings[i];
        if (!SaveOrder::keeps(b)) continue;
        // Row times 256 plus column gives one key for each tile: x 3, y 2 becomes 515.
        byTile.emplace_back(static_cast<std::uint32_t>(b.y() * MapTiles + b.x()), static_cast<std::uint32_t>(i + 1));
        if (b.owner() < 2) {
            hasBase[b.owner()] = hasBase[b.owner()] || b.code() == 100;
            if (firstOfSide[b.owner()] == 0) firstOfSide[b.owner()] = i + 1;
        }
    }
    std::sort(byTile.begin(), byTile.end());
    std::vector<std::uint32_t> firstOnTile(buildings.size() + 1, 0);  // by number
    // Each entry copies the answer of the one before it on the same tile, which the sort has
    // already put in place. Buildings 2, 5 and 9 on one tile all get 2: 5 takes it from 2, and 9
    // takes it from 5. Numbers the save drops stay 0.
    for (std::size_t k = 0; k < byTile.size(); ++k)
        firstOnTile[byTile[k].second] = k > 0 && byTile[k - 1].first == byTile[k].first ? firstOnTile[byTile[k - 1].second]
                                                                                        : byTile[k].second;
    constexpr std::string_view NoBaseText[2] = {TORVANE_TEXT("Core", "玩家有建筑，但没有基地（代码 100）。"),
                                                TORVANE_TEXT("Core", "电脑有建筑，但没有基地（代码 100）。")};

    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const BuildingRecord& b = buildings[i];
        if (!b.present()) continue;
        // Deleted records are skipped but still use up a number, so a finding names the record's
        // place in the whole list.
        const std::size_t number = i + 1;
        const auto add = [&](MapRule rule, std::string_view text, std::int64_t x = 0, std::int64_t y = 0, std::int64_t z = 0) {
            out(finding(rule, FindingSubject::Building, number, text, x, y, z));
        };
        if (!UnitNameTable::isBuildingCode(b.code()))
            add(MapRule::UnknownCode,
                TORVANE_TEXT("Core", "建筑代码 %1 不是建筑或炮塔的代码（100–108、25–29），保存时会丢掉这个建筑。"), b.code());
        if (b.owner() >= SaveOrder::OwnerCount)
            add(MapRule::UnknownOwner,
                TORVANE_TEXT("Core", "所属 %1 不是 0（玩家）、1（电脑）或 2（中立），保存时会丢掉这个建筑。"), b.owner());
        // A dropped building may have had both errors above, but gets no warnings. The test must
        // match the one in the first pass, or a building with firstOnTile 0 would be reported as
        // sharing its tile.
        if (!SaveOrder::keeps(b)) continue;
        const SlotRule slots = slotRule(b.code());
        // Slots are counted from 1 in the message, and each slot that does not fit gives its own
        // finding.
        for (int slot = 0; slot < BuildingRecord::SlotCount; ++slot)
            if (!slots.fits(b.unitSlot(slot))) add(MapRule::SlotCode, slots.text, slot + 1, b.unitSlot(slot));
        const std::uint32_t first = firstOnTile[number];
        // The first building on a tile is not reported itself; three on one tile give two
        // findings, both naming the first.
        if (first != number)
            add(MapRule::SharedTile, TORVANE_TEXT("Core", "和建筑%3在同一格 (%1, %2)。"), b.x(), b.y(), first);
        // Tied to the side's first kept building so that the warning comes once per side. A base
        // further down the list still counts, because hasBase was completed in the first pass.
        for (int side = 0; side < 2; ++side)
            if (firstOfSide[side] == number && !hasBase[side]) add(MapRule::NoBase, NoBaseText[side]);
    }
}

void checkUnit(const UnitRecord& u, std::size_t number, const MapCheck::Sink& out) {
    if (!u.present()) return;
    if (!UnitNameTable::isUnitCode(u.code()))
        out(finding(MapRule::UnknownCode, FindingSubject::Unit, number,
                    TORVANE_TEXT("Core", "单位代码 %1 不是编辑器认识的单位代码（1–15、40–46）。"), u.code()));
    if (u.owner() >= SaveOrder::OwnerCount) {
        out(finding(MapRule::UnknownOwner, FindingSubject::Unit, number,
                    TORVANE_TEXT("Core", "所属 %1 不是 0（玩家）、1（电脑）或 2（中立），保存时会丢掉这个单位。"), u.owner()));
        // The save drops this unit, so its position no longer matters. An unknown code does not
        // end the check: such a unit can also be reported as outside the map.
        return;
    }
    const int x = u.tileX();
    const int y = u.tileY();
    // The test is by tile, but the finding carries the stored pixels.
    if (x < 0 || x >= MapTiles || y < 0 || y >= MapTiles)
        out(finding(MapRule::OutsideMap, FindingSubject::Unit, number,
                    TORVANE_TEXT("Core", "单位的位置（像素 x %1, y %2）在地图的格 0–255 之外。"), u.pixelX(), u.pixelY()));
}

// The sink refers to the local vector, so `check` may use it only during the call and must not
// keep it.
std::vector<MapFinding> collected(const std::function<void(const MapCheck::Sink&)>& check) {
    std::vector<MapFinding> out;
    check([&](const MapFinding& f) { out.push_back(f); });
    return out;
}

}  // namespace

void MapCheck::records(const MapHeader& header, std::span<const BuildingRecord> buildings, std::span<const UnitRecord> units,
                       const Sink& sink) {
    checkHeader(header, sink);
    checkBuildings(buildings, sink);
    for (std::size_t i = 0; i < units.size(); ++i) checkUnit(units[i], i + 1, sink);
}

std::vector<MapFinding> MapCheck::records(const MapHeader& header, std::span<const BuildingRecord> buildings,
                                          std::span<const UnitRecord> units) {
    return collected([&](const Sink& sink) { records(header, buildings, units, sink); });
}

void MapCheck::layout(std::span<const std::uint8_t> image, const Sink& out) {
    // The gaps between records (and after the last) are the stray bytes; a tag in a gap was
    // skipped because its record would run past the end.
    std::size_t recordsEnd = RecordScan::Start;
    std::size_t strayCount = 0;
    std::size_t firstStray = 0;
    // Takes the bytes from `from` up to but not including `to`. `to` must not be the smaller,
    // since the count is unsigned and would wrap. With a record ending at 452 and the next at 460,
    // it adds 8 strays, the first at 452. Tags found here count as strays as well.
    const auto gap = [&](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; ++at) {
            const std::uint8_t tag = image[at];
            if (tag == BuildingRecord::Tag)
                out(finding(MapRule::CutOffTag, FindingSubject::File, 0,
                            TORVANE_TEXT("Core", "偏移 %1 处的建筑标记离文件末尾太近，放不下一个建筑记录（76 字节）。"),
                            static_cast<std::int64_t>(at)));
            else if (tag == UnitRecord::Tag)
                out(finding(MapRule::CutOffTag, FindingSubject::File, 0,
                            TORVANE_TEXT("Core", "偏移 %1 处的单位标记离文件末尾太近，放不下一个单位记录（20 字节）。"),
                            static_cast<std::int64_t>(at)));
        }
        if (from < to && strayCount == 0) firstStray = from;
        strayCount += to - from;
    };
    const std::size_t length = image.size();
    // The walk must give offsets in rising order, since each gap runs from the end of the previous
    // record to the start of this one.
    RecordScan::walk(image, [&](RecordKind kind, std::size_t offset) {
        gap(recordsEnd, offset);
        recordsEnd = offset + (kind == RecordKind::Building ? BuildingRecord::Size : UnitRecord::Size);
    });
    // The end marker counts only where it stands apart from the last record.
    const std::size_t markerSize = MapEndMarker::Bytes.size();
    // Four bytes must be left after the last record; otherwise a record whose own last bytes equal
    // the marker would pass for it. With records ending at 452, the file must be at least 456
    // long.
    const bool marker = length >= recordsEnd + markerSize && MapEndMarker::endsWith(image);
    // A file shorter than the header is below recordsEnd, and the guard keeps the unsigned
    // subtraction in gap() from wrapping. Without a marker the whole tail is stray.
    if (length > recordsEnd) gap(recordsEnd, marker ? length - markerSize : length);
    if (!marker)
        out(finding(MapRule::NoEndMarker, FindingSubject::File, 0, TORVANE_TEXT("Core", "文件末尾没有结束标记 232 29 0 0。")));
    // One finding sums up all gaps, however many there are.
    if (strayCount > 0)
        out(finding(MapRule::StrayBytes, FindingSubject::File, 0,
                    TORVANE_TEXT("Core", "文件头之后不属于任何记录的字节：%1 个，第一个在偏移 %2。"),
                    static_cast<std::int64_t>(strayCount), static_cast<std::int64_t>(firstStray)));
}

std::vector<MapFinding> MapCheck::layout(std::span<const std::uint8_t> image) {
    return collected([&](const Sink& sink) { layout(image, sink); });
}

void MapCheck::file(std::span<const std::uint8_t> image, const Sink& sink) {
    layout(image, sink);
    // A short image still gets a header check, with its missing bytes read as 0.
    checkHeader(MapHeader(image), sink);
    // The buildings are looked at together (tiles, bases); the units one by one, straight from
    // the image, so a large map is not copied.
    std::vector<BuildingRecord> buildings;
    // Two walks keep all building findings ahead of the unit findings, even where the two kinds
    // are mixed in the file.
    RecordScan::walk(image, [&](RecordKind kind, std::size_t offset) {
        if (kind == RecordKind::Building) buildings.push_back(BuildingRecord::fromFile(image.subspan(offset, BuildingRecord::Size)));
    });
    checkBuildings(buildings, sink);
    std::size_t number = 0;
    RecordScan::walk(image, [&](RecordKind kind, std::size_t offset) {
        // The number goes up for each unit record, deleted ones included, which matches the
        // numbering in records().
        if (kind == RecordKind::Unit) checkUnit(UnitRecord::fromFile(image.subspan(offset, UnitRecord::Size)), ++number, sink);
    });
}

std::vector<MapFinding> MapCheck::file(std::span<const std::uint8_t> image) {
    return collected([&](const Sink& sink) { file(image, sink); });
}

}  // namespace torvane
