// The code patches and the air-support key against the game's table, written out here by
// hand: a wrong address, width or byte writes into the game's code.
#include "FakePlatform.h"
#include "advanced/AirSupportKey.h"
#include "advanced/LivePatch.h"
#include "gamelink/GameLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvane {
namespace {

using Bytes = std::vector<std::pair<GameAddress, std::uint8_t>>;

// One place in the game's code: `on` is what the patch puts there and `stock` is what restoring
// puts back, both written over `width` bytes. The values are plain ints, so the two-byte 2000 fits
// the same row layout as the single bytes.
struct ExpectedSite {
    GameAddress address;
    int width;
    int on;
    int stock;
};
// The first test walks this list and LivePatch::all() by the same index, so the order of the
// patches matters as much as the order of their sites.
struct ExpectedPatch {
    const char* onButton;
    const char* onCaption;
    const char* restoreButton;
    const char* restoreCaption;
    std::vector<ExpectedSite> sites;  // in write order
};

// In the order of the "其他修改" column from the top.
const std::vector<ExpectedPatch> kPatches{
    {"Command26", "超速度生产", "Command25", "超速度生产还原", {{0x40A174, 2, 2000, 30}}},
    {"Command24", "炮塔间隔为0", "Command23", "炮塔间隔还原",
     {{0x46B757, 1, 0, 70}, {0x46B529, 1, 0, 36}, {0x46B62B, 1, 0, 15}, {0x46B695, 1, 0, 39}, {0x46B57C, 1, 0, 180}}},
    {"Command22", "炮塔自爆", "Command21", "炮塔还原", {{0x45BE5B, 1, 0, 200}}},
    {"Command19", "研究增值最大", "Command20", "研究增值还原",
     {{0x41E003, 1, 121, 2}, {0x41E008, 1, 121, 3}, {0x41E00D, 1, 121, 4}, {0x41E012, 1, 121, 5}, {0x41E017, 1, 121, 6}}},
    {"Command17", "金钱增值最大", "Command18", "金钱增值还原",
     {{0x41E08E, 1, 121, 2}, {0x41E093, 1, 121, 3}, {0x41E098, 1, 121, 4}, {0x41E09D, 1, 121, 5}, {0x41E0A2, 1, 121, 6}}},
    {"Command15", "陨石无限", "Command16", "陨石还原", {{0x45A385, 1, 0x54, 0x74}, {0x45A365, 1, 0x50, 0x70}, {0x45A366, 1, 0x08, 0x18}}},
};

// The bytes the sites receive, in order, little-endian.
Bytes bytesOf(const std::vector<ExpectedSite>& sites, bool on) {
    // Expands the table into (address, byte) pairs, the form in which the fake platform records
    // writes. The two-byte site 0x40A174 with 2000 (0x07D0) gives 0xD0 at 0x40A174, then 0x07 at
    // 0x40A175. Its stock value 30 gives 0x1E and then 0x00, so the high byte has to be put back
    // as well.
    Bytes bytes;
    for (const ExpectedSite& s : sites)
        for (int i = 0; i < s.width; ++i)
            bytes.emplace_back(s.address + static_cast<GameAddress>(i),
                               static_cast<std::uint8_t>(static_cast<unsigned>(on ? s.on : s.stock) >> (8 * i)));
    return bytes;
}

TEST(LivePatch, EveryPatchMatchesTheGameTable) {
    const auto patches = LivePatch::all();
    // The sizes are asserted, here and for the sites, because the loops below index both lists and
    // would read past the end of a shorter one.
    ASSERT_EQ(patches.size(), kPatches.size());
    for (std::size_t i = 0; i < kPatches.size(); ++i) {
        const ExpectedPatch& e = kPatches[i];
        const LivePatch& patch = patches[i];
        SCOPED_TRACE(e.onCaption);
        EXPECT_EQ(patch.onButton, e.onButton);
        EXPECT_EQ(patch.onCaption, e.onCaption);
        EXPECT_EQ(patch.restoreButton, e.restoreButton);
        EXPECT_EQ(patch.restoreCaption, e.restoreCaption);
        ASSERT_EQ(patch.sites.size(), e.sites.size());
        for (std::size_t k = 0; k < e.sites.size(); ++k) {
            EXPECT_EQ(patch.sites[k].address, e.sites[k].address) << k;
            EXPECT_EQ(patch.sites[k].width, e.sites[k].width) << k;
            EXPECT_EQ(patch.sites[k].on, e.sites[k].on) << k;
            EXPECT_EQ(patch.sites[k].stock, e.sites[k].stock) << k;
        }

        // What reaches the game, byte by byte and in order.
        test::FakePlatform game;
        // The platform is new for each patch, so its writes and its lookup count start from
        // nothing. Without a window both calls below would answer NoGame.
        game.windowPresent = true;
        GameLink link(game);
        EXPECT_EQ(patch.switchOn(link), WriteOutcome::Written);
        EXPECT_EQ(game.writes, bytesOf(e.sites, true));
        // Empties the recorded writes so that the restore is compared alone. The lookup count runs
        // on, which is why 2 is expected after both calls.
        game.clearWrites();
        EXPECT_EQ(patch.restore(link), WriteOutcome::Written);
        EXPECT_EQ(game.writes, bytesOf(e.sites, false));
        EXPECT_EQ(game.lookups, 2) << "each button attaches on its own";
    }
}

TEST(LivePatch, AbsentGameGetsNothing) {
    test::FakePlatform game;
    // windowPresent keeps its default here, which stands for a game that is not running.
    GameLink link(game);
    for (const LivePatch& patch : LivePatch::all()) {
        EXPECT_EQ(patch.switchOn(link), WriteOutcome::NoGame);
        EXPECT_EQ(patch.restore(link), WriteOutcome::NoGame);
    }
    EXPECT_TRUE(game.writes.empty());
}

TEST(AirSupportKey, CodesAndBytes) {
    struct Choice {
        const char* button;
        const char* caption;
        int code;
    };
    const Choice expected[] = {
        {"Option1", "轰炸机", 32}, {"Option3", "菊花轰炸", 33}, {"Option5", "陨石轰炸", 34},
        {"Option2", "地毯轰炸", 30}, {"Option4", "运输机", 31},
    };
    const auto choices = AirSupportKey::choices();
    ASSERT_EQ(choices.size(), std::size(expected));
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i].button, expected[i].button);
        EXPECT_EQ(choices[i].caption, expected[i].caption);
        EXPECT_EQ(choices[i].code, expected[i].code);
    }

    test::FakePlatform game;
    game.windowPresent = true;
    GameLink link(game);
    EXPECT_EQ(AirSupportKey::writeCode(link, "31"), WriteOutcome::Written);
    EXPECT_EQ(AirSupportKey::holdFlag(link), WriteOutcome::Written);
    EXPECT_EQ(game.writes, (Bytes{{0x70B5CC, 31}, {0x70B5D0, 1}}));
    // This text leads to no write, yet the outcome is Written: having nothing to write does not
    // count as a failure. The size check below confirms that the two earlier bytes are still alone
    // in the list.
    EXPECT_EQ(AirSupportKey::writeCode(link, "9e9"), WriteOutcome::Written) << "nothing to write";
    EXPECT_EQ(game.writes.size(), 2u);

    game.writeFails = true;
    EXPECT_EQ(AirSupportKey::writeCode(link, "31"), WriteOutcome::Refused);
    EXPECT_EQ(AirSupportKey::holdFlag(link), WriteOutcome::Refused);
    // writeFails is still on, so NoGame here shows that a missing window is reported ahead of a
    // failing write.
    game.windowPresent = false;
    EXPECT_EQ(AirSupportKey::holdFlag(link), WriteOutcome::NoGame);
}

}  // namespace
}  // namespace torvane
