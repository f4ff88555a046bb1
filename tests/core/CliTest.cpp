#include "MapBuilder.h"
#include "TempFolder.h"

#include "CommandTable.h"
#include "maps/RecordScan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace torvane {
namespace {

using test::MapBuilder;
using test::TempFolder;

struct CliRun {
    int exit;
    std::string out;
    std::string err;
};

CliRun cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int exit = cli::runCommandLine(args, out, err);
    return {exit, out.str(), err.str()};
}

std::string utf8(const std::filesystem::path& p) {
    const auto u = p.u8string();
    return std::string(u.begin(), u.end());
}

// A map the settings editor accepts: time limit off with leftovers in 264 and 268.
std::vector<std::uint8_t> settingsMap() {
    return MapBuilder().headerByte(260, 0).headerByte(264, 0).headerByte(268, 7).building(100, 0).unit(1, 1)
        .padTo(600).bytes();
}

TEST(Cli, MapSetStoresAsTheSettingsEditorWithItsCaps) {
    TempFolder folder;
    const auto path = folder.write("m.edt", settingsMap());
    const auto before = TempFolder::read(path);
    const CliRun r = cli({"map-set", utf8(path), "player.money=1000000", "computer.research=99999",
                       "player.air.bomber=300", "computer.air.fighter=4", "player.turret.ion-cannon=on",
                       "computer.ufo-production=off", "player.ufo-attack=9", "time.limit=on"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(r.err.find("capped to 900000"), std::string::npos);
    const auto after = TempFolder::read(path);
    const std::pair<std::size_t, int> expected[] = {
        {8, 160}, {9, 187}, {10, 13}, {152, 172}, {153, 38}, {154, 0}, {20, 255}, {72, 4}, {94, 1},
        {140, 1}, {124, 9}, {260, 1}, {264, 5}, {268, 0}};
    for (const auto& [offset, value] : expected) EXPECT_EQ(after[offset], value) << "byte " << offset;
    for (const std::size_t untouched : {11u, 15u, 150u, 136u, 24u, 92u})
        EXPECT_EQ(after[untouched], before[untouched]) << "byte " << untouched;
    EXPECT_TRUE(std::equal(before.begin() + 376, before.end(), after.begin() + 376));

    ASSERT_EQ(cli({"map-set", utf8(path), "time.limit=off"}).exit, 0);
    const auto off = TempFolder::read(path);
    EXPECT_EQ(off[260], 0);
    EXPECT_EQ(off[264], 0);
    EXPECT_EQ(off[268], 0);
}

TEST(Cli, RefusedArgumentsOrFilesWriteNothing) {
    TempFolder folder;
    const auto good = folder.write("m.edt", settingsMap());
    const auto small = folder.write("small.edt", MapBuilder().padTo(532).bytes());
    const auto tiny = folder.write("tiny.edt", MapBuilder().padTo(456).bytes());
    const auto cfg = folder.write("s.cfg", std::vector<std::uint8_t>(52, 1));
    const std::vector<std::vector<std::string>> cases{
        {"map-set", utf8(good), "player.cash=5"},
        {"map-set", utf8(good), "player.money=-5"},
        {"map-set", utf8(good), "player.money=1.5"},
        {"map-set", utf8(good), "player.money="},
        {"map-set", utf8(good), "player.turret.anti-air=yes"},
        {"map-set", utf8(good), "time.outcome=3", "time.limit=on"},
        {"map-set", utf8(good), "time.minutes=30"},  // the limit is off in this map
        {"map-set", utf8(good), "player.money=5", "player.money=6"},
        {"map-set", utf8(good)},
        {"map-set", utf8(small), "player.money=5"},
        {"map-set", utf8(folder / "missing.edt"), "player.money=5"},
        {"map-swap", utf8(good), utf8(tiny)},  // the first file is not swapped either
        {"map-rebuild", utf8(good), "--fast"},
        {"cfg-set", utf8(cfg), "music=on"},  // byte 52 is past the end of this file
        {"cfg-set", utf8(cfg), "music-volume=256"},
        {"cfg-set", utf8(cfg), "opaque-28=1"},
        {"map-fly", utf8(good)},
    };
    const auto goodBefore = TempFolder::read(good);
    const auto smallBefore = TempFolder::read(small);
    const auto cfgBefore = TempFolder::read(cfg);
    for (const auto& args : cases) {
        const CliRun r = cli(args);
        EXPECT_NE(r.exit, 0) << args[0] << " " << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
    EXPECT_EQ(TempFolder::read(good), goodBefore);
    EXPECT_EQ(TempFolder::read(small), smallBefore);
    EXPECT_EQ(TempFolder::read(cfg), cfgBefore);
    EXPECT_EQ(folder.entries().size(), 4u);
}

TEST(Cli, MapSwapAndRebuild) {
    TempFolder folder;
    const auto map = MapBuilder().building(26, 1).unit(3, 0).building(100, 0).raw({42}).endMarker().padTo(460).bytes();
    const auto a = folder.write("a.edt", map);
    const auto b = folder.write("b.edt", map);
    ASSERT_EQ(cli({"map-swap", utf8(a), utf8(b)}).exit, 0);
    const RecordScan swapped = RecordScan::run(TempFolder::read(b));
    EXPECT_EQ(swapped.buildings[0].owner(), 0);
    EXPECT_EQ(swapped.units[0].owner(), 1);
    ASSERT_EQ(cli({"map-swap", utf8(a)}).exit, 0);
    EXPECT_EQ(TempFolder::read(a), map);  // twice gives the original back

    const CliRun r = cli({"map-rebuild", utf8(a), "-o", utf8(folder / "out.edt")});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(TempFolder::read(a), map);
    const auto out = TempFolder::read(folder / "out.edt");
    EXPECT_EQ(out.size(), 376u + 76 + 76 + 20 + 4);
    EXPECT_EQ(RecordScan::run(out).buildings[0].code(), 100);  // player's base first
    ASSERT_EQ(cli({"map-rebuild", utf8(a)}).exit, 0);
    EXPECT_EQ(TempFolder::read(a), out);
}

TEST(Cli, CfgSetAndInfo) {
    TempFolder folder;
    const auto path = folder.write("s.cfg", std::vector<std::uint8_t>(53, 0));
    ASSERT_EQ(cli({"cfg-set", utf8(path), "width=1920", "music=on", "hardware-cursor=off"}).exit, 0);
    const auto after = TempFolder::read(path);
    EXPECT_EQ(after[16], 128);
    EXPECT_EQ(after[17], 7);
    EXPECT_EQ(after[52], 1);
    const CliRun info = cli({"cfg-info", utf8(path), "--json"});
    EXPECT_NE(info.out.find("\"width\":1920"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"music\":true"), std::string::npos);
    const CliRun shortInfo = cli({"cfg-info", utf8(folder.write("t.cfg", std::vector<std::uint8_t>(50, 0))), "--json"});
    EXPECT_NE(shortInfo.out.find("\"music\":null"), std::string::npos) << shortInfo.out;
}

// A word of a command line for std::system, quoted only when it has to be (cmd.exe strips
// the outer quotes of a line that begins with one).
std::string word(const std::string& text) {
    return text.find_first_of(" &()<>|^\"'") == std::string::npos ? text : "\"" + text + "\"";
}

// The built program itself: UTF-8 JSON on standard output, a refusal on standard error with
// a non-zero exit.
TEST(CliProgram, MapInfoJsonAndARefusal) {
    TempFolder folder;
    const auto map = folder.write("m.edt", MapBuilder().building(100, 0).unit(40, 1).endMarker().bytes());
    const std::string program = word(utf8(std::filesystem::path(TORVANE_CLI_PATH).make_preferred()));
    const auto out = folder / "out.txt";
    const auto err = folder / "err.txt";
    const std::string info =
        program + " map-info " + word(utf8(map)) + " --json > " + word(utf8(std::filesystem::path(out).make_preferred()));
    ASSERT_EQ(std::system(info.c_str()), 0);
    const auto json = TempFolder::read(out);
    const std::string text(json.begin(), json.end());
    for (const char* part : {"\"header\":{\"player.money\":", "\"time.outcome\":", "\"buildings\":[{\"index\":1,\"code\":100,\"name\":\"基地\",\"owner\":0",
                             "\"units\":[{\"index\":1,\"code\":40,\"name\":\"飞碟\",\"owner\":1", "\"x\":", "\"pixelY\":"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

    const std::string refused = program + " map-set " + word(utf8(map)) + " player.money=5 2> " + word(utf8(err));
    EXPECT_NE(std::system(refused.c_str()), 0);  // 380 bytes: too small for the settings editor
    const auto message = TempFolder::read(err);
    EXPECT_NE(std::string(message.begin(), message.end()).find("too small"), std::string::npos);
}

}  // namespace
}  // namespace torvane
