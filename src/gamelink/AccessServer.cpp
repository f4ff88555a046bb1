#include "gamelink/AccessServer.h"

#include "gamelink/AccessProtocol.h"
#include "gamelink/ProcStatus.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <string>

namespace torvane::access {
namespace {

// Closes the descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

std::optional<std::string> readAt(int dir, const char* name) {
    const Fd f(::openat(dir, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (f.fd < 0) return std::nullopt;
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) return std::nullopt;
        if (n == 0) return text;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > (1u << 16)) return std::nullopt;
    }
}

std::optional<ProcStatus> statusAt(int dir) {
    const auto text = readAt(dir, "status");
    return text ? parseProcStatus(*text) : std::nullopt;
}

bool peerIsOurUser(int socket) {
    int type = 0, domain = 0;
    socklen_t len = sizeof type;
    if (::getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &len) != 0 || type != SOCK_SEQPACKET) return false;
    len = sizeof domain;
    if (::getsockopt(socket, SOL_SOCKET, SO_DOMAIN, &domain, &len) != 0 || domain != AF_UNIX) return false;
    ucred peer{};
    len = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == ::getuid();
}

bool descendsFrom(ProcessId parent, ProcessId ancestor) {
    // Orphans are handed to the launcher (a child subreaper), so the chain stays whole while
    // the game lives. A bounded walk, in case the chain changes under us.
    for (int step = 0; step < 4096 && parent > 1; ++step) {
        if (parent == ancestor) return true;
        const Fd dir(::open(("/proc/" + std::to_string(parent)).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (dir.fd < 0) return false;
        const auto status = statusAt(dir.fd);
        if (!status) return false;
        parent = status->parent;
    }
    return false;
}

bool allowed(int dir, const ServerRules& rules) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    struct stat st{};
    struct statfs fs{};
    // The real /proc, not something mounted in its place; and /proc/<pid> belongs to the
    // process's user only while it is dumpable.
    if (::fstatfs(dir, &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) return false;
    if (::fstat(dir, &st) != 0 || st.st_uid != uid || st.st_gid != gid) return false;
    const auto status = statusAt(dir);
    if (!status || !status->hasMemory) return false;
    for (std::uint32_t u : status->uids)
        if (u != uid) return false;
    for (std::uint32_t g : status->gids)
        if (g != gid) return false;
    if (status->permittedCaps & ~rules.allowedCaps) return false;
    return rules.ancestor == 0 || descendsFrom(status->parent, rules.ancestor);
}

}  // namespace

Verdict serveRequest(int socket, const ServerRules& rules, int timeoutMs) {
    if (!peerIsOurUser(socket)) {
        sendRefusal(socket);
        return Verdict::BadPeer;
    }
    const auto pid = receiveRequest(socket, timeoutMs);
    if (!pid) {
        sendRefusal(socket);
        return Verdict::BadRequest;
    }
    const Fd dir(::open(("/proc/" + std::to_string(*pid)).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (dir.fd < 0 || !allowed(dir.fd, rules)) {
        sendRefusal(socket);
        return Verdict::Refused;
    }
    const bool raised = !rules.raise || rules.raise();
    const Fd mem(raised ? ::openat(dir.fd, "mem", O_RDWR | O_CLOEXEC | O_NOFOLLOW) : -1);
    const bool lowered = !rules.lower || rules.lower();
    if (mem.fd < 0 || !lowered) {
        sendRefusal(socket);
        return Verdict::OpenFailed;
    }
    // Checked again: the process may have changed hands (exec of a set-id program) while
    // the memory was being opened.
    if (!allowed(dir.fd, rules)) {
        sendRefusal(socket);
        return Verdict::Refused;
    }
    return sendDescriptor(socket, mem.fd) ? Verdict::Served : Verdict::BadPeer;
}

}  // namespace torvane::access
