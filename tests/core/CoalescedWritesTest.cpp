#include "gamelink/CoalescedWrites.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace torvane {
namespace {

struct Write {
    GameAddress address;
    std::vector<std::uint8_t> bytes;
};

std::map<GameAddress, std::uint8_t> applied(const std::vector<Write>& writes) {
    std::map<GameAddress, std::uint8_t> memory;
    for (const Write& w : writes)
        for (std::size_t i = 0; i < w.bytes.size(); ++i) memory[w.address + static_cast<GameAddress>(i)] = w.bytes[i];
    return memory;
}

TEST(CoalescedWrites, JoinsOnlyWritesThatContinueTheOneBefore) {
    struct Case {
        const char* name;
        std::vector<Write> writes;
        std::vector<Write> runs;
    };
    const std::vector<std::uint8_t> v88888{0x38, 0x5B, 0x01, 0x00};
    const Case cases[] = {
        // A three-byte group written address by address with a four-byte value: each write
        // spills into the next address, the next write overwrites the spill.
        {"byte group", {{0x100, v88888}, {0x101, v88888}, {0x102, v88888}},
         {{0x100, {0x38, 0x38, 0x38, 0x5B, 0x01, 0x00}}}},
        {"right after", {{0x10, {1, 2}}, {0x12, {3}}}, {{0x10, {1, 2, 3}}}},
        {"a gap keeps them apart", {{0x10, {1}}, {0x12, {3}}}, {{0x10, {1}}, {0x12, {3}}}},
        // Going back keeps the order of the writes: the later one must land last.
        {"backwards", {{0x12, {3}}, {0x10, {1, 2}}}, {{0x12, {3}}, {0x10, {1, 2}}}},
        {"inside, shorter", {{0x10, {1, 2, 3, 4}}, {0x11, {9}}}, {{0x10, {1, 9, 3, 4}}}},
        {"only with the last", {{0x10, {1}}, {0x20, {2}}, {0x11, {3}}}, {{0x10, {1}}, {0x20, {2}}, {0x11, {3}}}},
        {"top of the address space", {{0xFFFFFFFE, {1, 2}}, {0xFFFFFFFF, {3}}}, {{0xFFFFFFFE, {1, 3}}}},
        {"empty writes", {{0x10, {}}, {0x10, {1}}, {0x11, {}}}, {{0x10, {1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoalescedWrites writes;
        writes.add(0x500, std::vector<std::uint8_t>{7});  // cleared away
        writes.clear();
        for (const Write& w : c.writes) writes.add(w.address, w.bytes);
        std::vector<Write> runs;
        for (const auto& r : writes.runs()) runs.push_back({r.address, {r.bytes.begin(), r.bytes.end()}});
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].address, c.runs[i].address) << i;
            EXPECT_EQ(runs[i].bytes, c.runs[i].bytes) << i;
        }
        // Whatever was joined, the memory ends as the writes one by one leave it.
        EXPECT_EQ(applied(runs), applied(c.writes));
    }
}

}  // namespace
}  // namespace torvane
