#include "FakePlatform.h"
#include "gamelink/GameLink.h"
#include "gamelink/TrainerGameLink.h"

#include <gtest/gtest.h>

#include <functional>

namespace torvane {
namespace {

using test::FakePlatform;

TEST(TrainerGameLink, WriteDataWritesTheLowOrderBytes) {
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
        TrainerGameLink link(game);
        EXPECT_TRUE(link.WriteData(game.pid, c.value, 0x70B18C, c.width));
        ASSERT_EQ(game.writes.size(), c.bytes.size()) << c.value;
        for (std::size_t i = 0; i < c.bytes.size(); ++i) {
            EXPECT_EQ(game.writes[i].first, 0x70B18C + i);
            EXPECT_EQ(game.writes[i].second, c.bytes[i]) << c.value << " byte " << i;
        }
        EXPECT_EQ(game.openHandles, 1) << "the one handle is kept for the next write";
    }
}

TEST(TrainerGameLink, OverlappingWritesLandInCallOrder) {
    FakePlatform game;
    game.windowPresent = true;
    TrainerGameLink link(game);
    for (GameAddress a = 0x6B9695; a <= 0x6B9699; ++a) EXPECT_TRUE(link.WriteData(game.pid, 1, a, 4));
    for (GameAddress a = 0x6B9695; a <= 0x6B9699; ++a) EXPECT_EQ(game.byte(a), 1);
    for (GameAddress a = 0x6B969A; a <= 0x6B969C; ++a) EXPECT_EQ(game.byte(a), 0);
}

TEST(TrainerGameLink, AbsentGameIsSilent) {
    FakePlatform game;
    TrainerGameLink link(game);
    EXPECT_EQ(link.GetPid(std::nullopt, "State of WAR"), 0u);
    const std::uint8_t buffer[4] = {1, 2, 3, 4};
    EXPECT_TRUE(link.SetData(0, 0x70B18C, buffer, 4)) << "process id 0 still reports success";
    EXPECT_FALSE(link.SetData(0, 0x70B18C, {}, 4)) << "only an empty buffer fails";
    EXPECT_EQ(link.GetData(0, 0x70B18C, 4), 0);
    EXPECT_TRUE(game.writes.empty());
    EXPECT_EQ(game.opens, 0);
}

// A write that does not reach the game says so to its caller, on both links, and the main
// window's link keeps the worst failure for its watch.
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

        TrainerGameLink trainer(game);
        EXPECT_EQ(trainer.WriteData(game.pid, 5, 0x70B18C, 4), c.kept == std::nullopt);
        EXPECT_EQ(trainer.takeFailure(), c.kept);
        EXPECT_EQ(trainer.takeFailure(), std::nullopt) << "taking the failure forgets it";
        EXPECT_EQ(game.openHandles, c.openFails ? 0 : 2) << "each link keeps its handle";
    }
}

// The locks write many times a second through one kept handle; it is opened again when the
// game's process changes and when a write through it fails, so each write does what a write
// through a handle opened for it would do.
TEST(TrainerGameLink, KeepsTheHandleOfTheGameProcess) {
    FakePlatform game;
    game.windowPresent = true;
    TrainerGameLink link(game);
    const auto write = [&](std::int32_t value) { return link.WriteData(game.pid, value, 0x70B18C, 4); };
    const ProcessId pid = link.GetPid(std::nullopt, "State of WAR");
    ASSERT_EQ(pid, game.pid);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(write(100 + i));
    EXPECT_EQ(link.GetData(pid, 0x70B18C, 4), 104);
    EXPECT_EQ(game.opens, 1);
    EXPECT_EQ(game.openHandles, 1);

    struct Step {
        const char* name;
        std::function<void()> change;
        bool written;
        int opensAfter;
        std::optional<AccessFailure> failure;
    };
    const Step steps[] = {
        {"the game came back under the same id", [&] {
             game.quitGame();
             game.windowPresent = true;
         }, true, 2,
         std::nullopt},
        {"the same process again", [] {}, true, 2, std::nullopt},
        {"writes refused: tried once more through a new handle", [&] { game.writeFails = true; }, false, 3,
         AccessFailure::Write},
        {"the refusal is over", [&] { game.writeFails = false; }, true, 3, std::nullopt},
        {"the process cannot be opened any more", [&] {
             game.quitGame();
             game.windowPresent = true;
             game.openFails = true;
         },
         false, 3, AccessFailure::Open},
    };
    std::int32_t value = 200;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        game.clearWrites();
        EXPECT_EQ(write(++value), step.written);
        EXPECT_EQ(game.opens, step.opensAfter);
        EXPECT_EQ(link.takeFailure(), step.failure);
        EXPECT_EQ(game.value32(0x70B18C), step.written ? value : value - 1);
        EXPECT_EQ(game.writes.size(), step.written ? 4u : 0u);
    }

    // Another process: the watch finds it, the old handle goes, the next write opens the new one.
    game.openFails = false;
    game.pid = 5151;
    EXPECT_EQ(link.GetPid(std::nullopt, "State of WAR"), 5151u);
    EXPECT_EQ(game.openHandles, 0);
    EXPECT_TRUE(link.WriteData(5151, 7, 0x70B18C, 4));
    EXPECT_TRUE(link.WriteData(5151, 8, 0x70B18C, 4));
    EXPECT_EQ(game.opens, 4);
    EXPECT_EQ(game.openHandles, 1);
}

