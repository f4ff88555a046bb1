#pragma once

#include "gamelink/Platform.h"

namespace torvane {

// Windows (and Wine): the game window is found with FindWindowW (the system compares titles
// ignoring letter case), its process with GetWindowThreadProcessId; the process is opened
// with full access and read and written with ReadProcessMemory / WriteProcessMemory, which
// also reach the game's read-only code pages.
class WindowsPlatform final : public Platform {
public:
    ProcessId windowProcess(std::optional<std::string_view> className, std::string_view title) override;
    std::unique_ptr<ProcessMemory> openProcess(ProcessId pid) override;
    // Enables SeDebugPrivilege in this process's token; true when the adjustment call
    // reported success.
    bool enableDebugPrivilege() override;
};

}  // namespace torvane
