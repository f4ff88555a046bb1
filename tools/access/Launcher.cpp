// torvane-launch COMMAND [ARGUMENTS...]: starts the game as its own child and, while the game
// or anything it started runs, hands the program open descriptors of /proc/<pid>/mem of its
// descendants. Yama's ptrace_scope 1 lets a process open its descendants' memory, so no
// privilege is needed. The program finds it through a socket in $XDG_RUNTIME_DIR, a folder
// only the user can reach. It ends when the last of its descendants has ended, with the
// command's exit status.
#include "gamelink/AccessProtocol.h"
#include "gamelink/AccessServer.h"

#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void warn(const std::string& text) { std::fprintf(stderr, "torvane-launch: %s\n", text.c_str()); }

// The listening socket, or -1 (with a warning) when there is no private place for it; the game
// is started all the same.
int listenIn(const char* runtimeDir, std::string& path) {
    if (!runtimeDir || runtimeDir[0] != '/') {
        warn("XDG_RUNTIME_DIR is not set; Torvane will not find this launcher");
        return -1;
    }
    struct stat st{};
    if (::stat(runtimeDir, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077)) {
        warn(std::string(runtimeDir) + " is not a folder of yours that only you can reach; not serving");
        return -1;
    }
    path = torvane::access::launcherSocketPath(runtimeDir, static_cast<torvane::ProcessId>(::getpid()));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        warn("the path " + path + " is too long for a socket; not serving");
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return -1;
    ::unlink(path.c_str());  // left by an earlier launcher that had this process id
    const mode_t oldMask = ::umask(077);
    const bool bound = ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(s, 8) != 0) {
        warn("cannot listen on " + path + ": " + std::strerror(errno));
        ::close(s);
        path.clear();
        return -1;
    }
    return s;
}

std::uint64_t ownPermittedCaps() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return 0;
    return data[0].permitted | (static_cast<std::uint64_t>(data[1].permitted) << 32);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: torvane-launch COMMAND [ARGUMENTS...]\n"
                     "  e.g. torvane-launch wine \"State of War.exe\"\n"
                     "  Steam launch options: torvane-launch %%command%%\n");
        return 2;
    }
    // Orphans of the game (Wine's own processes among them) come to us, so they stay
    // descendants. Without that the game's own processes would be refused once their parent
    // ends, so the game is not started at all.
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0) {
        warn(std::string("prctl(PR_SET_CHILD_SUBREAPER) failed: ") + std::strerror(errno) + "; not starting");
        return 1;
    }

    sigset_t handled, previous;
    sigemptyset(&handled);
    for (int s : {SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&handled, s);
    ::sigprocmask(SIG_BLOCK, &handled, &previous);
    const int signals = ::signalfd(-1, &handled, SFD_CLOEXEC);
    if (signals < 0) {
        warn(std::string("signalfd: ") + std::strerror(errno));
        return 1;
    }

    std::string socketPath;
    const int listener = listenIn(std::getenv("XDG_RUNTIME_DIR"), socketPath);

    const pid_t child = ::fork();
    if (child == 0) {
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        ::execvp(argv[1], argv + 1);
        warn(std::string("cannot start ") + argv[1] + ": " + std::strerror(errno));
        ::_exit(127);
    }
    if (child < 0) {
        warn(std::string("fork: ") + std::strerror(errno));
        if (!socketPath.empty()) ::unlink(socketPath.c_str());
        return 1;
    }

    torvane::access::ServerRules rules;
    rules.ancestor = static_cast<torvane::ProcessId>(::getpid());
    rules.allowedCaps = ownPermittedCaps();
    int childStatus = 0;
    bool childEnded = false;
    for (bool descendantsLeft = true; descendantsLeft;) {
        pollfd fds[2] = {{signals, POLLIN, 0}, {listener, POLLIN, 0}};
        if (::poll(fds, listener >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) break;
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info{};
            if (::read(signals, &info, sizeof info) == sizeof info) {
                const int signo = static_cast<int>(info.ssi_signo);
                if (signo == SIGCHLD) {
                    for (;;) {
                        int status = 0;
                        const pid_t ended = ::waitpid(-1, &status, WNOHANG);
                        if (ended == child) {
                            childStatus = status;
                            childEnded = true;
                        }
                        if (ended < 0 && errno == ECHILD) descendantsLeft = false;
                        if (ended <= 0) break;
                    }
                } else if ((signo == SIGTERM || signo == SIGHUP) && !childEnded) {
                    ::kill(child, signo);  // Ctrl-C and Ctrl-\ reach the game from the terminal itself
                }
            }
        }
        if (listener >= 0 && (fds[1].revents & POLLIN)) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                torvane::access::serveRequest(connection, rules, torvane::access::kAnswerTimeoutMs);
                ::close(connection);
            }
        }
    }
    if (!socketPath.empty()) ::unlink(socketPath.c_str());
    if (WIFSIGNALED(childStatus)) return 128 + WTERMSIG(childStatus);
    return WEXITSTATUS(childStatus);
}
