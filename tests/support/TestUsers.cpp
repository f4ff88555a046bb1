/*
 * Lets tests that run as root do things as other users. A command can be started through the words
 * of runAs(), a child process can change itself with becomeForGood(), and a single thread can
 * change and return with ActingAs. The other helpers put programs, files and the X authority where
 * those users can reach them, and undo it in their destructors where they have one.
 */
#include "TestUsers.h"

#include "StandInProcess.h"

#include <grp.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace torvane::test {

bool runningAsRoot() { return ::geteuid() == 0; }

// These words go in front of the command, as in Launch::through; kPlayerOtherGroup gives
// --reuid=64010 --regid=64012.
std::vector<std::string> runAs(TestUser user) {
    return {"setpriv", "--reuid=" + std::to_string(user.uid), "--regid=" + std::to_string(user.gid),
            "--clear-groups"};
}

SharedDisplay::SharedDisplay(const std::string& folder) {
    const char* authority = std::getenv("XAUTHORITY");
    // saved_ stays empty here, which tells the destructor to leave the variable alone.
    if (!authority || !*authority) return;
    saved_ = authority;
    const std::string copy = folder + "/Xauthority";
    std::error_code ec;
    std::filesystem::copy_file(authority, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return;
    ::chmod(copy.c_str(), 0644);
    ::chmod(folder.c_str(), 0755);
    ::setenv("XAUTHORITY", copy.c_str(), 1);
}

SharedDisplay::~SharedDisplay() {
    if (!saved_.empty()) ::setenv("XAUTHORITY", saved_.c_str(), 1);
}

ProgramsForTestUsers::ProgramsForTestUsers() {
    // mkdtemp writes the final name into this array and makes the folder with mode 0700, hence the
    // chmod below.
    char name[] = "/tmp/torvane-users-XXXXXX";
    if (!::mkdtemp(name)) {
        error_ = "cannot make a folder under /tmp";
        return;
    }
    folder_ = name;
    if (::chmod(name, 0755) != 0) error_ = "cannot open " + folder_ + " to every user";
    // standIn(), launcher() and helper() build on folder_, so it must be set before this.
    const std::pair<std::string, std::string> copies[] = {{StandInProcess::executable(), standIn()},
                                                          {TORVANE_LAUNCHER_PATH, launcher()},
                                                          {TORVANE_ACCESS_HELPER_PATH, helper()}};
    for (const auto& [from, to] : copies) {
        std::error_code ec;
        std::filesystem::copy_file(from, to, ec);
        if (!ec) std::filesystem::permissions(to, std::filesystem::perms(0755), ec);
        // Only the first failure is kept; the remaining copies are still tried.
        if (ec && error_.empty()) error_ = "cannot copy " + from + " to " + to + ": " + ec.message();
    }
}

ProgramsForTestUsers::~ProgramsForTestUsers() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

bool becomeForGood(TestUser user) {
    // The uid goes last: once it is no longer root, the process may not change its groups. On
    // false, some ids may already have changed.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(user.gid, user.gid, user.gid) == 0 &&
           ::setresuid(user.uid, user.uid, user.uid) == 0;
}

bool handTo(const std::string& path, TestUser user, mode_t mode) {
    // The mode is set after the owner because chown can clear the set-user-ID and set-group-ID
    // bits.
    return ::chown(path.c_str(), user.uid, user.gid) == 0 && ::chmod(path.c_str(), mode) == 0;
}

// The raw system calls change the calling thread only; the C library's wrappers would change
// every thread of the process.
ActingAs::ActingAs(TestUser user, bool ptraceCapability) {
    const int n = ::getgroups(0, nullptr);
    groups_.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    if (n > 0) ::getgroups(n, groups_.data());
    // Leaving uid 0 clears the effective capabilities; the saved uid 0 keeps the permitted ones.
    ok_ = ::syscall(SYS_setgroups, 0, nullptr) == 0 && ::syscall(SYS_setresgid, user.gid, user.gid, 0) == 0 &&
          ::syscall(SYS_setresuid, user.uid, user.uid, 0) == 0;
    if (ok_ && ptraceCapability) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        // Reads the current sets first, so that capset changes only the effective one and writes
        // the permitted and inheritable ones back as they were.
        ok_ = ::syscall(SYS_capget, &header, data) == 0;
        data[0].effective = 1u << CAP_SYS_PTRACE;
        data[1].effective = 0;
        ok_ = ok_ && ::syscall(SYS_capset, &header, data) == 0;
    }
}

// The uid returns first, since effective uid 0 brings back the capabilities that setting the
// groups needs. This must run on the thread that ran the constructor.
ActingAs::~ActingAs() {
    ::syscall(SYS_setresuid, 0, 0, 0);
    ::syscall(SYS_setresgid, 0, 0, 0);
    ::syscall(SYS_setgroups, groups_.size(), groups_.data());
}

}  // namespace torvane::test
