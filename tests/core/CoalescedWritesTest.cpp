#include "gamelink/CoalescedWrites.h"
#include "gamelink/ChangedRunWrites.h"
#include "gamelink/TrainerGameLink.h"

#include "FakePlatform.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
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

// Runs over sites the game never changes: written where the game does not hold their bytes,
// and the memory always ends as writing every run would leave it.
TEST(ChangedRunWrites, WritesOnlyTheRunsThatDiffer) {
    struct Case {
        const char* name;
        std::map<GameAddress, std::uint8_t> before;
        std::vector<Write> runs;
        std::set<GameAddress> unreadable;
        std::vector<GameAddress> written;  // the addresses of the runs written, in order
    };
    const Case cases[] = {
        {"all in place", {{0x46A83C, 0}, {0x46B641, 0}}, {{0x46A83C, {0, 0, 0, 0}}, {0x46B641, {0}}}, {}, {}},
        {"only the one that differs", {{0x46A83C, 0x1E}}, {{0x46A3FA, {0, 0}}, {0x46A83C, {0, 0}}, {0x46B757, {0}}}, {},
         {0x46A83C}},
        {"all that differ, in their order", {{0x46B757, 5}, {0x46A3FA, 5}}, {{0x46B757, {0}}, {0x46A3FA, {0}}}, {},
         {0x46B757, 0x46A3FA}},
        // A later run back over the bytes of an earlier one: compared with what that one left.
        {"over an earlier run", {{0x11, 9}}, {{0x11, {1}}, {0x10, {0, 9}}}, {}, {0x11, 0x10}},
        {"unreadable span: all written", {}, {{0x10, {0}}, {0x20, {0}}}, {0x15}, {0x10, 0x20}},
        {"span too long: all written", {}, {{0x10, {0}}, {0x10 + ChangedRunWrites::kMaxSpan, {0}}}, {},
         {0x10, 0x10 + ChangedRunWrites::kMaxSpan}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakePlatform game;
        game.windowPresent = true;
        game.memory = c.before;
        game.unreadable = c.unreadable;
        std::vector<CoalescedWrites::Run> runs;
        for (const Write& w : c.runs) runs.push_back({w.address, w.bytes});
        TrainerGameLink link(game);
        EXPECT_TRUE(ChangedRunWrites::write(link, game.pid, runs));
        EXPECT_EQ(game.writeCalls, static_cast<int>(c.written.size()));
        std::vector<GameAddress> firstBytes;
        for (std::size_t i = 0; i < game.writes.size(); ++i)
            if (i == 0 || game.writes[i].first != game.writes[i - 1].first + 1) firstBytes.push_back(game.writes[i].first);
        EXPECT_EQ(firstBytes, c.written);
        std::map<GameAddress, std::uint8_t> expected = c.before;
        for (const auto& [address, value] : applied(c.runs)) expected[address] = value;
        EXPECT_TRUE(game.holdsTheBytesOf(expected));
    }
}

// A refused write is reported, and what the game holds after it is not assumed: the runs
// after it are written.
TEST(ChangedRunWrites, ARefusedWriteIsReportedAndTheRestWritten) {
    test::FakePlatform game;
    game.windowPresent = true;
    game.memory = {{0x10, 1}};
    game.writeFails = true;
    const std::vector<std::uint8_t> zero{0};
    const std::vector<CoalescedWrites::Run> runs{{0x10, zero}, {0x20, zero}};
    TrainerGameLink link(game);
    EXPECT_FALSE(ChangedRunWrites::write(link, game.pid, runs));
    // Each run's write is tried through the kept handle and through a fresh one: the second
    // run too, though the game held its byte before the first was refused.
    EXPECT_EQ(game.writeCalls, 4);
    EXPECT_EQ(link.takeFailure(), AccessFailure::Write);
}

}  // namespace
}  // namespace torvane
