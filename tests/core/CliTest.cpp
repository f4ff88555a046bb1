/*
 * Checks torvane-cli on two levels: the Cli tests call its commands inside this process, and the
 * CliProgram tests start the built program, where real output streams, the locale and file
 * permissions come into play. Expected maps are joined from the bytes of single records and
 * compared whole with what a command saved. An exit code of 0 means done, 1 that a file was
 * refused or failed, and 2 that the arguments were refused.
 */
#include "CliRun.h"
#include "MapBuilder.h"

#include "maps/RecordScan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <map>
#include <sstream>

namespace torvane {
namespace {

using test::MapBuilder;
using test::TempFolder;
using Bytes = std::vector<std::uint8_t>;
using Json = nlohmann::json;

using test::cli;
using test::CliRun;
using test::has;

test::ProgramRun program(const std::vector<std::string>& args, const TempFolder& folder) {
    return test::cliProgram(args, folder);
}

std::string utf8(const std::filesystem::path& p) { return test::utf8Path(p); }

// A map the settings editor accepts: time limit off with leftovers in 264 and 268.
std::vector<std::uint8_t> settingsMap() {
    return MapBuilder().headerByte(260, 0).headerByte(264, 0).headerByte(268, 7).building(100, 0).unit(1, 1)
        .padTo(600).bytes();
}

// ---- the record fixture: every record's bytes on their own, to put expected files together ----

Bytes header() { return MapBuilder().bytes(); }
// The builder puts the header first, so what remains after MapHeader::Size bytes is the record
// alone, ready to be joined in another order.
Bytes recordOf(const MapBuilder& b) {
    const Bytes all = b.bytes();
    return Bytes(all.begin() + MapHeader::Size, all.end());
}
const Bytes B1 = recordOf(MapBuilder().building(100, 1, 1));  // building:1, the computer's base
const Bytes B2 = recordOf(MapBuilder().building(27, 0, 2));   // building:2, the player's ion cannon
const Bytes U1 = recordOf(MapBuilder().unit(7, 0, 3));        // unit:1
const Bytes U2 = recordOf(MapBuilder().unit(3, 1, 4));        // unit:2
// The end marker as a saved map carries it after its last record, four bytes long.
const Bytes Marker{232, 29, 0, 0};

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Takes the record by value, so the shared constants stay as they are. at() throws on an offset
// past the record's end instead of writing outside it.
Bytes with(Bytes record, std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) {
    for (const auto& [offset, value] : changes) record.at(offset) = value;
    return record;
}

// 376 bytes of header, two buildings of 76, two units of 20 and the marker of 4 make 572.
// Constants in one file are initialised from top to bottom, so this one has to stay below its
// parts.
const Bytes Fixture = join({header(), B1, B2, U1, U2, Marker});  // 572 bytes

// ---- in-process: the keys, caps and refusals ----------------------------------------------------

TEST(Cli, MapSetStoresAsTheSettingsEditorWithItsCaps) {
    TempFolder folder;
    const auto path = folder.write("m.edt", settingsMap());
    const auto before = TempFolder::read(path);
    const CliRun r = cli({"map-set", utf8(path), "player.money=1000000", "computer.research=99999",
                       "player.air.bomber=300", "computer.air.fighter=4", "player.turret.ion-cannon=on",
                       "computer.ufo-production=off", "player.ufo-attack=9", "time.limit=on"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(has(r.err, "capped to 900000"));
    EXPECT_TRUE(has(r.out, "time.minutes 0 -> 5"));  // what the editor proposes is reported too
    const auto after = TempFolder::read(path);
    // 900000 is 0x0DBBA0, stored low byte first as 160, 187, 13. The research of 99999 ends as 38
    // * 256 + 172 = 9900, and the 300 bombers as 255. The UFO production switch is stored the
    // other way round: off puts 1 in byte 140. Switching the time limit on sets 5 minutes in byte
    // 264 and clears the leftover 7 in byte 268.
    const std::pair<std::size_t, int> expected[] = {
        {8, 160}, {9, 187}, {10, 13}, {152, 172}, {153, 38}, {154, 0}, {20, 255}, {72, 4}, {94, 1},
        {140, 1}, {124, 9}, {260, 1}, {264, 5}, {268, 0}};
    for (const auto& [offset, value] : expected) EXPECT_EQ(after[offset], value) << "byte " << offset;
    // Byte 11 lies just above the three money bytes, so this also shows that money is not stored
    // as four.
    for (const std::size_t untouched : {11u, 15u, 150u, 136u, 24u, 92u})
        EXPECT_EQ(after[untouched], before[untouched]) << "byte " << untouched;
    // The records begin at byte 376, and header keys must not reach them.
    EXPECT_TRUE(std::equal(before.begin() + 376, before.end(), after.begin() + 376));

    // Works on the file the first call saved. Switching the limit off also clears the minutes, so
    // the 5 stored above goes back to 0.
    ASSERT_EQ(cli({"map-set", utf8(path), "time.limit=off"}).exit, 0);
    const auto off = TempFolder::read(path);
    EXPECT_EQ(off[260], 0);
    EXPECT_EQ(off[264], 0);
    EXPECT_EQ(off[268], 0);
}

TEST(Cli, RefusedArgumentsOrFilesWriteNothing) {
    TempFolder folder;
    const auto good = folder.write("m.edt", settingsMap());
    const auto records = folder.write("r.edt", Fixture);
    // 532 bytes are too few for map-set, and the 456 of the next file are too few for map-swap.
    const auto small = folder.write("small.edt", MapBuilder().building(100, 0).padTo(532).bytes());
    const auto tiny = folder.write("tiny.edt", MapBuilder().building(100, 0).padTo(456).bytes());
    const auto junk = folder.write("junk.edt", Bytes(600, 'x'));
    const auto cfg = folder.write("s.cfg", std::vector<std::uint8_t>(52, 1));
    struct Case {
        std::vector<std::string> args;
        int exit;
    };
    // 2 stands for arguments that are refused and 1 for a file that cannot take them: music=on is
    // a valid setting, but the 52-byte file has no byte for it. A record must come before its
    // fields, and a record or key may be named just once.
    const std::vector<Case> cases{
        {{"map-set", utf8(good), "player.cash=5"}, 2},
        {{"map-set", utf8(good), "player.money=-5"}, 2},
        {{"map-set", utf8(good), "player.money=1.5"}, 2},
        {{"map-set", utf8(good), "player.turret.anti-air=yes"}, 2},
        {{"map-set", utf8(good), "time.outcome=3", "time.limit=on"}, 2},
        {{"map-set", utf8(good), "time.minutes=30"}, 2},  // the limit is off in this map
        {{"map-set", utf8(good), "player.money=5", "player.money=6"}, 2},
        {{"map-set", utf8(good)}, 2},
        {{"map-set", utf8(small), "player.money=5"}, 1},
        {{"map-set", utf8(junk), "player.money=5"}, 1},
        {{"map-set", utf8(folder / "missing.edt"), "player.money=5"}, 1},
        {{"map-edit", utf8(records), "building:1"}, 2},
        {{"map-edit", utf8(records), "building:3", "x=1"}, 2},
        {{"map-edit", utf8(records), "unit:0", "x=1"}, 2},
        {{"map-edit", utf8(records), "x=1", "building:1"}, 2},
        {{"map-edit", utf8(records), "building:1", "x=1", "building:1", "y=1"}, 2},
        {{"map-edit", utf8(records), "building:1", "code=30"}, 2},  // the save would drop it
        {{"map-edit", utf8(records), "building:1", "owner=3"}, 2},
        {{"map-edit", utf8(records), "unit:1", "code=50"}, 2},
        {{"map-edit", utf8(records), "unit:1", "level=1"}, 2},  // a building key
        {{"map-add", utf8(records), "turret", "code=25"}, 2},
        {{"map-add", utf8(records), "building", "code=1"}, 2},
        {{"map-delete", utf8(records), "unit:1", "unit:1"}, 2},
        {{"map-delete", utf8(records), "unit:9"}, 2},
        {{"map-delete", utf8(junk), "unit:1"}, 1},
        {{"map-swap", utf8(good), utf8(tiny)}, 1},  // the first file is not swapped either
        {{"map-swap", utf8(good), utf8(good)}, 2},
        {{"map-swap", utf8(good), utf8(records), "-o", utf8(folder / "out.edt")}, 2},
        {{"map-rebuild", utf8(good), "--fast"}, 2},
        {{"map-rebuild", utf8(good), "-o"}, 2},
        {{"map-info", utf8(good), "--dry-run"}, 2},
        {{"cfg-set", utf8(cfg), "music=on"}, 1},  // byte 52 is past the end of this file
        {{"cfg-set", utf8(cfg), "music-volume=256"}, 2},
        {{"cfg-set", utf8(cfg), "opaque-28=1"}, 2},
        {{"cfg-set", utf8(good), "width=800"}, 1},  // a map
        {{"map-fly", utf8(good)}, 2},
    };
    // One set of files serves the whole table, because no case may write. The contents are
    // compared once after the loop, so a difference there does not tell which case caused it.
    const auto goodBefore = TempFolder::read(good);
    const auto recordsBefore = TempFolder::read(records);
    const auto cfgBefore = TempFolder::read(cfg);
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args[0] << " " << c.args.back() << "\n" << r.err;
        EXPECT_TRUE(has(r.err, "torvane-cli: ")) << c.args.back();
        EXPECT_TRUE(r.out.empty()) << c.args.back() << "\n" << r.out;
    }
    EXPECT_EQ(TempFolder::read(good), goodBefore);
    EXPECT_EQ(TempFolder::read(records), recordsBefore);
    EXPECT_EQ(TempFolder::read(cfg), cfgBefore);
    // The six files written above; an out.edt or a leftover temporary file would raise the count.
    EXPECT_EQ(folder.entries().size(), 6u);
}

TEST(Cli, MapSwapAndRebuild) {
    TempFolder folder;
    // The records are out of order on purpose: a computer's turret and a unit come before the
    // player's base, and a stray byte 42 stands before the marker. map-swap has to keep all this,
    // and map-rebuild has to put it right.
    const auto map = MapBuilder().building(26, 1).unit(3, 0).building(100, 0).raw({42}).endMarker().padTo(460).bytes();
    const auto a = folder.write("a.edt", map);
    const auto b = folder.write("b.edt", map);
    ASSERT_EQ(cli({"map-swap", utf8(a), utf8(b)}).exit, 0);
    const RecordScan swapped = RecordScan::run(TempFolder::read(b));
    // The swap changes owners where the records stand and does not sort them. The turret is still
    // the first building and goes from owner 1 to 0, the unit from 0 to 1.
    EXPECT_EQ(swapped.buildings[0].owner(), 0);
    EXPECT_EQ(swapped.units[0].owner(), 1);
    ASSERT_EQ(cli({"map-swap", utf8(a)}).exit, 0);
    EXPECT_EQ(TempFolder::read(a), map);  // twice gives the original back

    const CliRun r = cli({"map-rebuild", utf8(a), "-o", utf8(folder / "out.edt")});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(has(r.out, "left out by the save: 1 byte")) << r.out;  // the stray 42
    EXPECT_EQ(TempFolder::read(a), map);
    const auto out = TempFolder::read(folder / "out.edt");
    // Header, two buildings, one unit and the marker: 552 bytes, one less than before because the
    // stray byte is gone.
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
    // 1920 = 7 * 256 + 128, low byte first in bytes 16 and 17.
    EXPECT_EQ(after[16], 128);
    EXPECT_EQ(after[17], 7);
    EXPECT_EQ(after[52], 1);
    const CliRun info = cli({"cfg-info", utf8(path)});
    EXPECT_TRUE(has(info.out, "width = 1920")) << info.out;
    EXPECT_TRUE(has(info.out, "music = on"));
}

// ---- English ---------------------------------------------------------------------------------

// Every name of `help codes` in English, as the game's English terms or plain English.
TEST(Cli, EnglishNamesOfEveryCode) {
    const std::map<std::string, std::string> expected{
        {"100", "Base"}, {"101", "Light tank factory"}, {"102", "Medium tank factory"}, {"103", "Heavy tank factory"},
        {"104", "Air strike force"}, {"105", "Money generator"}, {"106", "Solar collector"},
        {"107", "Windmill booster"}, {"108", "Robot factory"},
        {"25", "Defence cannon"}, {"26", "Anti-air defence"}, {"27", "Ion cannon"}, {"28", "Ryder storm"},
        {"29", "Cluster cannon"},
        {"1", "Light AA"}, {"2", "Medium AA"}, {"3", "Heavy AA"}, {"4", "Light artillery"},
        {"5", "Medium artillery"}, {"6", "Heavy artillery"}, {"7", "Light armoured tank"},
        {"8", "Medium armoured tank"}, {"9", "Heavy armoured tank"}, {"10", "Light flame tank"},
        {"11", "Medium flame tank"}, {"12", "Heavy flame tank"}, {"13", "Light special tank"},
        {"14", "Medium special tank"}, {"15", "Heavy special tank"},
        {"40", "UFO"}, {"41", "Kodiak"}, {"42", "Air-to-air Avenger"}, {"43", "Puma"}, {"44", "Gatling gun"},
        {"45", "Achilles"}, {"46", "Logan bomb"},
        {"30", "Bomber"}, {"31", "Troop ship"}, {"32", "Fighter"}, {"33", "Carpet bomber"}, {"34", "Meteor bomb"},
        {"16", "Money inflow 1"}, {"17", "Money inflow 2"}, {"18", "Money inflow 3"}, {"19", "Research inflow 1"},
        {"20", "Research inflow 2"}, {"21", "Research inflow 3"}, {"22", "Production boost 1"},
        {"23", "Production boost 2"}, {"24", "Production boost 3"},
        {"player", "(player)"}, {"computer", "(computer)"}, {"neutral", "(neutral)"},
    };
    const CliRun r = cli({"help", "codes", "--lang", "en"});
    ASSERT_EQ(r.exit, 0) << r.err;
    std::map<std::string, std::string> shown;  // "  27  Ion cannon", "  player    0  (player)"
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key, second;
        // Skips headings and blank lines: an entry is indented by two spaces and has at least two
        // words.
        if (!line.starts_with("  ") || !(words >> key >> second)) continue;
        std::string name;
        std::getline(words >> std::ws, name);
        // For a numeric code the second word already belongs to the name and is put back in front:
        // "Ion" and "cannon" give "Ion cannon". A one-word name such as Base leaves name empty, so
        // no space is added. For an owner the second word is its number and is dropped.
        shown[key] = std::isdigit(static_cast<unsigned char>(key[0])) ? second + (name.empty() ? "" : " " + name) : name;
    }
    // Comparing whole maps catches a code that is missing from the list, one that is not expected
    // and a name that differs.
    EXPECT_EQ(shown, expected);
}

TEST(Cli, EnglishReachesRecordsAndJsonKeysStay) {
    TempFolder folder;
    const std::string map = utf8(folder.write("m.edt", Fixture));
    const CliRun text = cli({"map-records", map, "--lang", "en"});
    EXPECT_TRUE(has(text.out, "code=100(Base) owner=1(computer)")) << text.out;
    EXPECT_TRUE(has(text.out, "code=27(Ion cannon) owner=0(player)")) << text.out;

    const CliRun json = cli({"map-info", map, "--json", "--lang=en"});
    ASSERT_EQ(json.exit, 0) << json.err;
    const Json answer = Json::parse(json.out);
    // JSON arrays count from 0 and records from 1, so buildings[1] is building:2.
    EXPECT_EQ(answer["buildings"][1]["name"], "Ion cannon");
    EXPECT_EQ(answer["buildings"][1]["owner-name"], "(player)");
    EXPECT_EQ(answer["units"][0]["name"], "Light armoured tank");
    // Run in this process without --lang, the command answers as it does with --lang zh.
    EXPECT_EQ(cli({"map-info", map, "--json"}).out, cli({"map-info", map, "--json", "--lang", "zh"}).out);

    const CliRun wrong = cli({"map-info", map, "--lang", "fr"});
    EXPECT_EQ(wrong.exit, 2);
    EXPECT_TRUE(has(wrong.err, "--lang takes zh or en")) << wrong.err;
}

// ---- the built program ---------------------------------------------------------------------

TEST(CliProgram, ExitCodesHelpAndRefusedFiles) {
    TempFolder folder;
    const std::string map = utf8(folder.write("m.edt", Fixture));
    const std::string junk = utf8(folder.write("junk.edt", Bytes(600, 'x')));
    const std::string cfg49 = utf8(folder.write("short.cfg", Bytes(49, 1)));
    // One byte over the largest size accepted for a settings file; the next file has exactly that
    // size and must still be read.
    const std::string cfgLarge = utf8(folder.write("large.cfg", Bytes(64 * 1024 + 1, 0)));
    const std::string cfgLargest = utf8(folder.write("largest.cfg", Bytes(64 * 1024, 0)));
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* says;  // on stdout for exit 0, on stderr otherwise
    };
    const std::vector<Case> cases{
        {{"help"}, 0, "Exit codes"},
        {{"--version"}, 0, "torvane-cli 8."},
        {{"help", "map-edit"}, 0, "slot1.upgrades"},
        {{"help", "map-add"}, 0, "in place"},
        {{"map-delete", "--help"}, 0, "usage: torvane-cli map-delete"},
        {{"map-delete", "--help", "--json"}, 0, "\"name\":\"map-delete\""},
        {{"help", "codes"}, 0, "离子炮塔"},
        {{"map-info", map}, 0, "building:2 code=27(离子炮塔)"},
        {{}, 2, "no command"},
        {{"map-fly", map}, 2, "unknown command"},
        {{"map-info", map, "--kind", "unit"}, 2, "unknown option"},
        {{"map-edit", map, "building:1", "owner=7"}, 2, "owner takes"},
        {{"map-edit", map, "building:3", "x=1"}, 2, "has 2 buildings"},
        {{"map-info", utf8(folder / "none.edt")}, 1, "no such file"},
        {{"map-info", junk}, 1, "not a map"},
        {{"map-info", cfg49}, 1, "file too small"},
        {{"cfg-info", map}, 1, "this is a map"},
        {{"cfg-info", cfg49}, 1, "file too small"},
        {{"cfg-info", cfgLarge}, 1, "far larger than any settings file"},
        {{"cfg-info", cfgLargest}, 0, "width = 0"},
    };
    for (const Case& c : cases) {
        const test::ProgramRun r = program(c.args, folder);
        // front() and back() may not be called on an empty vector, and one case has no arguments.
        const std::string label = c.args.empty() ? "(no arguments)" : c.args.front() + " " + c.args.back();
        EXPECT_EQ(r.exit, c.exit) << label << "\n" << r.err;
        EXPECT_TRUE(has(c.exit == 0 ? r.out : r.err, c.says)) << label << "\n" << r.out << r.err;
    }
    EXPECT_EQ(TempFolder::read(map), Fixture);
}

// The program picks its language from the locale as the system names it; --lang overrides it.
TEST(CliProgram, LocaleChoosesTheLanguage) {
    TempFolder folder;
    const std::string map = utf8(folder.write("m.edt", Fixture));
    struct Case {
        const char* lang;
        std::vector<std::string> extra;
        const char* says;
    };
    // Any language named here other than Chinese gives English, German included, but the plain C
    // locale gives Chinese. In the last two rows --lang contradicts the locale and wins.
    const Case cases[] = {
        {"en_US.UTF-8", {}, "code=27(Ion cannon)"},
        {"de_DE.UTF-8", {}, "code=27(Ion cannon)"},
        {"zh_CN.UTF-8", {}, "code=27(离子炮塔)"},
        {"C.UTF-8", {}, "code=27(离子炮塔)"},
        {"en_US.UTF-8", {"--lang", "zh"}, "code=27(离子炮塔)"},
        {"C", {"--lang", "en"}, "code=27(Ion cannon)"},
    };
    for (const Case& c : cases) {
        // Changes the environment of this process, which the program started below inherits. Tests
        // sharing this process would see the change too.
        test::setVariable("LANG", c.lang);
        std::vector<std::string> args{"map-records", map};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const test::ProgramRun r = program(args, folder);
        EXPECT_EQ(r.exit, 0) << c.lang << "\n" << r.err;
        EXPECT_TRUE(has(r.out, c.says)) << c.lang << "\n" << r.out;
    }
    // The last case leaves LANG at "C". C.UTF-8 is known from the table to give Chinese names,
    // which later tests expect from the program when they start it without --lang.
    test::setVariable("LANG", "C.UTF-8");
}

TEST(CliProgram, EditAddAndDeleteAsTheEditorSaves) {
    TempFolder folder;
    const auto map = folder.write("m.edt", Fixture);

    // Edit in place: the base goes to the player as a light tank factory (with its type word)
    // at x 12; unit:2 moves to tile row 20 (pixel 656).
    auto r = program({"map-edit", utf8(map), "building:1", "owner=player", "code=101", "x=12", "unit:2", "y=20"}, folder);
    ASSERT_EQ(r.exit, 0) << r.err;
    // Byte 56 is the owner, 4 the code and 64 the x. Bytes 52 and 53 hold the type word that
    // changes along with the code: 52 * 256 + 224 = 13536.
    const Bytes edited = with(B1, {{56, 0}, {4, 101}, {52, 224}, {53, 52}, {64, 12}});
    // A tile becomes a pixel by tile * 32 + 16, so row 20 gives 656 = 2 * 256 + 144. A unit keeps
    // its y in bytes 12 and 13 and its x in 16 and 17.
    EXPECT_EQ(TempFolder::read(map), join({header(), edited, B2, U1, with(U2, {{12, 144}, {13, 2}}), Marker}));
    EXPECT_TRUE(has(r.out, "building:1: code 100 -> 101, owner 1 -> 0, x 66 -> 12, type-word 14134 -> 13536")) << r.out;

    // Add into another file: the editor's defaults for what is not given; the computer's new
    // ion-cannon-like turret 28 goes after its base, the new unit after the player's tank.
    folder.write("m.edt", Fixture);
    r = program({"map-add", utf8(map), "building", "code=28", "owner=computer", "x=5", "unit", "-o",
                 utf8(folder / "added.edt")},
                folder);
    ASSERT_EQ(r.exit, 0) << r.err;
    // Code, owner and x come from the command line; y 10 in byte 68 and life 100 in byte 72 are
    // defaults.
    const Bytes newBuilding = with(Bytes(76, 0), {{0, 123}, {4, 28}, {8, 1}, {52, 224}, {53, 52}, {56, 1}, {60, 1},
                                                  {64, 5}, {68, 10}, {72, 100}});
    // "unit" was given no fields, so both positions are defaults: 256 + 80 = 336 is the pixel of
    // tile 10.
    const Bytes newUnit = with(Bytes(20, 0), {{0, 224}, {4, 1}, {12, 80}, {13, 1}, {16, 80}, {17, 1}});
    // Within the buildings and within the units the player's records come before the computer's,
    // so the old B1 moves behind B2. Numbers can therefore differ between the file read and the
    // file saved, which is why the report names both.
    EXPECT_EQ(TempFolder::read(folder / "added.edt"), join({header(), B2, B1, newBuilding, U1, newUnit, U2, Marker}));
    EXPECT_EQ(TempFolder::read(map), Fixture);  // -o only reads the file
    EXPECT_TRUE(has(r.out, "added building:3 code=28(莱德风暴) owner=1(电脑) x=5 y=10")) << r.out;
    EXPECT_TRUE(has(r.out, "(building:3 in the saved file)")) << r.out;

    // Delete: numbers are those of the file on disk, all taken before anything moves.
    r = program({"map-delete", utf8(map), "building:2", "unit:1", "-o", utf8(folder / "deleted.edt")}, folder);
    ASSERT_EQ(r.exit, 0) << r.err;
    // Had the numbers been counted again after the first removal, a list such as building:1
    // building:2 would miss its second record.
    EXPECT_EQ(TempFolder::read(folder / "deleted.edt"), join({header(), B1, U2, Marker}));
}

TEST(CliProgram, DryRunLeavesEveryByte) {
    TempFolder folder;
    const auto map = folder.write("m.edt", Fixture);
    const auto cfg = folder.write("s.cfg", Bytes(56, 3));
    const std::vector<std::vector<std::string>> cases{
        {"map-edit", utf8(map), "building:1", "owner=player"},
        {"map-add", utf8(map), "unit", "code=40"},
        {"map-delete", utf8(map), "unit:1"},
        {"map-rebuild", utf8(map)},
        {"map-set", utf8(map), "player.money=5"},
        {"map-swap", utf8(map)},
        {"cfg-set", utf8(cfg), "width=800"},
        {"map-edit", utf8(map), "unit:1", "x=3", "-o", utf8(folder / "out.edt")},
    };
    const auto entries = folder.entries();
    // Each list is copied because --dry-run is appended to it. The last case names an output file,
    // and the folder count below shows that it was not created.
    for (auto args : cases) {
        args.push_back("--dry-run");
        const test::ProgramRun r = program(args, folder);
        EXPECT_EQ(r.exit, 0) << args.front() << "\n" << r.err;
        EXPECT_TRUE(has(r.out, "dry run, nothing written")) << args.front() << "\n" << r.out;
        EXPECT_EQ(TempFolder::read(map), Fixture) << args.front();
        EXPECT_EQ(TempFolder::read(cfg), Bytes(56, 3)) << args.front();
        EXPECT_EQ(folder.entries().size(), entries.size()) << args.front();
    }
}

TEST(CliProgram, JsonAnswersParse) {
    TempFolder folder;
    const auto map = folder.write("m.edt", Fixture);
    // Neither code 30 nor owner 5 has a name for a building, which the null names below rely on.
    const auto odd = folder.write("odd.edt", MapBuilder().building(30, 5).endMarker().bytes());
    // Runs the program and parses its one answer, taken from stdout on success and from stderr on
    // failure. The other stream must be empty, so that a caller reading JSON finds nothing mixed
    // into it.
    const auto json = [&](const std::vector<std::string>& args, int exit) {
        const test::ProgramRun r = program(args, folder);
        EXPECT_EQ(r.exit, exit) << args.front() << "\n" << r.err;
        const std::string& text = exit == 0 ? r.out : r.err;
        EXPECT_TRUE((exit == 0 ? r.err : r.out).empty()) << args.front();
        return Json::parse(text);
    };

    // Records: nested slots, numbers as numbers, names, the filter.
    Json j = json({"map-records", utf8(map), "--owner", "computer", "--json"}, 0);
    EXPECT_EQ(j["command"], "map-records");
    EXPECT_EQ(j["exit"], 0);
    ASSERT_EQ(j["count"], 2);
    // Refers into j, so it is valid until j is assigned the next answer.
    const Json& base = j["records"][0];
    EXPECT_EQ(base["kind"], "building");
    EXPECT_EQ(base["index"], 1);
    EXPECT_EQ(base["code"], 100);
    EXPECT_EQ(base["name"], "基地");
    EXPECT_EQ(base["owner"], 1);
    EXPECT_EQ(base["owner-name"], "(电脑)");
    EXPECT_EQ(base["x"], B1[64]);
    EXPECT_EQ(base["life"], B1[72]);
    EXPECT_EQ(base["type-word"], B1[52] + 256 * B1[53]);
    EXPECT_EQ(base["slot1"]["code"], B1[12]);
    EXPECT_EQ(base["slot1"]["name"], "中型特派坦克");  // code 14
    EXPECT_EQ(base["slot1"]["upgrades"], B1[32]);
    const Json& unit = j["records"][1];
    EXPECT_EQ(unit["kind"], "unit");
    // The index is the unit's number in the file, not its place in the filtered list: the player's
    // unit:1 was left out, and this one is still 2.
    EXPECT_EQ(unit["index"], 2);
    EXPECT_EQ(unit["pixel-x"], U2[16] + 256 * U2[17]);
    // The reverse of tile * 32 + 16: pixel 336 is tile 10.
    EXPECT_EQ(unit["x"], (U2[16] + 256 * U2[17] - 16) / 32);
    EXPECT_TRUE(j["notes"].empty());

    // Unknown names are null.
    j = json({"map-info", utf8(odd), "--json"}, 0);
    EXPECT_TRUE(j["buildings"][0]["name"].is_null());
    EXPECT_TRUE(j["buildings"][0]["owner-name"].is_null());
    EXPECT_TRUE(j["buildings"][0]["slot1"]["name"].is_string());
    EXPECT_EQ(j["header"]["player"]["money"], 8 + 9 * 256 + 10 * 65536);  // MapBuilder's header pattern
    EXPECT_TRUE(j["header"]["player"]["turret"]["ion-cannon"].is_boolean());
    // Byte i of the builder's header holds i % 251, so the minutes in byte 264 read as 13.
    EXPECT_EQ(j["header"]["time"]["minutes"], 264 % 251);
    EXPECT_EQ(j["end-marker"], true);

    // An edit: what changed, where the record lands, what was written.
    j = json({"map-edit", utf8(map), "building:1", "owner=player", "x=300", "--json"}, 0);
    EXPECT_EQ(j["written"], true);
    EXPECT_EQ(j["dry-run"], false);
    EXPECT_EQ(j["size"]["before"], 572);
    EXPECT_EQ(j["size"]["after"], 572);
    const Json& change = j["changes"][0];
    EXPECT_EQ(change["action"], "edit");
    EXPECT_EQ(change["index"], 1);
    EXPECT_EQ(change["saved-index"], 1);  // the player's base goes before the player's turret
    EXPECT_EQ(change["record"]["owner"], 0);
    // Lists the fields whose value changed, with the value that was stored: the 300 asked for
    // appears as 255, and the cap itself is told in the notes. A capped value does not make the
    // command fail.
    EXPECT_EQ(change["fields"], Json::parse(R"([{"key":"owner","before":1,"after":0},{"key":"x","before":66,"after":255}])"));
    EXPECT_EQ(j["left-out"], Json::parse(R"({"buildings":0,"units":0,"stray-bytes":0})"));
    ASSERT_EQ(j["notes"].size(), 1u);
    EXPECT_TRUE(has(j["notes"][0], "capped to 255"));

    // Errors go to stderr with their exit code.
    j = json({"map-edit", utf8(map), "building:1", "owner=7", "--json"}, 2);
    EXPECT_EQ(j["command"], "map-edit");
    EXPECT_EQ(j["exit"], 2);
    EXPECT_TRUE(has(j["error"], "owner"));
    j = json({"cfg-info", utf8(map), "--json"}, 1);
    EXPECT_EQ(j["exit"], 1);
    EXPECT_EQ(j["file"], utf8(map));
}

TEST(CliProgram, SwapBatchSaysWhichFilesWereSwapped) {
    TempFolder folder;
    const auto map = MapBuilder().building(100, 0).unit(1, 1).endMarker().padTo(460).bytes();
    const auto a = folder.write("a.edt", map);
    const auto b = folder.write("b.edt", map);
    const auto c = folder.write("c.edt", map);
    namespace fs = std::filesystem;
    // Without write permission the swap of b fails after a has been saved, which puts the failure
    // in the middle of the batch.
    fs::permissions(b, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    const test::ProgramRun r = program({"map-swap", utf8(a), utf8(b), utf8(c), "--json"}, folder);
    // Restored before the checks, so that a failing one cannot leave the file read-only when the
    // folder is cleared away.
    fs::permissions(b, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.exit, 1);
    const Json j = Json::parse(r.err);
    // The batch stops at the first file that fails. What was saved before stays swapped and is not
    // undone, so the answer must name the state of each file: running the same command again would
    // swap a back.
    EXPECT_EQ(j["files"][0]["status"], "swapped");
    EXPECT_EQ(j["files"][1]["status"], "failed");
    EXPECT_EQ(j["files"][2]["status"], "not-tried");
    const std::string error = j["error"];
    EXPECT_TRUE(has(error, "Swapped: " + utf8(a) + ". Not swapped: " + utf8(b) + ", " + utf8(c) + " (not tried)")) << error;
    EXPECT_NE(TempFolder::read(a), map);
    EXPECT_EQ(TempFolder::read(b), map);
    EXPECT_EQ(TempFolder::read(c), map);
}

}  // namespace
}  // namespace torvane
