#pragma once

#include "gamelink/Platform.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvane {

// Linux: how the program asks the access helper (torvane-access) or a launcher
// (torvane-launch) for an open /proc/<pid>/mem. Both ends use a Unix socket of the
// SOCK_SEQPACKET kind, so every message arrives whole or not at all:
//   request: the process id in decimal digits and a newline ("4242\n"), nothing else;
//   answer:  "ok\n" with the open descriptor attached (SCM_RIGHTS), or "no\n".
namespace access {

inline constexpr ProcessId kMaxPid = 4194304;      // the kernel's upper limit of pid_max
inline constexpr std::size_t kMaxRequestBytes = 8;  // seven digits and the newline
inline constexpr int kAnswerTimeoutMs = 2000;

// The process id of a request: decimal digits without sign, spaces or leading zeros, from 1
// to kMaxPid, then exactly one newline. Anything else is nothing.
std::optional<ProcessId> parseRequest(std::string_view bytes);
std::string formatRequest(ProcessId pid);

// Where a launcher listens: <runtimeDir>/torvane-launch-<its pid>.sock.
std::string launcherSocketPath(std::string_view runtimeDir, ProcessId launcher);
bool isLauncherSocketName(std::string_view fileName);

// Server side. Reads one request from the socket, waiting at most timeoutMs; nothing when
// the peer sent nothing, too much, descriptors of its own, or a malformed request.
std::optional<ProcessId> receiveRequest(int socket, int timeoutMs);
bool sendDescriptor(int socket, int fd);
void sendRefusal(int socket);

// Client side. One answer as it came, waiting at most timeoutMs: its text, and the descriptor
// attached when exactly one came whole (-1 otherwise; any others are closed).
struct Answer {
    std::string text;
    int fd = -1;
};
std::optional<Answer> receiveAnswer(int socket, int timeoutMs);

// Sends the request and waits for the answer. The descriptor received (close
// on exec), or -1 when refused, on a malformed answer, or when the answer does not come in
// time. A descriptor is only taken when it is a file of /proc.
int requestMemory(int socket, ProcessId pid, int timeoutMs = kAnswerTimeoutMs);

}  // namespace access
}  // namespace torvane
