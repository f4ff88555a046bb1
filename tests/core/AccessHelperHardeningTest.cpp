// Linux: the access helper takes every hardening step before it reads a request and gives
// up, saying which step failed, when any of them does; the server hands nothing out when the
// helper's capability cannot be raised or lowered again.
#include "AccessHelper.h"
#include "StandInProcess.h"
#include "TestUsers.h"
#include "gamelink/AccessProtocol.h"
#include "gamelink/AccessServer.h"
#include "gamelink/MemoryMap.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace torvane {
namespace {

using access::AccessHelper;
using access::Answer;
using test::StandInProcess;

const GameAddress kMoney = *MemoryMap::address(GameVariable::BlueMoney, GameEdition::Base);

// The helper's steps, in the order it takes them.
const std::vector<std::string> kSteps = {
    "close_range",
    "refusing to run set-user-id or set-group-id",
    "prctl(PR_SET_NO_NEW_PRIVS)",
    "prctl(PR_SET_DUMPABLE, 0)",
    "setrlimit(RLIMIT_CORE, 0)",
    "prctl(PR_CAP_AMBIENT_CLEAR_ALL)",
    "dropping every capability but CAP_SYS_PTRACE",
};

// A stand-in of the user the helper runs as in these tests: as root, the player, since the
// helper hands out no process that holds capabilities, as a process of root does.
class PlayersGame {
public:
    PlayersGame()
        : display_(checked(programs_).folder()),
          game_(StandInProcess::Launch{test::runningAsRoot() ? test::runAs(test::kPlayer) : std::vector<std::string>{},
                                       {}, programs_.standIn()}) {}
    StandInProcess& game() { return game_; }

private:
    // The player runs a copy of the stand-in from a folder every user may enter: the build
    // folder may be one only its owner can reach.
    static const test::ProgramsForTestUsers& checked(const test::ProgramsForTestUsers& programs) {
        EXPECT_TRUE(programs.ok()) << programs.error();
        return programs;
    }
    test::ProgramsForTestUsers programs_;
    test::SharedDisplay display_;
    StandInProcess game_;
};

struct HelperRun {
    int exitCode = -1;
    std::string errors;  // what it wrote on standard error
    Answer answer;       // none (fd -1, no text) when it said nothing
};

// Runs the helper's own steps in a child whose standard input is the socket, as the program
// starts it, with the named step failing (none: every step as it is), and asks it for the
// process's memory. Every step writes its name on standard error before it is taken. As
// root, the child and the socket's end the request comes from are the player's.
HelperRun runHelper(ProcessId pid, const std::string& failing) {
    const bool asPlayer = test::runningAsRoot();
    int pair[2];
    {
        std::optional<test::ActingAs> player;
        if (asPlayer) player.emplace(test::kPlayer);
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return {};
    }
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t gid = test::kPlayer.gid;
        const uid_t uid = test::kPlayer.uid;
        if (asPlayer && (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0))
            ::_exit(90);
        if (::dup2(pair[1], STDIN_FILENO) < 0 || ::dup2(errors[1], STDERR_FILENO) < 0) ::_exit(91);
        AccessHelper helper;
        for (access::HardeningStep& step : helper.steps()) {
            auto take = step.what == failing ? std::function<bool()>([] {
                errno = EPERM;
                return false;
            })
                                             : step.run;
            step.run = [what = step.what, take] {
                const std::string line = "taking " + what + "\n";
                return ::write(STDERR_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && take();
            };
        }
        ::_exit(helper.run(STDIN_FILENO));
    }
    ::close(pair[1]);
    ::close(errors[1]);
    HelperRun run;
    const std::string request = access::formatRequest(pid);
    if (::send(pair[0], request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()))
        run.answer = access::receiveAnswer(pair[0], 5000).value_or(Answer{});
    ::close(pair[0]);
    char buffer[512];
    for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) > 0;)
        run.errors.append(buffer, static_cast<std::size_t>(n));
    ::close(errors[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string takenUpTo(std::size_t last) {
    std::string lines;
    for (std::size_t i = 0; i <= last && i < kSteps.size(); ++i) lines += "taking " + kSteps[i] + "\n";
    return lines;
}

TEST(AccessHelperHardening, AFailingStepStopsItBeforeTheRequestIsRead) {
    PlayersGame players;
    StandInProcess& game = players.game();
    ASSERT_TRUE(game.running());

    const HelperRun whole = runHelper(game.pid(), "");
    EXPECT_EQ(whole.errors, takenUpTo(kSteps.size())) << "every step, in this order, and nothing more";
    EXPECT_EQ(whole.exitCode, AccessHelper::kServed);
    EXPECT_EQ(whole.answer.text, "ok\n");
    if (whole.answer.fd >= 0) {
        const std::uint8_t bytes[4] = {0x38, 0x5B, 0x01, 0x00};
        EXPECT_EQ(::pwrite(whole.answer.fd, bytes, sizeof bytes, kMoney), 4);
        ::close(whole.answer.fd);
        EXPECT_EQ(game.peek(kMoney, 4), (std::vector<std::uint8_t>{0x38, 0x5B, 0x01, 0x00}));
    } else {
        ADD_FAILURE() << "the hardened helper did not hand out its user's game";
    }

    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        SCOPED_TRACE(kSteps[i]);
        const HelperRun stopped = runHelper(game.pid(), kSteps[i]);
        EXPECT_EQ(stopped.exitCode, AccessHelper::kUnsafe);
        EXPECT_EQ(stopped.errors, takenUpTo(i) + "torvane-access: " + kSteps[i] +
                                      " failed: Operation not permitted; not serving\n");
        EXPECT_EQ(stopped.answer.fd, -1);
        EXPECT_EQ(stopped.answer.text, "") << "it read the request";
    }
}

// The server in this process, which may open the stand-in's memory itself: the descriptor
// is handed out only when the capability was both raised and lowered again.
TEST(AccessHelperHardening, NothingIsHandedOutWhenTheCapabilityCannotBeRaisedOrLowered) {
    StandInProcess game;
    ASSERT_TRUE(game.running());
    struct Case {
        const char* what;
        bool raises, lowers;
        bool served;
    };
    const Case cases[] = {
        {"both work", true, true, true},
        {"raising fails", false, true, false},
        {"lowering fails", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
        const std::string request = access::formatRequest(game.pid());
        ASSERT_EQ(::send(pair[0], request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
        int lowered = 0;
        access::ServerRules rules;
        rules.allowedCaps = ~std::uint64_t{0};  // a stand-in of root holds them all
        rules.raise = [&] { return c.raises; };
        rules.lower = [&] {
            ++lowered;
            return c.lowers;
        };
        const access::Verdict verdict = access::serveRequest(pair[1], rules, 5000);
        const Answer answer = access::receiveAnswer(pair[0], 5000).value_or(Answer{});
        ::close(pair[0]);
        ::close(pair[1]);
        EXPECT_EQ(verdict == access::Verdict::Served, c.served);
        EXPECT_EQ(answer.text, c.served ? "ok\n" : "no\n");
        EXPECT_EQ(answer.fd >= 0, c.served);
        if (answer.fd >= 0) ::close(answer.fd);
        EXPECT_EQ(lowered, 1) << "lowered after every open, raised or not";
    }
}

}  // namespace
}  // namespace torvane
