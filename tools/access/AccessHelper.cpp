#include "AccessHelper.h"

#include "gamelink/AccessProtocol.h"
#include "gamelink/AccessServer.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace torvane::access {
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

std::optional<std::uint32_t> permittedCaps() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return std::nullopt;
    return data[0].permitted;
}

}  // namespace

AccessHelper::AccessHelper() {
    steps_ = {
        // Only the socket on standard input stays open, and standard error for the one line
        // saying why the helper gives up; it writes nowhere else.
        {"close_range", [] { return ::close_range(1, 1, 0) == 0 && ::close_range(3, ~0U, 0) == 0; }},
        // The right comes from the file capability alone; a set-id copy is refused.
        {"refusing to run set-user-id or set-group-id",
         [] {
             if (::getuid() == ::geteuid() && ::getgid() == ::getegid()) return true;
             errno = EPERM;
             return false;
         }},
        {"prctl(PR_SET_NO_NEW_PRIVS)", [] { return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0; }},
        {"prctl(PR_SET_DUMPABLE, 0)", [] { return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0; }},
        {"setrlimit(RLIMIT_CORE, 0)",
         [] {
             const rlimit noCore{0, 0};
             return ::setrlimit(RLIMIT_CORE, &noCore) == 0;
         }},
        {"prctl(PR_CAP_AMBIENT_CLEAR_ALL)",
         [] { return ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0; }},
        // Every capability but CAP_SYS_PTRACE goes now, and that one stays switched off except
        // around the one open, after which it goes too.
        {"dropping every capability but CAP_SYS_PTRACE",
         [this] {
             const auto permitted = permittedCaps();
             if (!permitted) return false;
             keep_ = *permitted & kPtrace;
             return setCaps(keep_, 0);
         }},
    };
}

int AccessHelper::run(int socket) {
    ::alarm(10);
    for (const HardeningStep& step : steps_) {
        errno = 0;
        if (step.run()) continue;
        const int reason = errno;
        std::fprintf(stderr, "torvane-access: %s failed: %s; not serving\n", step.what.c_str(),
                     reason ? std::strerror(reason) : "no reason given");
        return kUnsafe;
    }
    ServerRules rules;
    rules.raise = [this] { return setCaps(keep_, keep_); };
    rules.lower = [] { return setCaps(0, 0); };
    return serveRequest(socket, rules, kAnswerTimeoutMs) == Verdict::Served ? kServed : kNotServed;
}

}  // namespace torvane::access
