#pragma once

#include "gamelink/Platform.h"

#include <cstdint>
#include <functional>

namespace torvane::access {

// What the access helper and the launcher add to the kernel's own checks.
struct ServerRules {
    // When not 0, only descendants of this process are served (the launcher: its game).
    ProcessId ancestor = 0;
    // Capabilities a served process may hold (CapPrm); any other one refuses it. The helper
    // allows none, since its caller is an ordinary program.
    std::uint64_t allowedCaps = 0;
    // Called just before and just after opening /proc/<pid>/mem: the helper raises its one
    // capability for that call only. When either fails, nothing is handed out.
    std::function<bool()> raise, lower;
};

enum class Verdict { Served, BadPeer, BadRequest, Refused, OpenFailed };

// Serves one request on a connected SOCK_SEQPACKET Unix socket: the peer must run as this
// process's real user; the request must name a process whose /proc/<pid> and every Uid and
// Gid in its status belong to this process's real user and group (a non-dumpable process's
// /proc/<pid> belongs to root), that holds no capability beyond allowedCaps and, where asked,
// descends from the ancestor. All checks go through one descriptor of /proc/<pid> opened
// first, so a recycled pid cannot slip in between, and they are made again after the open.
// The answer is the open descriptor or, on any failure, a refusal.
Verdict serveRequest(int socket, const ServerRules& rules, int timeoutMs);

}  // namespace torvane::access
