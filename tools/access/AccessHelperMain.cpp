// torvane-access: hands the program an open /proc/<pid>/mem of a process of the same user.
// It is meant to carry one file capability, CAP_SYS_PTRACE (setcap cap_sys_ptrace+ep), which
// lets it open that memory where Yama's ptrace_scope stops ordinary programs. It takes no
// arguments and no environment, reads exactly one request from standard input (a
// SOCK_SEQPACKET Unix socket whose peer runs as the same user), answers it and exits. Before
// it reads the request it hardens itself (AccessHelper), and gives up when any of that fails.
// The checks that stand in for the ones the capability overrides are in AccessServer.
#include "AccessHelper.h"

#include <unistd.h>

int main(int argc, char**) {
    if (argc != 1) return torvane::access::AccessHelper::kUnsafe;
    torvane::access::AccessHelper helper;
    return helper.run(STDIN_FILENO);
}
