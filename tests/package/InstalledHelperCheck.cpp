// torvane-installed-helper-check HELPER: asks an installed access helper, as an ordinary user,
// for the memory of that user's stand-in game and writes through the descriptor it hands back,
// the route a kernel with Yama's ptrace_scope 1 leaves the program. Run as root (to act as the
// user) on an X display (for the stand-in); says what it did, exits 0 when all of it worked.
#include "StandInProcess.h"
#include "TestUsers.h"
#include "gamelink/AccessDiagnosis.h"
#include "gamelink/MemoryMap.h"
#include "gamelink/ProcMemOpener.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace torvane;

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "torvane-installed-helper-check: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: torvane-installed-helper-check HELPER");
    const std::string helper = argv[1];
    if (!test::runningAsRoot()) return fail("needs root, to act as an ordinary user");
    if (AccessSources::system({helper, "", ""}).helperHasCapability != true)
        return fail(helper + " does not hold cap_sys_ptrace in its permitted and effective sets");

    const test::ProgramsForTestUsers programs;
    if (!programs.ok()) return fail(programs.error());
    const test::SharedDisplay display(programs.folder());
    test::StandInProcess game(test::StandInProcess::Launch{test::runAs(test::kPlayer), {}, programs.standIn()});
    if (!game.running()) return fail("the player's stand-in game did not start");

    const GameAddress money = *MemoryMap::address(GameVariable::BlueMoney, GameEdition::Base);
    const std::vector<std::uint8_t> value{0x39, 0x30, 0x00, 0x00};  // 12345
    if (!game.poke(money, {0, 0, 0, 0})) return fail("cannot set the stand-in's money");
    int fd = -1;
    {
        const test::ActingAs player(test::kPlayer);
        if (!player.ok()) return fail("cannot act as the player");
        fd = access::openThroughHelper(helper, game.pid());
    }
    if (fd < 0) return fail(helper + " handed the player no descriptor for its own game");
    const bool written = ::pwrite(fd, value.data(), value.size(), static_cast<off_t>(money)) ==
                         static_cast<ssize_t>(value.size());
    ::close(fd);
    if (!written) return fail("writing through the handed descriptor failed");
    if (game.peek(money, value.size()) != value) return fail("the game's money did not change to 12345");
    std::printf("%s handed user %u the memory of its stand-in game (pid %u); 12345 written through it is the "
                "game's money\n",
                helper.c_str(), test::kPlayer.uid, game.pid());
    return 0;
}
