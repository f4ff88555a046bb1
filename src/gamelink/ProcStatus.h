#pragma once

#include "gamelink/Platform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace torvane {

// Linux: the lines of /proc/<pid>/status that say who may reach a process's memory and how
// the process is numbered in the pid namespaces it lives in.
struct ProcStatus {
    std::array<std::uint32_t, 4> uids{};  // real, effective, saved, filesystem
    std::array<std::uint32_t, 4> gids{};
    ProcessId parent = 0;                 // PPid
    ProcessId tracer = 0;                 // TracerPid; 0 when nobody traces it
    // NSpid: its number in each pid namespace from the one /proc belongs to inwards; the last
    // is the number the process knows itself by. Empty on kernels without the line.
    std::vector<ProcessId> namespacePids;
    std::uint64_t permittedCaps = 0;      // CapPrm
    std::uint64_t effectiveCaps = 0;      // CapEff
    bool hasMemory = false;               // VmSize is there: not a kernel thread, not a zombie

    // The number the process itself sees (getpid() inside its namespace).
    std::optional<ProcessId> innermostPid() const;
};

// The fields above from the text of a status file; nothing when Uid or Gid is missing or any
// line that is there is malformed.
std::optional<ProcStatus> parseProcStatus(std::string_view text);

}  // namespace torvane
