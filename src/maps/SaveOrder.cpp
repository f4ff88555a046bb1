/*
 * Lays out the rebuilt map file with a stable counting sort. Each record is mapped to a group
 * number, or -1 when it is left out; the group sizes give every group's starting place, and the
 * records are then copied straight to their final offsets. The same group functions drive the keep
 * test, the numbering and the order check, so these agree with what the rebuild writes.
 */
#include "maps/SaveOrder.h"

#include "maps/MapEndMarker.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr int CodeCount = static_cast<int>(SaveOrder::BuildingCodes.size());

// Position of a code in BuildingCodes, or -1.
constexpr std::array<int, 256> codeRanks() {
    std::array<int, 256> ranks{};
    // Rank 0 is a real one (the first code), so codes outside the table need -1 to be told apart
    // from it.
    ranks.fill(-1);
    for (int i = 0; i < CodeCount; ++i) ranks[SaveOrder::BuildingCodes[static_cast<std::size_t>(i)]] = i;
    return ranks;
}
constexpr std::array<int, 256> CodeRank = codeRanks();

// Owner is the major key and code rank the minor one, giving groups 0 to 41: with 14 codes, owner
// 1 and code 102 (rank 2) give 1 * 14 + 2 = 16.
int buildingGroup(const BuildingRecord& b) {
    if (!b.present() || b.owner() >= SaveOrder::OwnerCount) return -1;
    const int rank = CodeRank[b.code()];
    return rank < 0 ? -1 : b.owner() * CodeCount + rank;
}

int unitGroup(const UnitRecord& u) {
    return u.present() && u.owner() < SaveOrder::OwnerCount ? u.owner() : -1;
}

// Where each group starts among the kept records (start[g], with start[Groups] = all kept).
template <class Record, std::size_t Groups, class GroupOf>
std::array<std::size_t, Groups + 1> groupStarts(std::span<const Record> records, GroupOf groupOf) {
    std::array<std::size_t, Groups + 1> start{};
    for (const Record& r : records) {
        const int g = groupOf(r);
        // Counting one slot to the right lets the running sum below yield starts: group sizes 2,
        // 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
        if (g >= 0) ++start[static_cast<std::size_t>(g) + 1];
    }
    for (std::size_t g = 1; g <= Groups; ++g) start[g] += start[g - 1];
    return start;
}

// Places the file bytes of the records in group order from `base` on, list order kept inside
// a group (a counting sort: the starts are counted first, then each record is placed).
template <class Record, std::size_t Groups, class GroupOf>
void placeGrouped(std::span<std::uint8_t> out, std::size_t base, std::span<const Record> records,
                  std::array<std::size_t, Groups + 1> start, GroupOf groupOf) {
    for (const Record& r : records) {
        const int g = groupOf(r);
        if (g < 0) continue;
        const auto bytes = r.fileBytes();
        // The starts are this call's own copy; each moves on by one after a record, so the next
        // record of that group lands right behind it.
        std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(base + start[static_cast<std::size_t>(g)]++ * Record::Size));
    }
}

// The number (from 1) of each record in the rebuilt file, 0 for a record left out.
template <class Record, std::size_t Groups, class GroupOf>
std::vector<std::size_t> numbersGrouped(std::span<const Record> records, GroupOf groupOf) {
    auto start = groupStarts<Record, Groups>(records, groupOf);
    std::vector<std::size_t> numbers;
    numbers.reserve(records.size());
    for (const Record& r : records) {
        const int g = groupOf(r);
        // Incrementing first turns the zero-based place into a number from 1, which leaves 0 free
        // to mean left out.
        numbers.push_back(g < 0 ? 0 : ++start[static_cast<std::size_t>(g)]);
    }
    return numbers;
}

template <class Record, class GroupOf>
bool inGroupOrder(std::span<const Record> records, GroupOf groupOf) {
    // Starting from 0 makes a leading -1 fail as well; equal neighbours pass because the sort
    // keeps list order inside a group.
    int last = 0;
    for (const Record& r : records) {
        const int g = groupOf(r);
        if (g < last) return false;  // left out (-1), or a group that goes before the last one
        last = g;
    }
    return true;
}

}  // namespace

bool SaveOrder::keepsNumbers(std::span<const BuildingRecord> buildings) { return inGroupOrder(buildings, buildingGroup); }
bool SaveOrder::keepsNumbers(std::span<const UnitRecord> units) { return inGroupOrder(units, unitGroup); }

std::vector<std::size_t> SaveOrder::savedNumbers(std::span<const BuildingRecord> buildings) {
    return numbersGrouped<BuildingRecord, OwnerCount * CodeCount>(buildings, buildingGroup);
}

std::vector<std::size_t> SaveOrder::savedNumbers(std::span<const UnitRecord> units) {
    return numbersGrouped<UnitRecord, OwnerCount>(units, unitGroup);
}

bool SaveOrder::keeps(const BuildingRecord& building) { return buildingGroup(building) >= 0; }
bool SaveOrder::keeps(const UnitRecord& unit) { return unitGroup(unit) >= 0; }

std::vector<std::uint8_t> SaveOrder::rebuild(const MapHeader& header, std::span<const BuildingRecord> buildings,
                                             std::span<const UnitRecord> units) {
    std::vector<std::uint8_t> out;
    rebuild(out, header, buildings, units);
    return out;
}

void SaveOrder::rebuild(std::vector<std::uint8_t>& out, const MapHeader& header,
                        std::span<const BuildingRecord> buildings, std::span<const UnitRecord> units) {
    const auto buildingStarts = groupStarts<BuildingRecord, OwnerCount * CodeCount>(buildings, buildingGroup);
    const auto unitStarts = groupStarts<UnitRecord, OwnerCount>(units, unitGroup);
    const std::size_t buildingsAt = MapHeader::Size;
    // The last start is the count of all kept records, so the units begin right behind the
    // buildings: two kept buildings put them at 376 + 2 * 76 = 528.
    const std::size_t unitsAt = buildingsAt + buildingStarts.back() * BuildingRecord::Size;
    const std::size_t markerAt = unitsAt + unitStarts.back() * UnitRecord::Size;
    out.resize(markerAt + MapEndMarker::Bytes.size());  // every byte is written below
    const auto head = header.bytes();
    std::copy(head.begin(), head.end(), out.begin());
    // The starts come from the same lists and group functions as the sizes above, and this keeps
    // every copy inside the resized buffer.
    placeGrouped<BuildingRecord, OwnerCount * CodeCount>(out, buildingsAt, buildings, buildingStarts, buildingGroup);
    placeGrouped<UnitRecord, OwnerCount>(out, unitsAt, units, unitStarts, unitGroup);
    std::copy(MapEndMarker::Bytes.begin(), MapEndMarker::Bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(markerAt));
}

}  // namespace torvane
