// torvane-access: hands the program an open /proc/<pid>/mem of a process of the same user.
// It is meant to carry one file capability, CAP_SYS_PTRACE (setcap cap_sys_ptrace+ep), which
// lets it open that memory where Yama's ptrace_scope stops ordinary programs. It takes no
// arguments and no environment, reads exactly one request from standard input (a
// SOCK_SEQPACKET Unix socket whose peer runs as the same user), answers it and exits. The
// checks that stand in for the ones the capability overrides are in AccessServer.
#include "gamelink/AccessProtocol.h"
#include "gamelink/AccessServer.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace {

constexpr std::uint32_t kPtrace = 1u << CAP_SYS_PTRACE;

// The first 32 capabilities, which hold CAP_SYS_PTRACE; the upper ones are always cleared.
bool setCaps(std::uint32_t permitted, std::uint32_t effective) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    data[0].permitted = permitted;
    data[0].effective = effective;
    return ::syscall(SYS_capset, &header, data) == 0;
}

std::uint32_t permittedCaps() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return 0;
    return data[0].permitted;
}

}  // namespace

int main(int argc, char**) {
    if (argc != 1) return 2;
    // Only the socket on standard input stays open; the helper writes nowhere else.
    ::close_range(1, ~0U, 0);
    // The right comes from the file capability alone; a set-id copy is refused.
    if (::getuid() != ::geteuid() || ::getgid() != ::getegid()) return 2;
    ::alarm(10);
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);

    // Every capability but CAP_SYS_PTRACE goes now, and that one stays switched off except
    // around the one open, after which it goes too.
    const std::uint32_t keep = permittedCaps() & kPtrace;
    if (!setCaps(keep, 0)) return 2;
    torvane::access::ServerRules rules;
    rules.raise = [keep] { setCaps(keep, keep); };
    rules.lower = [] { setCaps(0, 0); };
    const auto verdict = torvane::access::serveRequest(STDIN_FILENO, rules, torvane::access::kAnswerTimeoutMs);
    return verdict == torvane::access::Verdict::Served ? 0 : 1;
}
