#include "FakePlatform.h"
#include "gamelink/GameLink.h"
#include "gamelink/PerCallGameLink.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

using test::FakePlatform;

TEST(PerCallGameLink, WriteDataWritesTheLowOrderBytes) {
    struct Case {
        std::int32_t value;
        int width;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {{-1, 4, {0xFF, 0xFF, 0xFF, 0xFF}}, {5, 1, {0x05}}, {88888, 4, {0x38, 0x5B, 0x01, 0x00}},
                          {0x1234, 1, {0x34}}};
    for (const auto& c : cases) {
        FakePlatform game;
        game.windowPresent = true;
        PerCallGameLink link(game);
        EXPECT_TRUE(link.WriteData(game.pid, c.value, 0x70B18C, c.width));
        ASSERT_EQ(game.writes.size(), c.bytes.size()) << c.value;
        for (std::size_t i = 0; i < c.bytes.size(); ++i) {
            EXPECT_EQ(game.writes[i].first, 0x70B18C + i);
            EXPECT_EQ(game.writes[i].second, c.bytes[i]) << c.value << " byte " << i;
        }
        EXPECT_EQ(game.openHandles, 0) << "a per-call handle must not outlive its call";
    }
}

TEST(PerCallGameLink, OverlappingWritesLandInCallOrder) {
    FakePlatform game;
    game.windowPresent = true;
    PerCallGameLink link(game);
    for (GameAddress a = 0x6B9695; a <= 0x6B9699; ++a) EXPECT_TRUE(link.WriteData(game.pid, 1, a, 4));
    for (GameAddress a = 0x6B9695; a <= 0x6B9699; ++a) EXPECT_EQ(game.byte(a), 1);
    for (GameAddress a = 0x6B969A; a <= 0x6B969C; ++a) EXPECT_EQ(game.byte(a), 0);
}

TEST(PerCallGameLink, AbsentGameIsSilent) {
    FakePlatform game;
    PerCallGameLink link(game);
    EXPECT_EQ(link.GetPid(std::nullopt, "State of WAR"), 0u);
    const std::uint8_t buffer[4] = {1, 2, 3, 4};
    EXPECT_TRUE(link.SetData(0, 0x70B18C, buffer, 4)) << "process id 0 still reports success";
    EXPECT_FALSE(link.SetData(0, 0x70B18C, {}, 4)) << "only an empty buffer fails";
    EXPECT_EQ(link.GetData(0, 0x70B18C, 4), 0);
    EXPECT_TRUE(game.writes.empty());
    EXPECT_EQ(game.opens, 0);
}

// A write that does not reach the game says so to its caller, on both links, and the per-call
// link keeps the worst failure for the main window's watch.
TEST(GameLinks, RefusedWritesReportFalse) {
    struct Case {
        const char* name;
        bool openFails;
        bool writeFails;
        std::optional<AccessFailure> kept;
    };
    const Case cases[] = {
        {"written", false, false, std::nullopt},
        {"write refused", false, true, AccessFailure::Write},
        {"open refused", true, false, AccessFailure::Open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform game;
        game.windowPresent = true;
        game.writeFails = c.writeFails;
        game.openFails = c.openFails;
        GameLink kept(game);
        EXPECT_EQ(kept.FindGame(), !c.openFails);
        EXPECT_EQ(kept.write(0x70B18C, 1, 5), !c.openFails && !c.writeFails);

        PerCallGameLink perCall(game);
        EXPECT_EQ(perCall.WriteData(game.pid, 5, 0x70B18C, 4), c.kept == std::nullopt);
        EXPECT_EQ(perCall.takeFailure(), c.kept);
        EXPECT_EQ(perCall.takeFailure(), std::nullopt) << "taking the failure forgets it";
        EXPECT_EQ(game.openHandles, c.openFails ? 0 : 1) << "only the kept handle stays open";
    }
}

TEST(PerCallGameLink, FindsTheWindowIgnoringLetterCase) {
    FakePlatform game;
    game.windowPresent = true;
    PerCallGameLink link(game);
    EXPECT_EQ(link.GetPid(std::nullopt, "State of WAR"), game.pid);
    EXPECT_EQ(link.GetPid(std::nullopt, "state of war"), game.pid);
    EXPECT_EQ(link.GetPid(std::nullopt, "State of Peace"), 0u);
}

TEST(PerCallGameLink, GetDataReadsIntoTheLowHalf) {
    FakePlatform game;
    game.windowPresent = true;
    game.memory = {{0x70B430, 0x40}, {0x70B431, 0x9C}, {0x70B432, 0x77}, {0x70B433, 0x77}};
    PerCallGameLink link(game);
    EXPECT_EQ(link.GetData(game.pid, 0x70B430, 2), 0x9C40);
    EXPECT_EQ(link.GetData(game.pid, 0x70B430, 4), 0x77779C40);
    EXPECT_EQ(game.openHandles, 0);
}

TEST(GameLink, KeepsTheHandleWhileTheSameProcessRuns) {
    FakePlatform game;
    game.windowPresent = true;
    game.clock.emplace();  // moved by hand
    {
        GameLink link(game);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(link.FindGame());
        EXPECT_EQ(game.lookups, 1) << "a lookup that found the game is trusted for a while";
        *game.clock += GameLink::kLookupReuse - std::chrono::milliseconds(1);
        ASSERT_TRUE(link.FindGame());
        EXPECT_EQ(game.lookups, 1);
        *game.clock += std::chrono::milliseconds(1);
        ASSERT_TRUE(link.FindGame());
        EXPECT_EQ(game.lookups, 2) << "then the window is looked for again";
        EXPECT_EQ(game.opens, 1) << "the same running process is not opened again";
        EXPECT_TRUE(link.write(0x45BE5B, 1, 0));
        EXPECT_EQ(link.read(0x45BE5B, 1), 0);

        // The game quits: noticed at once, not after the while.
        game.quitGame();
        EXPECT_FALSE(link.FindGame());
        EXPECT_EQ(game.lookups, 3);
    }
    EXPECT_EQ(game.openHandles, 0) << "the kept handle is released with its link";
}

// The game quits and comes back (under the same process id or another one), or another
// process owns the window now: the old handle reaches nothing or the wrong process, so a new
// one replaces it.
TEST(GameLink, OpensAnewWhenTheProcessChanged) {
    enum class Change { SameIdAgain, NewId, OtherOwnerWhileRunning };
    for (Change change : {Change::SameIdAgain, Change::NewId, Change::OtherOwnerWhileRunning}) {
        SCOPED_TRACE(static_cast<int>(change));
        FakePlatform game;
        game.windowPresent = true;
        game.memory[0x70B430] = 0x2A;
        game.clock.emplace();
        GameLink link(game);
        ASSERT_TRUE(link.FindGame());
        if (change != Change::OtherOwnerWhileRunning) {
            game.quitGame();
            EXPECT_FALSE(link.FindGame());
            EXPECT_FALSE(link.read(0x70B430, 1)) << "the kept handle of the quit game reaches nothing";
            game.windowPresent = true;
        } else {
            *game.clock += GameLink::kLookupReuse;  // the next lookup sees the new owner
        }
        if (change != Change::SameIdAgain) game.pid = 5151;
        ASSERT_TRUE(link.FindGame());
        EXPECT_EQ(game.opens, 2);
        EXPECT_EQ(game.openHandles, 1) << "the replaced handle is released";
        EXPECT_EQ(link.read(0x70B430, 1), 0x2A);
    }
}

TEST(GameLink, NoGameKeepsTheEarlierHandle) {
    FakePlatform game;
    game.windowPresent = true;
    GameLink link(game);
    ASSERT_TRUE(link.FindGame());
    game.windowPresent = false;
    EXPECT_FALSE(link.FindGame());
    EXPECT_TRUE(link.hasHandle());
    EXPECT_EQ(game.openHandles, 1);
}

TEST(GameLink, FailedOpenLeavesNoHandle) {
    FakePlatform game;
    game.windowPresent = true;
    GameLink link(game);
    ASSERT_TRUE(link.FindGame());
    game.quitGame();  // and comes back, but cannot be opened
    game.windowPresent = true;
    game.openFails = true;
    EXPECT_FALSE(link.FindGame());
    EXPECT_FALSE(link.hasHandle());
    EXPECT_EQ(game.openHandles, 0);
    EXPECT_FALSE(link.read(0x70B430, 2));
    EXPECT_FALSE(link.write(0x70B430, 2, 1));
}

TEST(GameLink, TypedReadsAndWrites) {
    FakePlatform game;
    game.windowPresent = true;
    GameLink link(game);
    ASSERT_TRUE(link.FindGame());
    EXPECT_TRUE(link.write(0x40A174, 2, 2000));
    EXPECT_EQ(game.byte(0x40A174), 0xD0);
    EXPECT_EQ(game.byte(0x40A175), 0x07);
    EXPECT_EQ(game.byte(0x40A176), 0x00) << "a 2-byte write touches 2 bytes";
    EXPECT_TRUE(link.write(0x46A41E, 1, 300));
    EXPECT_EQ(game.byte(0x46A41E), 44);
    EXPECT_EQ(link.read(0x40A174, 2), 2000);
    EXPECT_EQ(link.read(0x40A174, 1), 0xD0);
}

}  // namespace
}  // namespace torvane
