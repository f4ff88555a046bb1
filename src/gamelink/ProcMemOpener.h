#pragma once

#include "gamelink/Platform.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace torvane {

// Linux: the places the program may turn to for an open /proc/<pid>/mem when the kernel does
// not let it open the file itself.
struct AccessRoutes {
    std::string helper;      // the access helper torvane-access; empty: none
    std::string launcher;    // torvane-launch, named in the fixes shown to the user
    std::string runtimeDir;  // where running launchers listen; empty: nowhere

    // The helper and the launcher of the running program (beside it, or where it is
    // installed: InstallLayout); launchers in $XDG_RUNTIME_DIR.
    static AccessRoutes ofProgram();
    // The helper and the launcher of a program in that folder; no runtime folder.
    static AccessRoutes ofProgramIn(const std::string& folder);
};

// An open /proc/<pid>/mem, shared by every handle given out for it, which several threads may
// use at once. A read or write that finds the process's memory gone (the kernel answers 0
// bytes) marks it gone.
struct ProcMemFd {
    explicit ProcMemFd(int f) : fd(f) {}
    ~ProcMemFd();
    ProcMemFd(const ProcMemFd&) = delete;
    ProcMemFd& operator=(const ProcMemFd&) = delete;
    const int fd;
    std::atomic<bool> gone{false};
};

// Opens a process's memory the first way that works: /proc/<pid>/mem itself, a running
// launcher, the access helper. A descriptor handed over by a launcher or the helper is kept
// for the following calls while the same process lives, so locks ticking five times a second
// cost no round trips; after every way failed, only the direct open is tried again for the
// same process for a short while. One caller at a time.
class ProcMemOpener {
public:
    static constexpr auto kRetryAfter = std::chrono::seconds(2);

    explicit ProcMemOpener(AccessRoutes routes);
    ~ProcMemOpener();
    ProcMemOpener(const ProcMemOpener&) = delete;
    ProcMemOpener& operator=(const ProcMemOpener&) = delete;

    std::shared_ptr<ProcMemFd> open(ProcessId pid);
    const AccessRoutes& routes() const { return routes_; }

private:
    void forget();
    AccessRoutes routes_;
    ProcessId keptPid_ = 0;
    int keptDir_ = -1;  // /proc/<keptPid_>, opened before the descriptor was asked for
    std::shared_ptr<ProcMemFd> kept_;
    ProcessId failedPid_ = 0;
    std::chrono::steady_clock::time_point failedAt_{};
};

namespace access {
// The single ways, each giving a close-on-exec descriptor or -1.
int openThroughLaunchers(const std::string& runtimeDir, ProcessId pid);
int openThroughHelper(const std::string& helper, ProcessId pid);
}  // namespace access

}  // namespace torvane
