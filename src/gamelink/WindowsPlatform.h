#pragma once

#include "gamelink/Platform.h"
#include "gamelink/WindowsApi.h"

#include <functional>

namespace torvane {

// Windows (and Wine): the game window is found with FindWindowW (the system compares titles
// ignoring letter case), its process with GetWindowThreadProcessId; the process is opened
// with the rights to read and write its memory and to wait on it, and read and written with
// ReadProcessMemory / WriteProcessMemory, which also reach the game's read-only code pages.
// Every member may be called from several threads at once: the system calls may, and nothing
// here changes after construction (an adjuster handed in must allow it too).
class WindowsPlatform final : public Platform {
public:
    // Enables the privileges wanted in a token the way AdjustTokenPrivileges does: its return
    // value, and its last error (SetLastError) telling whether all of them were enabled.
    using TokenAdjuster = std::function<BOOL(HANDLE token, TOKEN_PRIVILEGES& wanted)>;

    WindowsPlatform();  // adjusts with AdjustTokenPrivileges
    explicit WindowsPlatform(TokenAdjuster adjust);

    ProcessId windowProcess(std::optional<std::string_view> className, std::string_view title) override;
    std::unique_ptr<ProcessMemory> openProcess(ProcessId pid) override;
    // Enables SeDebugPrivilege in this process's token; true only when the token holds it and
    // it is now enabled (the adjustment succeeds without ERROR_NOT_ALL_ASSIGNED).
    bool enableDebugPrivilege() override;

private:
    const TokenAdjuster adjust_;
};

}  // namespace torvane
