// torvane.exe as a player starts it, with the Windows platform plugin on the display, beside
// the Windows stand-in game: the splash comes first, then the main window, whose watch finds
// the game; a click on "蓝方金钱" locks the blue money at the 88888 in its box; closing the
// main window ends the program.
#include "StandInProcess.h"
#include "WindowsProgram.h"
#include "gamelink/MemoryMap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

using namespace std::chrono_literals;
using torvane::test::StandInProcess;
using torvane::test::WindowsProgram;

namespace {

const std::vector<std::uint8_t> k88888{0x38, 0x5B, 0x01, 0x00};

// Polls the stand-in's memory until it holds the bytes or the deadline passes.
bool gameHolds(StandInProcess& game, std::uint32_t address, const std::vector<std::uint8_t>& bytes,
               std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (game.peek(address, bytes.size()) != bytes) {
        if (std::chrono::steady_clock::now() >= end) return false;
        Sleep(50);
    }
    return true;
}

}  // namespace

TEST(TrainerProgram, SplashThenMainWindowWhoseMoneyLockHoldsInTheGame) {
    StandInProcess game;
    ASSERT_TRUE(game.running());
    const auto blueMoney =
        *torvane::MemoryMap::address(torvane::GameVariable::BlueMoney, torvane::GameEdition::Base);
    ASSERT_TRUE(game.poke(blueMoney, {0, 0, 0, 0}));

    WindowsProgram trainer(TORVANE_PROGRAM_PATH);
    ASSERT_TRUE(trainer.running());
    const std::wstring mainTitle = L"蓝色警戒双版本TorvaneV8.6.2";
    EXPECT_NE(trainer.waitForWindow(L"SkinSharp 皮肤测试", 60s), nullptr) << "no splash";
    EXPECT_FALSE(trainer.hasWindow(mainTitle)) << "the main window came before the splash was over";
    const HWND main = trainer.waitForWindow(mainTitle, 60s);
    ASSERT_NE(main, nullptr) << "no main window";

    // The watch looks for the game every 500 ms and enables the lock boxes once it is found;
    // a click on a box still disabled would go nowhere.
    Sleep(3000);
    EXPECT_FALSE(trainer.hasWindow(L"SkinSharp 皮肤测试")) << "the splash stayed";
    // The check box "蓝方金钱" (Check1): left 120, top 2400, height 255 twips; its tick box
    // sits at its left end.
    WindowsProgram::click(main, 120 / 15 + 6, (2400 + 255 / 2) / 15);
    EXPECT_TRUE(gameHolds(game, blueMoney, k88888, 20s)) << "the click did not lock the money";

    // The game spends money; the lock puts it back.
    ASSERT_TRUE(game.poke(blueMoney, {0x10, 0, 0, 0}));
    EXPECT_TRUE(gameHolds(game, blueMoney, k88888, 20s)) << "the lock did not hold";

    EXPECT_TRUE(trainer.endsAfterClosing(main, 30s));
}
