// The real platform backend against the stand-in game in its own process: the window is found
// by title, and the bytes written are checked by asking the stand-in itself.
#include "StandInProcess.h"
#include "gamelink/GameLink.h"
#include "gamelink/MemoryMap.h"
#include "gamelink/TrainerGameLink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace torvane {
namespace {

using test::StandInProcess;

// The window may take a moment to appear to other clients after the stand-in says ready.
ProcessId waitForPid(TrainerGameLink& link, std::string_view title) {
    // A steady clock keeps the limit at ten seconds even if the system time is changed. The lookup
    // runs before the limit is checked, so it is made at least once, and 0 means the window never
    // appeared in time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (const ProcessId pid = link.GetPid(std::nullopt, title)) return pid;
        if (std::chrono::steady_clock::now() > deadline) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Polls as waitForPid does, but success also leaves the link with an open handle, because FindGame
// opens the process it finds. Reads and writes can follow at once.
bool waitForGame(GameLink& link) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!link.FindGame()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to wait
        // for a window that will never come.
        ASSERT_TRUE(game.running()) << "the stand-in game did not start: " << StandInProcess::executable();
    }
    std::unique_ptr<Platform> platform = makeSystemPlatform();
    StandInProcess game;
};

TEST_F(EndToEnd, WritesReachTheGameInBothEditions) {
    TrainerGameLink link(*platform);
    link.ToKen();
    const ProcessId pid = waitForPid(link, "State of WAR");
    ASSERT_NE(pid, 0u) << "the stand-in's window was not found as \"State of WAR\"";
    EXPECT_EQ(pid, game.pid());

    for (GameEdition e : {GameEdition::Base, GameEdition::WarManiac}) {
        const GameAddress money = *MemoryMap::address(GameVariable::BlueMoney, e);
        EXPECT_TRUE(link.WriteData(pid, 88888, money, 4));
        EXPECT_EQ(game.peek(money, 4), (std::vector<std::uint8_t>{0x38, 0x5B, 0x01, 0x00}));
        EXPECT_EQ(link.GetData(pid, money, 4), 88888);
    }
    // A read-only code page, as the game's code is.
    const GameAddress selfDestruct = *MemoryMap::address(GameVariable::TurretSelfDestruct, GameEdition::Base);
    // Checked before the write so that the 0 found afterwards is known to come from it.
    EXPECT_EQ(game.peek(selfDestruct, 1), std::vector<std::uint8_t>{200});
    EXPECT_TRUE(link.WriteData(pid, 0, selfDestruct, 1));
    EXPECT_EQ(game.peek(selfDestruct, 1), std::vector<std::uint8_t>{0});
}

TEST_F(EndToEnd, KeptHandleLinkReadsAndPatchesCode) {
    GameLink link(*platform);
    ASSERT_TRUE(waitForGame(link));
    const GameAddress speed = *MemoryMap::address(GameVariable::ProductionSpeed, GameEdition::Base);
    EXPECT_EQ(link.read(speed, 2), 30);
    EXPECT_TRUE(link.write(speed, 2, 2000));
    // 2000 is 0x07D0, so the low byte D0 comes first.
    EXPECT_EQ(game.peek(speed, 2), (std::vector<std::uint8_t>{0xD0, 0x07}));
    EXPECT_EQ(link.read(0x407A92, 1), 109) << "stock turret head";
    EXPECT_EQ(link.read(0x45BE13, 2), 600) << "stock hit points";
}

TEST_F(EndToEnd, AHandleKnowsWhenItsProcessExited) {
    TrainerGameLink finder(*platform);
    auto handle = platform->openProcess(waitForPid(finder, "State of War"));
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->running());
    game.stop();
    // The handle was opened while the process ran and is not opened again; it has to notice the
    // exit by itself.
    EXPECT_FALSE(handle->running());
    std::uint8_t byte = 0;
    EXPECT_FALSE(handle->read(*MemoryMap::address(GameVariable::CameraX, GameEdition::Base), std::span(&byte, 1)));
}

TEST_F(EndToEnd, GameGoneMeansNotFound) {
    TrainerGameLink link(*platform);
    // The window must have been seen once, or the 0 expected below would also pass for a game that
    // was never found.
    ASSERT_NE(waitForPid(link, "State of War"), 0u);
    game.stop();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The window may outlast the process for a moment, so the lookup is repeated. Running out of
    // time is not judged here: the last lookup below fails the test if the window is still found.
    while (link.GetPid(std::nullopt, "State of War") != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(link.GetPid(std::nullopt, "State of War"), 0u);
}

}  // namespace
}  // namespace torvane

namespace torvane {
namespace {

// The kept-handle link keeps one handle while the game runs, and follows a game that quit
// and was started again to the new process.
TEST(EndToEndRestart, KeptHandleFollowsTheGameToItsNewProcess) {
    auto platform = makeSystemPlatform();
    // Made before either game starts and used for both, since the test is about what this one link
    // does when the process behind it changes.
    GameLink link(*platform);
    const GameAddress speed = *MemoryMap::address(GameVariable::ProductionSpeed, GameEdition::Base);
    {
        StandInProcess first;
        ASSERT_TRUE(first.running());
        ASSERT_TRUE(waitForGame(link));
        ASSERT_TRUE(link.write(speed, 2, 2000));
        EXPECT_EQ(first.peek(speed, 2), (std::vector<std::uint8_t>{0xD0, 0x07}));
    }
    StandInProcess second;
    ASSERT_TRUE(second.running());
    ASSERT_TRUE(waitForGame(link));
    // The first process was left at 2000, so reading 30 shows that the value does not come from
    // there.
    EXPECT_EQ(link.read(speed, 2), 30) << "the new game's stock value, through a new handle";
    ASSERT_TRUE(link.write(speed, 2, 2000));
    EXPECT_EQ(second.peek(speed, 2), (std::vector<std::uint8_t>{0xD0, 0x07}));
}

TEST(EndToEndTitle, BothLookupsIgnoreLetterCase) {
    StandInProcess game("STATE of war");
    ASSERT_TRUE(game.running());
    auto platform = makeSystemPlatform();
    TrainerGameLink trainer(*platform);
    EXPECT_EQ(waitForPid(trainer, "State of WAR"), game.pid());
    GameLink kept(*platform);
    // One lookup without waiting is enough, as the wait above has already shown that the window is
    // visible to other clients.
    EXPECT_TRUE(kept.FindGame());
}

}  // namespace
}  // namespace torvane
