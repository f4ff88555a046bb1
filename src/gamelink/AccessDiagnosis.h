#pragma once

#include "gamelink/Platform.h"
#include "gamelink/ProcMemOpener.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torvane {

// Linux: why the game's memory could not be opened or written, and what the user can do.

enum class AccessCause {
    OtherUser,      // the game runs as another user
    NotDumpable,    // the game made itself non-dumpable: only root may reach it
    Traced,         // another program traces the game (TracerPid)
    PtraceScope,    // Yama's ptrace_scope keeps ordinary programs out
    ForceOverride,  // the kernel refuses writes into read-only pages through /proc/<pid>/mem
};

enum class AccessFix {
    SameUser,           // start Torvane as the game's user
    EndTracer,          // end the program that traces the game
    Launcher,           // start the game through torvane-launch
    HelperCapability,   // setcap cap_sys_ptrace+ep on the access helper
    InstallHelper,      // the access helper is not where the program looks for it
    ScopeZero,          // sysctl kernel.yama.ptrace_scope=0 until the next boot
    BootParameter,      // boot with proc_mem.force_override=always
};

// Where the facts come from; the system's by default, a test's own in tests.
struct AccessSources {
    std::function<std::optional<std::string>(const std::string& path)> readFile;
    std::function<std::optional<std::uint32_t>(const std::string& path)> ownerOf;  // st_uid
    std::function<std::string(std::uint32_t uid)> userName;  // the number when there is no name
    std::uint32_t ownUid = 0;
    ProcessId ownPid = 0;
    bool ownPtraceRight = false;               // root or CAP_SYS_PTRACE
    std::optional<bool> helperHasCapability;   // nothing when there is no helper
    AccessRoutes routes;                       // the helper's and the launcher's paths

    static AccessSources system(const AccessRoutes& routes);
};

struct AccessDiagnosis {
    std::vector<AccessCause> causes;
    std::vector<AccessFix> fixes;
    std::string text;  // UTF-8, a few lines for the user naming the causes and the fixes
};

AccessDiagnosis diagnoseAccess(ProcessId pid, AccessFailure failure, const AccessSources& sources);

// Whether this process may open any process of its user: root or CAP_SYS_PTRACE in effect.
bool ownPtraceRight();

}  // namespace torvane
