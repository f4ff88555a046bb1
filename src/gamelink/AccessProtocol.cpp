/*
 * Carries one request and one answer over a connected socket, for both the asking and the serving
 * side. The asking side runs through requestMemory, which sends the process id as text, waits for
 * the reply and keeps the descriptor only if text and file kind both fit. The serving side takes
 * the id with receiveRequest, then replies with sendDescriptor or sendRefusal. No state is kept
 * between calls, and the sockets stay the caller's to close.
 */
#include "gamelink/AccessProtocol.h"

#include <linux/magic.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace torvane::access {
namespace {

constexpr std::string_view kYes = "ok\n";
constexpr std::string_view kNo = "no\n";
constexpr std::string_view kLauncherPrefix = "torvane-launch-";
constexpr std::string_view kLauncherSuffix = ".sock";

// A hangup or socket error also makes poll return above 0, so true does not promise data: the
// recvmsg that follows decides.
bool waitReadable(int socket, int timeoutMs) {
    pollfd p{socket, POLLIN, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs);
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

// The kernel has already installed these descriptors in this process by the time recvmsg returns,
// so ignoring them would leak them.
void closeReceived(msghdr& msg) {
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        // cmsg_len counts the header too. On 64-bit Linux two descriptors give 24, less 16 for the
        // header, over 4 bytes each: 2.
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int fd;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
            ::close(fd);
        }
    }
}

bool isProcFile(int fd) {
    struct stat st{};
    struct statfs fs{};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fstatfs(fd, &fs) == 0 &&
           fs.f_type == PROC_SUPER_MAGIC;
}

}  // namespace

std::optional<ProcessId> parseRequest(std::string_view bytes) {
    // At least one digit must precede the newline, which also keeps digits.front() below valid.
    if (bytes.size() < 2 || bytes.size() > kMaxRequestBytes || bytes.back() != '\n') return std::nullopt;
    const std::string_view digits = bytes.substr(0, bytes.size() - 1);
    // Refuses "0" as well as "007", so a parsed id is at least 1.
    if (digits.front() == '0') return std::nullopt;
    ProcessId pid = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + static_cast<ProcessId>(c - '0');  // at most seven digits: no overflow
    }
    // Seven digits reach 9999999, so "4194305" passes the length check and is refused here.
    if (pid > kMaxPid) return std::nullopt;
    return pid;
}

std::string formatRequest(ProcessId pid) { return std::to_string(pid) + "\n"; }

std::string launcherSocketPath(std::string_view runtimeDir, ProcessId launcher) {
    return std::string(runtimeDir) + "/" + std::string(kLauncherPrefix) + std::to_string(launcher) +
           std::string(kLauncherSuffix);
}

bool isLauncherSocketName(std::string_view name) {
    // A name of just prefix and suffix (15 + 5 characters) is refused too, so the middle cut out
    // below holds at least one character.
    if (name.size() <= kLauncherPrefix.size() + kLauncherSuffix.size() || !name.starts_with(kLauncherPrefix) ||
        !name.ends_with(kLauncherSuffix))
        return false;
    name = name.substr(kLauncherPrefix.size(), name.size() - kLauncherPrefix.size() - kLauncherSuffix.size());
    return name.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<ProcessId> receiveRequest(int socket, int timeoutMs) {
    if (!waitReadable(socket, timeoutMs)) return std::nullopt;
    // One byte more than a request may have, so a longer one shows as cut off. No room for
    // control data: descriptors the peer attaches are dropped by the kernel (MSG_CTRUNC).
    char buf[kMaxRequestBytes + 1];
    iovec iov{buf, sizeof buf};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    // The waiting is already done; with MSG_DONTWAIT this call fails instead of blocking past the
    // timeout.
    const ssize_t n = ::recvmsg(socket, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n <= 0 || (msg.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) return std::nullopt;
    return parseRequest(std::string_view(buf, static_cast<std::size_t>(n)));
}

// The peer gets its own duplicate of the descriptor; the caller still owns fd and closes it.
bool sendDescriptor(int socket, int fd) {
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    iovec iov{const_cast<char*>(kYes.data()), kYes.size()};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(c), &fd, sizeof fd);
    // MSG_NOSIGNAL turns a peer that has gone into a false result instead of a SIGPIPE.
    return ::sendmsg(socket, &msg, MSG_NOSIGNAL) == static_cast<ssize_t>(kYes.size());
}

void sendRefusal(int socket) { (void)::send(socket, kNo.data(), kNo.size(), MSG_NOSIGNAL); }

// A closed connection gives an answer with empty text and no descriptor, not nullopt. The caller
// owns any descriptor returned.
std::optional<Answer> receiveAnswer(int socket, int timeoutMs) {
    if (!waitReadable(socket, timeoutMs)) return std::nullopt;
    char buf[16];
    iovec iov{buf, sizeof buf};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(socket, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n < 0) return std::nullopt;
    Answer answer{std::string(buf, static_cast<std::size_t>(n)), -1};
    const cmsghdr* c = CMSG_FIRSTHDR(&msg);
    // The exact length matters: on 64-bit Linux the padding in CMSG_SPACE leaves room for a second
    // descriptor, which arrives without MSG_CTRUNC.
    const bool oneDescriptor = !(msg.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) && c && c->cmsg_level == SOL_SOCKET &&
                               c->cmsg_type == SCM_RIGHTS && c->cmsg_len == CMSG_LEN(sizeof(int)) &&
                               !CMSG_NXTHDR(&msg, const_cast<cmsghdr*>(c));
    if (oneDescriptor) std::memcpy(&answer.fd, CMSG_DATA(c), sizeof answer.fd);
    else closeReceived(msg);
    return answer;
}

int requestMemory(int socket, ProcessId pid, int timeoutMs) {
    const std::string request = formatRequest(pid);
    if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return -1;
    const auto answer = receiveAnswer(socket, timeoutMs);
    if (!answer) return -1;
    // From here the descriptor belongs to the caller; one that fails a check is closed below.
    if (answer->fd >= 0 && answer->text == kYes && isProcFile(answer->fd)) return answer->fd;
    if (answer->fd >= 0) ::close(answer->fd);
    return -1;
}

}  // namespace torvane::access
