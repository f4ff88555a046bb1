// Writes into the game's code go in whole or not at all.
#include "FakePlatform.h"
#include "advanced/SiteWrites.h"
#include "gamelink/GameLink.h"

#include <gtest/gtest.h>

#include <vector>

namespace torvane {
namespace {

// Three writes, the first and the last over the same site at different widths.
const std::vector<SiteWrite> kWrites{{0x500000, 2, 0x1234}, {0x500010, 1, 7}, {0x500000, 1, 0x99}};
const std::vector<GameAddress> kTouched{0x500000, 0x500001, 0x500010};

struct Game {
    Game() {
        platform.windowPresent = true;
        platform.memory = {{0x500000, 0xAA}, {0x500001, 0xBB}, {0x500010, 0xCC}};
    }
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        for (GameAddress a : kTouched) out.push_back(platform.byte(a));
        return out;
    }
    test::FakePlatform platform;
    GameLink link{platform};
};

TEST(SiteWrites, AllGoInInOrder) {
    Game game;
    EXPECT_EQ(writeAllOrNothing(game.link, kWrites), WriteOutcome::Written);
    EXPECT_EQ(game.bytes(), (std::vector<std::uint8_t>{0x99, 0x12, 7}));
}

// Whichever write the game refuses, every byte is as it was before.
TEST(SiteWrites, ARefusedWritePutsBackWhatWentBefore) {
    for (int refused = 1; refused <= static_cast<int>(kWrites.size()); ++refused) {
        SCOPED_TRACE(refused);
        Game game;
        game.platform.refuseWriteNumber = refused;
        EXPECT_EQ(writeAllOrNothing(game.link, kWrites), WriteOutcome::Refused);
        EXPECT_EQ(game.bytes(), (std::vector<std::uint8_t>{0xAA, 0xBB, 0xCC}));
        EXPECT_GT(game.platform.writeCalls, refused) << "the sites written are put back";
    }
}

TEST(SiteWrites, AnUnreadableSiteOrNoGameWritesNothing) {
    Game unreadable;
    unreadable.platform.unreadable = {0x500010};
    EXPECT_EQ(writeAllOrNothing(unreadable.link, kWrites), WriteOutcome::Refused);
    EXPECT_EQ(unreadable.platform.writeCalls, 0);

    Game absent;
    absent.platform.windowPresent = false;
    EXPECT_EQ(writeAllOrNothing(absent.link, kWrites), WriteOutcome::NoGame);
    EXPECT_EQ(absent.platform.writeCalls, 0);
}

}  // namespace
}  // namespace torvane
