#pragma once

#include "gamelink/Platform.h"
#include "gamelink/ProcMemOpener.h"
#include "gamelink/X11WindowLookup.h"

#include <mutex>
#include <string>

namespace torvane {

// Linux: the game runs under Wine, whose windows are X11 windows. Windows are found on the
// X display by title (_NET_WM_NAME or WM_NAME, letter case ignored) and their process by
// _NET_WM_PID (translated out of a sandbox's pid namespace); a process is "opened" by opening
// /proc/<pid>/mem read-write, which also writes through read-only code pages, or, where the
// kernel does not let this program open it, by getting it from a launcher or the access
// helper. Without an X display no game is ever found.
//
// Every member may be called from several threads at once (the window lookup and the opener
// each serve one thread at a time), and the handles it gives out, which may share one open
// /proc/<pid>/mem, may be used in different threads.
class LinuxPlatform final : public Platform {
public:
    explicit LinuxPlatform(AccessRoutes routes = AccessRoutes::ofProgram());
    ~LinuxPlatform() override;
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    ProcessId windowProcess(std::optional<std::string_view> className, std::string_view title) override;
    std::unique_ptr<ProcessMemory> openProcess(ProcessId pid) override;
    // Nothing to switch on: reports whether this process may write another's memory (root,
    // CAP_SYS_PTRACE, or Yama's ptrace_scope 0).
    bool enableDebugPrivilege() override;
    std::string accessProblem(ProcessId pid, AccessFailure failure) override;

private:
    std::mutex windowsMutex_;
    X11WindowLookup windows_;
    std::mutex openerMutex_;
    ProcMemOpener opener_;  // its routes never change: read without the lock
};

}  // namespace torvane