TEST(TrainerGameLink, FindsTheWindowIgnoringLetterCase) {
    FakePlatform game;
    game.windowPresent = true;
    TrainerGameLink link(game);
    EXPECT_EQ(link.GetPid(std::nullopt, "State of WAR"), game.pid);
    EXPECT_EQ(link.GetPid(std::nullopt, "state of war"), game.pid);
    EXPECT_EQ(link.GetPid(std::nullopt, "State of Peace"), 0u);
}

TEST(TrainerGameLink, GetDataReadsIntoTheLowHalf) {
    FakePlatform game;
    game.windowPresent = true;
    game.memory = {{0x70B430, 0x40}, {0x70B431, 0x9C}, {0x70B432, 0x77}, {0x70B433, 0x77}};
    TrainerGameLink link(game);
    EXPECT_EQ(link.GetData(game.pid, 0x70B430, 2), 0x9C40);
    EXPECT_EQ(link.GetData(game.pid, 0x70B430, 4), 0x77779C40);
    EXPECT_EQ(game.opens, 1) << "both reads through the kept handle";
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

        // The game quits: within the while the handle is still trusted, and the first read
        // through it finds the game gone, lets the handle go and looks again at once.
        game.quitGame();
        EXPECT_TRUE(link.FindGame());
        EXPECT_EQ(game.lookups, 2);
        EXPECT_FALSE(link.read(0x45BE5B, 1));
        EXPECT_EQ(game.lookups, 3);
        EXPECT_FALSE(link.hasHandle()) << "gone, not refused";
        EXPECT_EQ(game.openHandles, 0);
        EXPECT_FALSE(link.FindGame());
    }
    EXPECT_EQ(game.openHandles, 0) << "the kept handle is released with its link";
}

// How long each kind of link trusts a lookup's answer, the game found or not: a window that
// comes or goes meanwhile is seen at the first lookup after the while.
TEST(GameLink, TrustsALookupForItsWhile) {
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        GameLink::LookupReuse reuse;
        bool present;
        milliseconds trusted;
    };
    for (const Case& c : {Case{"occasional, found", GameLink::kOccasionalUse, true, milliseconds(100)},
                          Case{"occasional, none", GameLink::kOccasionalUse, false, milliseconds(0)},
                          Case{"continuous, found", GameLink::kContinuousUse, true, milliseconds(1000)},
                          Case{"continuous, none", GameLink::kContinuousUse, false, milliseconds(100)}}) {
        SCOPED_TRACE(c.name);
        FakePlatform game;
        game.windowPresent = c.present;
        game.clock.emplace();
        GameLink link(game, c.reuse);
        EXPECT_EQ(link.FindGame(), c.present);
        EXPECT_EQ(game.lookups, 1);
        game.windowPresent = !c.present;
        if (c.trusted > milliseconds(0)) {
            *game.clock += c.trusted - milliseconds(1);
            EXPECT_EQ(link.FindGame(), c.present);
            EXPECT_EQ(game.lookups, 1) << "trusted";
            *game.clock += milliseconds(1);
        }
        EXPECT_EQ(link.FindGame(), !c.present);
        EXPECT_EQ(game.lookups, 2);
    }
}

// A running game with 0x2A at 0x70B430, on a clock moved by hand.
void startGameWithAByte(FakePlatform& game) {
    game.windowPresent = true;
    game.memory[0x70B430] = 0x2A;
    game.clock.emplace();
}

// The game quits and comes back (under the same process id or another one), or another
// process owns the window now: the old handle reaches nothing or the wrong process, so a new
// one replaces it.
TEST(GameLink, OpensAnewWhenTheProcessChanged) {
    enum class Change { SameIdAgain, NewId, OtherOwnerWhileRunning };
    for (Change change : {Change::SameIdAgain, Change::NewId, Change::OtherOwnerWhileRunning}) {
        SCOPED_TRACE(static_cast<int>(change));
        FakePlatform game;
        startGameWithAByte(game);
        GameLink link(game);
        ASSERT_TRUE(link.FindGame());
        if (change != Change::OtherOwnerWhileRunning) {
            game.quitGame();
            EXPECT_FALSE(link.read(0x70B430, 1)) << "the kept handle of the quit game reaches nothing";
            EXPECT_FALSE(link.FindGame());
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

// The game quits and comes back within the while the lookup is trusted: the access through
// the old handle fails, and the link opens the new process and makes the access there.
TEST(GameLink, AccessFindsTheGameThatCameBackMeanwhile) {
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "read");
        FakePlatform game;
        startGameWithAByte(game);
        GameLink link(game);
        ASSERT_TRUE(link.FindGame());
        game.quitGame();
        game.windowPresent = true;
        ASSERT_TRUE(link.FindGame());
        if (write) {
            EXPECT_TRUE(link.write(0x70B430, 1, 0x15));
            EXPECT_EQ(game.byte(0x70B430), 0x15);
        } else {
            EXPECT_EQ(link.read(0x70B430, 1), 0x2A);
        }
        EXPECT_EQ(game.opens, 2);
        EXPECT_EQ(game.openHandles, 1);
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
