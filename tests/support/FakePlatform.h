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
    bool writeFails = false;  // writes are refused and change nothing (code pages the kernel guards)
    std::string problem;      // the cause named by accessProblem
    std::vector<AccessFailure> problemsAsked;
    bool debugPrivilege = true;
    int opens = 0;
    int openHandles = 0;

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
    std::string accessProblem(ProcessId, AccessFailure failure) override {
        problemsAsked.push_back(failure);
        return problem;
    }

    std::uint8_t byte(GameAddress a) const {
        const auto it = memory.find(a);
        return it == memory.end() ? 0 : it->second;
    }
    std::int32_t value32(GameAddress a) const;
    void clearWrites() { writes.clear(); }
};

}  // namespace torvane::test
