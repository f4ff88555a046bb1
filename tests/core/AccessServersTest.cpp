// Linux: the access helper (torvane-access) and the launcher (torvane-launch) against stand-in
// games. The kernel here has no Yama and the tests run as root, so the refusals are made the
// way the kernel gives them: stand-ins of other users, a non-dumpable stand-in, the program
// acting as an ordinary user. Those parts need root and fail without it (see AllowedSkip.h).
#include "GTestSkip.h"
#include "StandInProcess.h"
#include "TempFolder.h"
#include "TestUsers.h"
#include "gamelink/AccessDiagnosis.h"
#include "gamelink/AccessProtocol.h"
#include "gamelink/MemoryMap.h"
#include "gamelink/ProcMemOpener.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>

extern char** environ;

namespace torvane {
namespace {

using test::StandInProcess;
using test::TempFolder;

const std::string kHelper = TORVANE_ACCESS_HELPER_PATH;
const std::string kLauncher = TORVANE_LAUNCHER_PATH;
const std::string kNeedsRoot = "needs root to act as other users: ";

const GameAddress kMoney = *MemoryMap::address(GameVariable::BlueMoney, GameEdition::Base);

using access::Answer;

// Sends the bytes as one message, or closes at once when there are none, and reads the answer
// (empty when the server said nothing).
Answer exchange(int socket, const std::optional<std::string>& bytes) {
    Answer answer;
    if (bytes) {
        ::send(socket, bytes->data(), bytes->size(), MSG_NOSIGNAL);
        answer = access::receiveAnswer(socket, 5000).value_or(Answer{});
    }
    ::close(socket);
    return answer;
}

// One run of the helper for one exchange; also its exit code.
std::pair<Answer, int> askHelper(const std::optional<std::string>& bytes) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return {{}, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    char* argv[] = {const_cast<char*>(kHelper.c_str()), nullptr};
    pid_t child = -1;
    const int rc = ::posix_spawn(&child, kHelper.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    if (rc != 0) return {{}, -1};
    const Answer answer = exchange(pair[0], bytes);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {answer, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string launcherSocketOf(const std::string& runtimeDir, const StandInProcess& game) {
    std::ifstream status("/proc/" + std::to_string(game.pid()) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("PPid:", 0) == 0)
            return access::launcherSocketPath(runtimeDir, static_cast<ProcessId>(std::stoul(line.substr(5))));
    return {};
}

Answer askLauncher(const std::string& socketPath, const std::optional<std::string>& bytes) {
    const int s = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(s);
        return {"not listening", -1};
    }
    return exchange(s, bytes);
}

// Writes a value into the stand-in's money through the descriptor and asks the stand-in
// whether it arrived; closes the descriptor.
bool writesThrough(int fd, StandInProcess& game, std::uint8_t value) {
    const std::array<std::uint8_t, 4> bytes{value, 0x5B, 0x01, 0x00};
    const bool written = ::pwrite(fd, bytes.data(), bytes.size(), kMoney) == 4;
    ::close(fd);
    return written && game.peek(kMoney, 4) == std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// A private folder for the launchers' sockets, as $XDG_RUNTIME_DIR is.
class RuntimeDir {
public:
    RuntimeDir() {
        ::chmod(folder_.path().c_str(), 0700);
        saved_ = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
        ::setenv("XDG_RUNTIME_DIR", folder_.path().c_str(), 1);
    }
    ~RuntimeDir() {
        if (saved_.empty()) ::unsetenv("XDG_RUNTIME_DIR");
        else ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
    }
    std::string path() const { return folder_.path().string(); }

private:
    TempFolder folder_;
    std::string saved_;
};

TEST(Launcher, ServesItsGameAndRefusesWhatIsNotItsDescendant) {
    RuntimeDir runtime;
    StandInProcess game(StandInProcess::Launch{{kLauncher}, {}, {}});
    ASSERT_TRUE(game.running()) << "the stand-in did not start through " << kLauncher;
    StandInProcess stranger;
    ASSERT_TRUE(stranger.running());

    const int fd = access::openThroughLaunchers(runtime.path(), game.pid());
    ASSERT_GE(fd, 0) << "the launcher did not serve its own game";
    EXPECT_TRUE(writesThrough(fd, game, 0x38));

    const std::string socket = launcherSocketOf(runtime.path(), game);
    const ProcessId launcher = static_cast<ProcessId>(std::stoul(socket.substr(socket.rfind('-') + 1)));
    for (const ProcessId notDescendant : {stranger.pid(), static_cast<ProcessId>(::getpid()), launcher, ProcessId{1}})
        EXPECT_EQ(access::openThroughLaunchers(runtime.path(), notDescendant), -1) << notDescendant;

    game.stop();
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the launcher leaves its socket behind";
}

TEST(AccessServers, BadRequestsAreRefusedAndChangeNothing) {
    TempFolder shared;
    const test::SharedDisplay display(shared.path().string());
    RuntimeDir runtime;
    StandInProcess game(StandInProcess::Launch{{kLauncher}, {}, {}});
    ASSERT_TRUE(game.running());
    ASSERT_TRUE(game.poke(kMoney, {1, 2, 3, 4}));
    const std::string socket = launcherSocketOf(runtime.path(), game);

    // A process that has ended, whose number no process has.
    pid_t ended = -1;
    char* trueArgv[] = {const_cast<char*>("true"), nullptr};
    ASSERT_EQ(::posix_spawnp(&ended, "true", nullptr, nullptr, trueArgv, environ), 0);
    ::waitpid(ended, nullptr, 0);

    struct Case {
        std::string what;
        std::optional<std::string> bytes;  // nothing: the socket is closed at once
    };
    std::vector<Case> cases = {
        {"a pid that isn't a number", "abc\n"},
        {"a negative pid", "-" + std::to_string(game.pid()) + "\n"},
        {"a pid with a sign", "+" + std::to_string(game.pid()) + "\n"},
        {"a pid without its newline", std::to_string(game.pid())},
        {"a request of a thousand bytes", std::to_string(game.pid()) + "\n" + std::string(994, ' ')},
        {"a pid of no process", std::to_string(ended) + "\n"},
        {"a closed socket", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto [helperAnswer, helperExit] = askHelper(c.bytes);
        EXPECT_EQ(helperAnswer.fd, -1) << "helper, " << c.what;
        if (c.bytes) {
            EXPECT_EQ(helperAnswer.text, "no\n") << "helper, " << c.what;
        }
        EXPECT_EQ(helperExit, 1) << "helper, " << c.what;

        const Answer launcherAnswer = askLauncher(socket, c.bytes);
        EXPECT_EQ(launcherAnswer.fd, -1) << "launcher, " << c.what;
        if (c.bytes) {
            EXPECT_EQ(launcherAnswer.text, "no\n") << "launcher, " << c.what;
        }
    }
    EXPECT_EQ(game.peek(kMoney, 4), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    // The launcher goes on serving its game.
    const Answer good = askLauncher(socket, access::formatRequest(game.pid()));
    EXPECT_EQ(good.text, "ok\n");
    ASSERT_GE(good.fd, 0);
    EXPECT_TRUE(writesThrough(good.fd, game, 0x38));

    if (!test::runningAsRoot()) TORVANE_GTEST_CANNOT_RUN("root", kNeedsRoot + "a pid of another user");
    // Root may open anything, but neither server hands out another user's process: the
    // helper run by root, and a launcher of root whose own child runs as another user.
    const test::ProgramsForTestUsers programs;
    ASSERT_TRUE(programs.ok()) << programs.error();
    StandInProcess theirs(StandInProcess::Launch{test::runAs(test::kOtherUser), {}, programs.standIn()});
    ASSERT_TRUE(theirs.running());
    const auto [helperAnswer, helperExit] = askHelper(access::formatRequest(theirs.pid()));
    EXPECT_EQ(helperAnswer.text, "no\n");
    EXPECT_EQ(helperAnswer.fd, -1);
    EXPECT_EQ(helperExit, 1);
    std::vector<std::string> through = {kLauncher};
    for (const std::string& word : test::runAs(test::kOtherUser)) through.push_back(word);
    StandInProcess theirsLaunched(StandInProcess::Launch{through, {}, programs.standIn()});
    ASSERT_TRUE(theirsLaunched.running());
    const Answer refused =
        askLauncher(launcherSocketOf(runtime.path(), theirsLaunched), access::formatRequest(theirsLaunched.pid()));
    EXPECT_EQ(refused.text, "no\n");
    EXPECT_EQ(refused.fd, -1);
}

// What a program of the player reaches of a process, with or without CAP_SYS_PTRACE: its
// memory as ptrace rights go (process_vm_readv), and the file /proc/<pid>/mem, which the
// file's owner and mode guard as well.
struct Reach {
    bool memory = false, memFile = false;
    bool operator==(const Reach&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Reach& r) {
    return out << "{memory " << r.memory << ", /proc/<pid>/mem " << r.memFile << "}";
}

// Asked in a child process that becomes the player for good, every id and every capability
// set: a thread that can return to root still holds capabilities that checks made on the real
// credentials (process_vm_readv's) count.
Reach reach(ProcessId pid, bool ptraceCapability) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0);
        const bool user = test::becomeForGood(test::kPlayer);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3] = {};
        caps[0].permitted = caps[0].effective = ptraceCapability ? 1u << CAP_SYS_PTRACE : 0;
        if (!user || ::syscall(SYS_capset, &header, caps) != 0) ::_exit(4);
        std::uint8_t bytes[4];
        iovec local{bytes, sizeof bytes};
        iovec remote{reinterpret_cast<void*>(std::uintptr_t{kMoney}), sizeof bytes};
        const bool memory = ::process_vm_readv(static_cast<pid_t>(pid), &local, 1, &remote, 1, 0) == 4;
        const bool memFile = ::open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDWR) >= 0;
        ::_exit((memory ? 1 : 0) | (memFile ? 2 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 4;
    EXPECT_LT(code, 4) << "could not become the player";
    return {(code & 1) != 0, (code & 2) != 0};
}

TEST(Helper, WithItsCapabilityServesOnlyItsUsersDumpableProcesses) {
    if (!test::runningAsRoot()) TORVANE_GTEST_CANNOT_RUN("root", kNeedsRoot + "the helper with cap_sys_ptrace set by setcap");
    const test::ProgramsForTestUsers programs;
    ASSERT_TRUE(programs.ok()) << programs.error();
    const test::SharedDisplay display(programs.folder());
    const std::string helper = programs.helper();
    ASSERT_EQ(std::system(("setcap cap_sys_ptrace+ep " + helper).c_str()), 0) << "setcap failed";
    struct statvfs fs{};
    ASSERT_EQ(::statvfs(helper.c_str(), &fs), 0);
    ASSERT_FALSE(fs.f_flag & ST_NOSUID) << programs.folder() << " is mounted nosuid: file capabilities do not work there";
    ASSERT_EQ(AccessSources::system({helper, "", ""}).helperHasCapability, true);

    using Launch = StandInProcess::Launch;
    std::vector<std::string> holdingACapability = test::runAs(test::kPlayer);
    holdingACapability.insert(holdingACapability.end(), {"--inh-caps=+net_raw", "--ambient-caps=+net_raw"});
    const std::string standIn = programs.standIn();
    StandInProcess mine(Launch{test::runAs(test::kPlayer), {}, standIn});
    StandInProcess theirs(Launch{test::runAs(test::kOtherUser), {}, standIn});
    StandInProcess hidden(Launch{test::runAs(test::kPlayer), {"--not-dumpable"}, standIn});
    StandInProcess privileged(Launch{holdingACapability, {}, standIn});
    ASSERT_TRUE(mine.running() && theirs.running() && hidden.running() && privileged.running());

    // What the capability alone reaches, and what an ordinary program of the player does not.
    EXPECT_EQ(reach(theirs.pid(), true), (Reach{true, false})) << "another user's";
    EXPECT_EQ(reach(hidden.pid(), true), (Reach{true, false})) << "non-dumpable";
    EXPECT_EQ(reach(privileged.pid(), true), (Reach{true, true})) << "holding a capability";
    for (const StandInProcess* p : {&theirs, &hidden, &privileged}) EXPECT_EQ(reach(p->pid(), false), Reach{});

    int fd = -1;
    std::vector<int> refused;
    {
        const test::ActingAs player(test::kPlayer);
        ASSERT_TRUE(player.ok());
        fd = access::openThroughHelper(helper, mine.pid());
        for (const StandInProcess* p : {&theirs, &hidden, &privileged})
            refused.push_back(access::openThroughHelper(helper, p->pid()));
    }
    ASSERT_GE(fd, 0) << "the helper did not serve a stand-in of its own user";
    EXPECT_TRUE(writesThrough(fd, mine, 0x38));
    EXPECT_EQ(refused, (std::vector<int>{-1, -1, -1})) << "another user's, non-dumpable, holding a capability";
}

}  // namespace
}  // namespace torvane
