#pragma once

#include "gamelink/Platform.h"

#include <map>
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
    bool debugPrivilege = true;
    int opens = 0;
    int openHandles = 0;
    int lookups = 0;  // window lookups asked for
    // Counts the game's runs: after quitGame() the handles opened before reach nothing and
    // say their process no longer runs, even when the game comes back under the same id.
    // While the window is away, handles reach nothing either.
    int gameRun = 0;
    std::set<GameAddress> unreadable;  // reads that touch one of these fail

    // Every byte ever written, in order: (address, byte).
    std::vector<std::pair<GameAddress, std::uint8_t>> writes;
    std::map<GameAddress, std::uint8_t> memory;

    ProcessId windowProcess(std::optional<std::string_view> className, std::string_view title) override;
    std::unique_ptr<ProcessMemory> openProcess(ProcessId requested) override;
    bool enableDebugPrivilege() override { return debugPrivilege; }

    std::uint8_t byte(GameAddress a) const {
        const auto it = memory.find(a);
        return it == memory.end() ? 0 : it->second;
    }
    std::int32_t value32(GameAddress a) const;
    void quitGame() {
        windowPresent = false;
        ++gameRun;
    }
    void clearWrites() { writes.clear(); }
};

}  // namespace torvane::test
