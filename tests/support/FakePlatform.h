#pragma once

#include "gamelink/Platform.h"

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace torvane::test {

// An in-memory OS for the game link: one game window (or none) and its process memory,
// with counts of the handles opened and still open.
class FakePlatform final : public Platform {
public:
    std::string windowTitle = "State of War";
    bool windowPresent = false;
    ProcessId pid = 4242;
    bool openFails = false;
    bool writeFails = false;  // writes are refused and change nothing (code pages the kernel guards)
    // The write calls of all handles so far, refused ones included; the call whose number
    // (from 1) is refuseWriteNumber is refused and changes nothing, the others go through.
    int writeCalls = 0;
    std::optional<int> refuseWriteNumber;
    std::string problem;      // the cause named by accessProblem
    std::vector<AccessFailure> problemsAsked;
    bool debugPrivilege = true;
    int opens = 0;
    int openHandles = 0;
    int lookups = 0;  // window lookups asked for
    // Counts the game's runs: after quitGame() the handles opened before reach nothing and
    // say their process no longer runs, even when the game comes back under the same id.
    // While the window is away, handles reach nothing either.
    int gameRun = 0;

    // The calls of the game watch, in order: "enableDebugPrivilege", "windowProcess".
    std::vector<std::string> calls;
    // Every byte ever written, in order: (address, byte).
    std::vector<std::pair<GameAddress, std::uint8_t>> writes;
    std::map<GameAddress, std::uint8_t> memory;
    // Reads that touch one of these addresses fail.
    std::set<GameAddress> unreadable;

    ProcessId windowProcess(std::optional<std::string_view> className, std::string_view title) override;
    std::unique_ptr<ProcessMemory> openProcess(ProcessId requested) override;
    bool enableDebugPrivilege() override {
        calls.emplace_back("enableDebugPrivilege");
        return debugPrivilege;
    }
    // Unless a test sets the clock, every look at it is a second after the one before: nothing
    // the game link remembers is recent, so it looks for the window on every FindGame.
    std::optional<std::chrono::steady_clock::time_point> clock;
    std::chrono::steady_clock::time_point now() override {
        if (clock) return *clock;
        return ticking_ += std::chrono::seconds(1);
    }
    std::string accessProblem(ProcessId, AccessFailure failure) override {
        problemsAsked.push_back(failure);
        return problem;
    }

    std::uint8_t byte(GameAddress a) const {
        const auto it = memory.find(a);
        return it == memory.end() ? 0 : it->second;
    }
    std::int32_t value32(GameAddress a) const;
    // Whether every byte of the game is as in this earlier copy of memory (a byte never
    // written counts as 0).
    bool holdsTheBytesOf(const std::map<GameAddress, std::uint8_t>& earlier) const {
        for (const auto& [address, value] : memory)
            if (const auto it = earlier.find(address); value != (it == earlier.end() ? 0 : it->second)) return false;
        for (const auto& [address, value] : earlier)
            if (byte(address) != value) return false;
        return true;
    }
    void quitGame() {
        windowPresent = false;
        ++gameRun;
    }
    void clearWrites() { writes.clear(); }

private:
    std::chrono::steady_clock::time_point ticking_{};
};

}  // namespace torvane::test
