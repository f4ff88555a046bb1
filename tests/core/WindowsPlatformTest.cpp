// The Windows backend's own promises, beyond what the end-to-end tests show: lookups by
// class and by a non-ASCII title, failures for what is not there, no handle left open, and
// the debug privilege reported as enabled only when the token has it enabled.
#include "StandInProcess.h"
#include "gamelink/WindowsApi.h"
#include "gamelink/WindowsPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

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

LUID debugPrivilegeId() {
    LUID id{};
    LookupPrivilegeValueW(nullptr, L"SeDebugPrivilege", &id);
    return id;
}

bool isDebugPrivilege(const LUID& id) {
    const LUID debug = debugPrivilegeId();
    return id.LowPart == debug.LowPart && id.HighPart == debug.HighPart;
}

// Switches SeDebugPrivilege in this process's token on or off directly; false when the
// token does not hold it.
bool setDebugPrivilege(bool enabled) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
    TOKEN_PRIVILEGES change{};
    change.PrivilegeCount = 1;
    change.Privileges[0].Luid = debugPrivilegeId();
    change.Privileges[0].Attributes = enabled ? SE_PRIVILEGE_ENABLED : 0;
    const BOOL adjusted = AdjustTokenPrivileges(token, FALSE, &change, 0, nullptr, nullptr);
    const DWORD lastError = GetLastError();
    CloseHandle(token);
    return adjusted && lastError == ERROR_SUCCESS;
}

// Whether this process's token has SeDebugPrivilege enabled, read from the token itself.
bool debugPrivilegeEnabled() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    DWORD size = 0;
    GetTokenInformation(token, TokenPrivileges, nullptr, 0, &size);
    std::vector<std::uint64_t> buffer(size / sizeof(std::uint64_t) + 1);
    const bool read = size > 0 && GetTokenInformation(token, TokenPrivileges, buffer.data(), size, &size);
    CloseHandle(token);
    if (!read) return false;
    const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
    for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
        const LUID_AND_ATTRIBUTES& p = privileges->Privileges[i];
        if (isDebugPrivilege(p.Luid)) return (p.Attributes & SE_PRIVILEGE_ENABLED) != 0;
    }
    return false;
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

TEST(WindowsPlatform, EnablesTheDebugPrivilegeInItsToken) {
    ASSERT_TRUE(setDebugPrivilege(false)) << "this token does not hold SeDebugPrivilege";
    ASSERT_FALSE(debugPrivilegeEnabled());
    WindowsPlatform platform;
    EXPECT_TRUE(platform.enableDebugPrivilege());
    EXPECT_TRUE(debugPrivilegeEnabled()) << "reported as enabled, but the token has it off";
    EXPECT_TRUE(platform.enableDebugPrivilege()) << "already enabled";
}

// The adjustment's outcomes as the system gives them: a token without the privilege makes
// AdjustTokenPrivileges return TRUE with ERROR_NOT_ALL_ASSIGNED as its last error.
TEST(WindowsPlatform, ReportsThePrivilegeOnlyWhenTheAdjustmentGrantedIt) {
    struct Case {
        const char* what;
        BOOL returned;
        DWORD lastError;
        bool granted;
    };
    const Case cases[] = {
        {"enabled", TRUE, ERROR_SUCCESS, true},
        {"not held by the token", TRUE, ERROR_NOT_ALL_ASSIGNED, false},
        {"refused", FALSE, ERROR_ACCESS_DENIED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TOKEN_PRIVILEGES> asked;
        WindowsPlatform platform([&](HANDLE, TOKEN_PRIVILEGES& wanted) {
            asked.push_back(wanted);
            SetLastError(c.lastError);
            return c.returned;
        });
        EXPECT_EQ(platform.enableDebugPrivilege(), c.granted);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].PrivilegeCount, 1u);
        EXPECT_TRUE(isDebugPrivilege(asked[0].Privileges[0].Luid));
        EXPECT_EQ(asked[0].Privileges[0].Attributes, static_cast<DWORD>(SE_PRIVILEGE_ENABLED));
    }
}

}  // namespace
}  // namespace torvane
