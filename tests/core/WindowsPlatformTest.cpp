// The Windows backend's own promises, beyond what the end-to-end tests show: lookups by
// class and by a non-ASCII title, failures for what is not there, and no handle left open.
#include "StandInProcess.h"
#include "gamelink/WindowsApi.h"
#include "gamelink/WindowsPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

namespace torvane {
namespace {

using test::StandInProcess;

// The value of a handle opened now. Handles are numbered from the lowest free slot up (or
// reuse the last one freed), so handles left open push it up.
std::uintptr_t nextHandleValue() {
    const HANDLE probe = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    const auto value = reinterpret_cast<std::uintptr_t>(probe);
    CloseHandle(probe);
    return value;
}

ProcessId waitForWindow(Platform& platform, std::optional<std::string_view> className, std::string_view title) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (const ProcessId pid = platform.windowProcess(className, title)) return pid;
        if (std::chrono::steady_clock::now() > deadline) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST(WindowsPlatform, LooksUpByClassAndByAChineseTitle) {
    StandInProcess game("蓝色警戒 State of War");
    ASSERT_TRUE(game.running());
    WindowsPlatform platform;
    EXPECT_EQ(waitForWindow(platform, std::nullopt, "蓝色警戒 STATE OF WAR"), game.pid());
    EXPECT_EQ(platform.windowProcess("StateOfWar", "蓝色警戒 state of war"), game.pid());
    EXPECT_EQ(platform.windowProcess("Notepad", "蓝色警戒 State of War"), 0u) << "another class";
    EXPECT_EQ(platform.windowProcess(std::nullopt, "蓝色警戒"), 0u) << "part of the title";
}

TEST(WindowsPlatform, WhatIsNotThereFails) {
    WindowsPlatform platform;
    EXPECT_EQ(platform.openProcess(0), nullptr);
    EXPECT_EQ(platform.openProcess(0x7FFFFFF0), nullptr);

    StandInProcess game;
    ASSERT_TRUE(game.running());
    auto process = platform.openProcess(game.pid());
    ASSERT_NE(process, nullptr);
    std::uint8_t bytes[4] = {1, 2, 3, 4};
    EXPECT_FALSE(process->read(0x10, bytes)) << "an address the game has not mapped";
    EXPECT_FALSE(process->write(0x10, bytes));
    EXPECT_TRUE(process->read(0x45BE5B, std::span(bytes, 1)));
    EXPECT_EQ(bytes[0], 200);
}

TEST(WindowsPlatform, LeavesNoHandleOpen) {
    StandInProcess game;
    ASSERT_TRUE(game.running());
    WindowsPlatform platform;
    EXPECT_TRUE(platform.enableDebugPrivilege());
    const std::uintptr_t before = nextHandleValue();
    for (int i = 0; i < 50; ++i) {
        ASSERT_NE(platform.openProcess(game.pid()), nullptr);
        platform.enableDebugPrivilege();
    }
    // Handle values step by 4; a few other handles may come and go meanwhile.
    EXPECT_LE(nextHandleValue(), before + 4 * 8) << "process or token handles are left open";
}

}  // namespace
}  // namespace torvane
