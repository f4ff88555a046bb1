/*
 * Obtains a read-write descriptor of a process's /proc memory file. ProcMemOpener::open first
 * reuses a descriptor it kept, then tries the kernel directly, then asks the launchers' sockets
 * and last the helper program. Only descriptors from the last two routes are kept, together with a
 * /proc directory descriptor that shows whether the same process still lives. After those routes
 * fail for a pid, they rest for kRetryAfter while the direct way is still tried on every call.
 */
#include "gamelink/ProcMemOpener.h"

#include "gamelink/AccessProtocol.h"
#include "common/InstallLayout.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace torvane {
namespace {

// The descriptor stays tied to this one process: if it ends and its number is given out again,
// lookups through the descriptor fail instead of reaching the newcomer.
int openProcDir(ProcessId pid) {
    return ::open(("/proc/" + std::to_string(pid)).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
}

// A /proc/<pid> descriptor of a process that has ended no longer finds its entries.
bool stillThere(int procDir) { return ::faccessat(procDir, "stat", F_OK, 0) == 0; }

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

int askLauncher(const std::string& path, ProcessId pid) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The length must be strictly smaller, since the terminating zero is copied too.
    if (path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Non-blocking, so that connect fails at once when a launcher's queue is full instead of
    // hanging the caller.
    const int s = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return -1;
    int fd = -1;
    ucred peer{};
    socklen_t len = sizeof peer;
    // The request goes out only to a peer that runs under this program's own user id.
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockopt(s, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == ::getuid())
        fd = access::requestMemory(s, pid);
    ::close(s);
    return fd;
}

}  // namespace

AccessRoutes AccessRoutes::ofProgram() {
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    // readlink adds no terminating zero, so the string is built from the returned length.
    AccessRoutes routes = n > 0 ? ofProgramIn(folderOf(std::string(exe, static_cast<std::size_t>(n)))) : AccessRoutes{};
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') routes.runtimeDir = runtime;
    return routes;
}

AccessRoutes AccessRoutes::ofProgramIn(const std::string& folder) {
    AccessRoutes routes;
    // The first place that holds the helper; none: where an installed one would be.
    const std::vector<std::string> helpers = InstallLayout::helperPaths(folder);
    // The last path is the fallback, so helperPaths must return at least one.
    routes.helper = helpers.back();
    for (const std::string& helper : helpers)
        if (::access(helper.c_str(), X_OK) == 0) {
            routes.helper = helper;
            break;
        }
    routes.launcher = folder + "/torvane-launch";
    return routes;
}

ProcMemFd::~ProcMemFd() { ::close(fd); }

ProcMemOpener::ProcMemOpener(AccessRoutes routes) : routes_(std::move(routes)) {}

ProcMemOpener::~ProcMemOpener() { forget(); }

void ProcMemOpener::forget() {
    if (keptDir_ >= 0) ::close(keptDir_);
    keptDir_ = -1;
    keptPid_ = 0;
    // This drops only the opener's share; handles given out earlier keep the descriptor open until
    // the last of them goes.
    kept_.reset();
}

std::shared_ptr<ProcMemFd> ProcMemOpener::open(ProcessId pid) {
    if (pid == 0) return nullptr;
    // An equal pid alone is not enough, because the number may have passed to another process
    // since.
    if (kept_ && keptPid_ == pid && !kept_->gone && stillThere(keptDir_)) return kept_;
    if (keptPid_ == pid) forget();

    const int dir = openProcDir(pid);
    if (dir < 0) return nullptr;  // no such process
    // Opening relative to dir makes sure that "mem" belongs to the process found above, even if
    // the pid changes hands in between.
    if (const int fd = ::openat(dir, "mem", O_RDWR | O_CLOEXEC); fd >= 0) {
        ::close(dir);
        return std::make_shared<ProcMemFd>(fd);
    }
    const auto now = std::chrono::steady_clock::now();
    // Compares with the last failed pid only; asking for a different pid tries the slower routes
    // at once.
    if (pid == failedPid_ && now - failedAt_ < kRetryAfter) {
        ::close(dir);
        return nullptr;
    }
    int fd = access::openThroughLaunchers(routes_.runtimeDir, pid);
    if (fd < 0) fd = access::openThroughHelper(routes_.helper, pid);
    // The process the descriptor was asked for still lives, so its number was not handed to
    // another process in between: the descriptor is its memory.
    if (fd >= 0 && stillThere(dir)) {
        // Closes the previously kept directory before its field is overwritten. From here keptDir_
        // owns dir, which is why this path does not close it.
        forget();
        keptPid_ = pid;
        keptDir_ = dir;
        kept_ = std::make_shared<ProcMemFd>(fd);
        failedPid_ = 0;
        return kept_;
    }
    if (fd >= 0) ::close(fd);
    ::close(dir);
    failedPid_ = pid;
    failedAt_ = now;
    return nullptr;
}

namespace access {

int openThroughLaunchers(const std::string& runtimeDir, ProcessId pid) {
    if (runtimeDir.empty()) return -1;
    DIR* dir = ::opendir(runtimeDir.c_str());
    if (!dir) return -1;
    std::vector<std::string> sockets;
    while (const dirent* entry = ::readdir(dir))
        if (isLauncherSocketName(entry->d_name)) sockets.push_back(runtimeDir + "/" + entry->d_name);
    ::closedir(dir);
    // A socket that gives no descriptor is passed over, and the first one that does ends the
    // search.
    for (const std::string& path : sockets)
        if (const int fd = askLauncher(path, pid); fd >= 0) return fd;
    return -1;
}

int openThroughHelper(const std::string& helper, ProcessId pid) {
    if (helper.empty() || ::access(helper.c_str(), X_OK) != 0) return -1;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The helper finds its end of the pair as standard input. The duplicate survives exec, while
    // the two original descriptors close there through SOCK_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A signal mask and ignored signals are inherited through exec, so the helper is started with
    // nothing blocked and default handling.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* argv[] = {const_cast<char*>(helper.c_str()), nullptr};
    char* envp[] = {nullptr};
    pid_t child = -1;
    const int rc = ::posix_spawn(&child, helper.c_str(), &actions, &attributes, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pair[1]);
    // The parent's copy of the helper's end is closed by now, so a helper that exits early shows
    // up as a closed connection.
    const int fd = rc == 0 ? requestMemory(pair[0], pid) : -1;
    ::close(pair[0]);
    if (rc == 0) {
        // It has answered (or failed to in time): it ends now either way.
        ::kill(child, SIGKILL);
        // Collecting the child keeps it from staying behind as a zombie; a wait interrupted by a
        // signal is repeated.
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    return fd;
}

}  // namespace access
}  // namespace torvane
