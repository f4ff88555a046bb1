#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace torvane::test {

// Linux: ordinary users for the tests that need the kernel's own refusals (these machines run
// the tests as root, and their kernel has no Yama). They are plain numbers with no entry in
// /etc/passwd; acting as them needs root.
struct TestUser {
    std::uint32_t uid, gid;
};
inline constexpr TestUser kPlayer{64010, 64010};         // runs the program
inline constexpr TestUser kOtherUser{64011, 64011};      // runs a game that is not the player's
// The player in another primary group. The kernel keeps a program out of a process of another
// group, so a game started in this group is one the player's program may not open itself,
// while a launcher of the same group may: the situation Yama's ptrace_scope 1 makes.
inline constexpr TestUser kPlayerOtherGroup{64010, 64012};

bool runningAsRoot();

// The words that run a command as the user: setpriv --reuid --regid --clear-groups.
std::vector<std::string> runAs(TestUser user);

// While it lives, the test users may use the test's X display: the X authority file, if there
// is one, is copied into folder (which they can read) and XAUTHORITY points at the copy.
class SharedDisplay {
public:
    explicit SharedDisplay(const std::string& folder);
    ~SharedDisplay();
    SharedDisplay(const SharedDisplay&) = delete;
    SharedDisplay& operator=(const SharedDisplay&) = delete;

private:
    std::string saved_;
};

// Copies of the programs the test users run (the stand-in game, the launcher, the access
// helper) in a fresh folder under /tmp that every user may enter, removed with everything in
// it when the object goes away. The build folder itself may be one that only its owner can
// reach (a private home folder, a mktemp -d folder), and then the users could run nothing
// from there. The folder also suits SharedDisplay.
class ProgramsForTestUsers {
public:
    ProgramsForTestUsers();
    ~ProgramsForTestUsers();
    ProgramsForTestUsers(const ProgramsForTestUsers&) = delete;
    ProgramsForTestUsers& operator=(const ProgramsForTestUsers&) = delete;

    // Whether the folder was made and every copy is in it; error() says what failed.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& folder() const { return folder_; }
    std::string standIn() const { return folder_ + "/torvane-standin"; }
    std::string launcher() const { return folder_ + "/torvane-launch"; }
    std::string helper() const { return folder_ + "/torvane-access"; }

private:
    std::string folder_;
    std::string error_;
};

// Makes the calling process the user for good (every id, no supplementary groups): for a
// child process that does one thing as the user and ends.
bool becomeForGood(TestUser user);

// Hands a file or folder to the user with the given mode.
bool handTo(const std::string& path, TestUser user, mode_t mode);

// While it lives, the calling thread acts as the user: real, effective and file-system ids
// and no supplementary groups, as the kernel sees an ordinary program (with CAP_SYS_PTRACE in
// effect where asked, as a program given that capability); only the saved ids stay root, so
// the destructor can return to root. Other threads are left alone. Its permitted capabilities
// stay too, out of effect; only checks made on the real credentials count them
// (process_vm_readv), and the program makes none.
class ActingAs {
public:
    explicit ActingAs(TestUser user, bool ptraceCapability = false);
    ~ActingAs();
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;
    bool ok() const { return ok_; }

private:
    std::vector<gid_t> groups_;
    bool ok_ = false;
};

}  // namespace torvane::test
