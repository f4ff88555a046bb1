/*
 * Builds small maps in memory, runs the map check over them and compares the findings, the exit
 * code and the printed text with values written out by hand. Most tests start from sound(), a map
 * without findings, and append the records or bytes that should trigger a rule, so a finding can
 * be traced to what was added. The command line tests write the map into a temporary folder and go
 * through map-check, as text or as JSON; the last two call MapCheck directly on scanned records or
 * raw bytes. Findings number records from 1, whereas the record lists are indexed from 0.
 */
#include "CliRun.h"
#include "MapBuilder.h"

#include "maps/MapCheck.h"
#include "maps/RecordScan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace torvane {
namespace {

using test::cli;
using test::has;
using test::MapBuilder;
using test::TempFolder;
using Json = nlohmann::json;

std::string utf8(const std::filesystem::path& p) { return test::utf8Path(p); }

// A map with nothing to find: both sides with a base, a factory making a tank, a unit.
MapBuilder sound() {
    // Holds buildings 1 to 3 and unit 1, so the first record a test appends is building 4 or unit
    // 2. The end marker is left out on purpose: callers add their own records first and then close
    // the map, or leave it open to test that rule. The unit's pixels (112, 144) put it on tile (3,
    // 4), which no building occupies.
    return MapBuilder().plainSettings().placedBuilding(100, 0, 1, 1).placedBuilding(100, 1, 30, 30)
        .placedBuilding(101, 0, 2, 1, {7, 0, 13}).placedUnit(7, 0, 3 * 32 + 16, 4 * 32 + 16);
}

// One finding as the JSON answer gives it, without its message. `index` is the record's number
// counted from 1, so 0 is free to mean a finding that belongs to no record.
struct Expected {
    const char* severity;
    const char* rule;
    const char* kind;
    int index;  // 0: null
};

// One crafted map per rule: what map-check finds in it (after the sound part, buildings 1-3
// and unit 1) and its exit code.
TEST(MapCheckCli, EveryRuleOnItsCraftedMap) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> map;
        // In the order in which the check reports them; the comparison below is between arrays, so
        // the order counts.
        std::vector<Expected> findings;
        int exit;
    };
    // Several maps carry neighbours that must stay unreported, to pin down where a rule ends. Unit
    // pixels run from 16 to 8207, which is 256 tiles of 32 pixels, so 15 and 8208 are each one
    // pixel out and (16, 8207) passes. In the shared-tile map the first building on tile (30, 30)
    // comes from sound(), so the two added ones are reported and the unit on the same tile is not.
    // In the slot-code map buildings 7 and 9 pass.
    const std::vector<Case> cases{
        {"sound", sound().endMarker().bytes(), {}, 0},
        {"unknown-code", sound().placedBuilding(0, 1, 9, 9).placedUnit(255, 1, 80, 80).placedBuilding(30, 0, 8, 8).endMarker().bytes(),
         {{"error", "unknown-code", "building", 4}, {"error", "unknown-code", "building", 5}, {"error", "unknown-code", "unit", 2}}, 1},
        {"unknown-owner", sound().placedBuilding(27, 3, 9, 9).placedUnit(1, 7, 80, 80).endMarker().bytes(),
         {{"error", "unknown-owner", "building", 4}, {"error", "unknown-owner", "unit", 2}}, 1},
        {"slot-code",
         sound().placedBuilding(102, 1, 9, 9, {0, 30}).placedBuilding(104, 1, 10, 9, {30, 7}).placedBuilding(105, 1, 11, 9, {16, 19})
             .placedBuilding(106, 1, 12, 9, {19, 21}).placedBuilding(107, 1, 13, 9, {24, 16}).placedBuilding(108, 1, 14, 9, {46})
             .placedBuilding(26, 1, 15, 9, {0, 0, 0, 0, 1}).endMarker().bytes(),
         {{"warning", "slot-code", "building", 4}, {"warning", "slot-code", "building", 5}, {"warning", "slot-code", "building", 6},
          {"warning", "slot-code", "building", 8}, {"warning", "slot-code", "building", 10}},
         0},
        {"shared-tile", sound().placedBuilding(25, 1, 30, 30).placedBuilding(26, 0, 30, 30).placedUnit(1, 1, 30 * 32 + 16, 30 * 32 + 16).endMarker().bytes(),
         {{"warning", "shared-tile", "building", 4}, {"warning", "shared-tile", "building", 5}}, 0},
        {"no-base", MapBuilder().plainSettings().placedBuilding(100, 0, 1, 1).placedBuilding(105, 2, 5, 5)
             .placedBuilding(27, 1, 8, 8).placedBuilding(100, 1, 9, 9, {}).endMarker().bytes(), {}, 0},
        {"no-base (really)", MapBuilder().plainSettings().placedBuilding(100, 0, 1, 1).placedBuilding(105, 2, 5, 5)
             .placedBuilding(27, 1, 8, 8).placedBuilding(28, 1, 9, 9).endMarker().bytes(),
         {{"warning", "no-base", "building", 3}}, 0},
        {"outside-map", sound().placedUnit(1, 1, 15, 100).placedUnit(1, 1, 100, 8208).placedUnit(1, 1, 16, 8207).endMarker().bytes(),
         {{"warning", "outside-map", "unit", 2}, {"warning", "outside-map", "unit", 3}}, 0},
        {"cut-off-tag", sound().raw({224, 1, 2}).endMarker().bytes(),
         {{"error", "cut-off-tag", "file", 0}, {"error", "stray-bytes", "file", 0}}, 1},
        {"no-end-marker", sound().bytes(), {{"error", "no-end-marker", "file", 0}}, 1},
        {"stray-bytes", sound().raw({9, 9}).placedUnit(1, 0, 80, 80).endMarker().bytes(), {{"error", "stray-bytes", "file", 0}}, 1},
        {"money-cap", sound().headerByte(8, 161).headerByte(9, 187).headerByte(10, 13).headerByte(12, 160).headerByte(13, 187)
             .headerByte(14, 13).endMarker().bytes(),  // 900001 and 900000
         {{"error", "money-cap", "header", 0}}, 1},
        {"research-cap", sound().headerByte(148, 172).headerByte(149, 38).headerByte(152, 173).headerByte(153, 38).endMarker().bytes(),
         {{"error", "research-cap", "header", 0}}, 1},  // 9900 and 9901
        {"time-limit", sound().headerByte(260, 1).headerByte(264, 0).headerByte(268, 3).endMarker().bytes(),
         {{"error", "time-limit", "header", 0}, {"error", "time-limit", "header", 0}}, 1},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        // The same file name is used for each case, so the path in the expected findings stays the
        // same and the earlier map is replaced.
        const std::string path = utf8(folder.write("m.edt", c.map));
        const test::CliRun r = cli({"map-check", path, "--json"});
        EXPECT_EQ(r.exit, c.exit) << c.name << "\n" << r.err;
        // Asserted because Json::parse throws on output that is not JSON, and then the case's name
        // and error text would not be shown.
        ASSERT_TRUE(r.err.empty()) << c.name << "\n" << r.err;
        const Json answer = Json::parse(r.out);
        EXPECT_EQ(answer["command"], "map-check");
        EXPECT_EQ(answer["exit"], c.exit) << c.name;
        std::vector<Json> expected;
        for (const Expected& e : c.findings)
            expected.push_back({{"file", path}, {"severity", e.severity}, {"rule", e.rule}, {"kind", e.kind},
                                {"index", e.index == 0 ? Json(nullptr) : Json(e.index)}});
        std::vector<Json> found;
        // Takes a copy of the finding, so erasing the message leaves the parsed answer as it is.
        // The wording is left to the next test; here it must merely not be empty.
        for (Json f : answer["findings"]) {
            EXPECT_FALSE(f["message"].get<std::string>().empty()) << c.name;
            f.erase("message");
            found.push_back(f);
        }
        EXPECT_EQ(Json(found), Json(expected)) << c.name;
    }
}

TEST(MapCheckCli, MessagesStrictAndSeveralFiles) {
    TempFolder folder;
    const std::string clean = utf8(folder.write("clean.edt", sound().endMarker().bytes()));
    // Buildings 4 and 5 share tile (40, 20), which gives one warning, and the loose byte 5 after
    // them gives one error. The error is what makes the first run exit with 1.
    const std::string shared = utf8(
        folder.write("shared.edt", sound().placedBuilding(25, 1, 40, 20).placedBuilding(26, 1, 40, 20).raw({5}).endMarker().bytes()));

    test::CliRun r = cli({"map-check", clean, shared});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(has(r.out, clean + ": no findings\n")) << r.out;
    EXPECT_TRUE(has(r.out, shared + ": building:5: warning: 和建筑4在同一格 (40, 20)。 [shared-tile]\n")) << r.out;
    EXPECT_TRUE(has(r.out, shared + ": error: 文件头之后不属于任何记录的字节：1 个，第一个在偏移 776。 [stray-bytes]\n")) << r.out;
    // The totals cover both files together, and the clean one adds nothing to them. The singular
    // forms are part of the expected text.
    EXPECT_TRUE(has(r.out, "2 files checked: 1 error, 1 warning\n")) << r.out;

    // The language changes the sentence, while the severity word and the rule name in brackets
    // stay the same in both languages.
    r = cli({"map-check", shared, "--lang", "en"});
    EXPECT_TRUE(has(r.out, "building:5: warning: Shares tile (40, 20) with building:4. [shared-tile]")) << r.out;
    EXPECT_TRUE(has(r.out, "error: Bytes after the header that belong to no record: 1, the first at offset 776. [stray-bytes]"))
        << r.out;

    // Warnings alone pass, unless --strict.
    const std::string warned = utf8(folder.write("warned.edt", sound().placedBuilding(28, 1, 30, 30).endMarker().bytes()));
    EXPECT_EQ(cli({"map-check", clean, warned}).exit, 0);
    EXPECT_EQ(cli({"map-check", clean, warned, "--strict"}).exit, 1);
    // --strict turns warnings into a failing exit code; with nothing found it still exits with 0.
    EXPECT_EQ(cli({"map-check", clean, "--strict"}).exit, 0);
}

// Another program cuts the map short while the check is under way (here: as soon as the first
// findings are written out): the check goes on with the map as it was read.
TEST(MapCheckCli, AMapCutShortWhileCheckedIsCheckedAsRead) {
    // A string buffer that empties the map file the moment output reaches it. An ostream can hand
    // over text in bulk through xsputn or a single character through overflow when there is no
    // room, so both are overridden; with one alone, output by the other way would not trigger the
    // cut.
    class CuttingOutput : public std::stringbuf {
    public:
        explicit CuttingOutput(std::filesystem::path map) : map_(std::move(map)) {}
        bool cut = false;

    protected:
        std::streamsize xsputn(const char* s, std::streamsize n) override {
            cutMap();
            return std::stringbuf::xsputn(s, n);
        }
        int_type overflow(int_type c) override {
            cutMap();
            return std::stringbuf::overflow(c);
        }

    private:
        // The error code overload keeps a failed resize from throwing out of the stream buffer.
        // After a failure `cut` stays false and the next write tries again; after a success the
        // file is left alone.
        void cutMap() {
            std::error_code ec;
            if (!cut) std::filesystem::resize_file(map_, 0, ec);
            cut = cut || !ec;
        }
        std::filesystem::path map_;
    };
    // Enough findings on the buildings to be written out before the units are looked at.
    MapBuilder map = sound();
    // These become buildings 4 to 3003 on one tile. The first has nothing before it to share with,
    // so they give 2999 warnings, and the unit at x = 15 adds the one that makes 3000.
    for (int i = 0; i < 3000; ++i) map.placedBuilding(27, 1, 200, 200);
    TempFolder folder;
    const auto path = folder.write("m.edt", map.placedUnit(1, 1, 15, 100).endMarker().bytes());
    CuttingOutput output(path);
    std::ostream out(&output);
    std::ostringstream err;
    // Called with the test's own stream instead of through the cli helper, because the cut has to
    // happen in the middle of the output.
    const int exit = cli::runCommandLine({"map-check", utf8(path)}, out, err);
    // Without this check the test would also pass if the file had not been cut at all.
    EXPECT_TRUE(output.cut);
    EXPECT_EQ(exit, 0) << err.str();
    EXPECT_TRUE(has(output.str(), ": unit:2: warning: ")) << output.str().substr(output.str().size() - 300);
    EXPECT_TRUE(has(output.str(), "1 file checked: 0 errors, 3000 warnings\n"));
}

// A refused file is an error of its own and the files after it are still checked; only the
// command line's faults are exit 2.
TEST(MapCheckCli, RefusedFilesAndBadCommandLines) {
    TempFolder folder;
    const std::string warned = utf8(folder.write("warned.edt", sound().placedBuilding(28, 1, 30, 30).endMarker().bytes()));
    const std::string warning = warned + ": building:4: warning: ";
    struct Refused {
        std::string file;
        const char* says;
    };
    // The first file is long enough but its content is refused, and the second is one byte below
    // the minimum of 380. The third path does not exist and the fourth is the temporary folder
    // itself.
    const Refused refused[] = {
        {utf8(folder.write("junk.edt", std::vector<std::uint8_t>(600, 'x'))), "not a map: "},
        {utf8(folder.write("small.edt", std::vector<std::uint8_t>(379, 0))), "file too small (379 bytes; map-check needs at least 380)"},
        {utf8(folder / "none.edt"), "no such file"},
        {utf8(folder.path()), "this is a folder, not a file"},
    };
    for (const Refused& c : refused) {
        const test::CliRun text = cli({"map-check", c.file, warned});
        EXPECT_EQ(text.exit, 1) << c.file;
        // A refused file is reported among the findings on standard output, so the error stream
        // stays empty.
        EXPECT_TRUE(text.err.empty()) << c.file << "\n" << text.err;
        const std::size_t line = text.out.find(c.file + ": error: " + c.says);
        // Position 0 means that the refused file's line comes first, as the file does on the
        // command line. The warning for the second file, checked below, proves that the run went
        // on.
        EXPECT_EQ(line, 0u) << text.out;
        EXPECT_TRUE(has(text.out.substr(0, text.out.find('\n') + 1), " [unreadable]\n")) << text.out;
        EXPECT_TRUE(has(text.out, warning)) << text.out;
        EXPECT_TRUE(has(text.out, "2 files checked: 1 error, 1 warning\n")) << text.out;

        const test::CliRun json = cli({"map-check", c.file, warned, "--json"});
        EXPECT_EQ(json.exit, 1) << c.file;
        ASSERT_TRUE(json.err.empty()) << c.file << "\n" << json.err;
        const Json answer = Json::parse(json.out);
        EXPECT_EQ(answer["exit"], 1);
        EXPECT_EQ(answer["errors"], 1);
        ASSERT_EQ(answer["findings"].size(), 2u) << json.out;
        Json first = answer["findings"][0];
        // rfind with start 0 matches at the very beginning or not at all, so this tests that the
        // message starts with the text. What follows it is left open.
        EXPECT_EQ(first["message"].get<std::string>().rfind(c.says, 0), 0u) << first;
        first.erase("message");
        // The kind is null here, unlike findings such as stray-bytes, which carry the kind "file".
        EXPECT_EQ(first, Json({{"file", c.file}, {"severity", "error"}, {"rule", "unreadable"}, {"kind", nullptr}, {"index", nullptr}}));
        EXPECT_EQ(answer["findings"][1]["file"], warned);
        EXPECT_EQ(answer["findings"][1]["rule"], "shared-tile");
    }

    struct BadLine {
        std::vector<std::string> args;
        const char* says;
    };
    const BadLine badLines[] = {
        {{"map-check"}, "at least one FILE"},
        {{"map-check", warned, "--strict", "--strict"}, "given twice"},
        {{"map-check", warned, "--dry-run"}, "unknown option"},
    };
    for (const BadLine& c : badLines) {
        const test::CliRun r = cli(c.args);
        EXPECT_EQ(r.exit, 2) << c.args.back();
        // With a faulty command line nothing is checked, not even the valid map named in two of
        // these lines.
        EXPECT_TRUE(r.out.empty()) << c.args.back() << "\n" << r.out;
        EXPECT_TRUE(has(r.err, c.says)) << c.args.back() << "\n" << r.err;
    }
}

// The window checks the map it holds: records marked deleted are passed over (the save leaves
// them out), and the warnings look only at what the save keeps.
TEST(MapCheck, DeletedAndDroppedRecordsAreNotWarnedAbout) {
    const RecordScan scan = RecordScan::run(sound().placedBuilding(25, 1, 1, 1).placedBuilding(31, 1, 1, 1, {99})
                                                .placedBuilding(26, 4, 1, 1).endMarker().bytes());
    // A copy, because the scan is const and one record has to be marked as deleted. Index 3 is
    // building 4 in the findings.
    std::vector<BuildingRecord> buildings = scan.buildings;
    buildings[3].setPresent(false);  // shares the base's tile, but is deleted
    const std::vector<MapFinding> found = MapCheck::records(MapHeader(sound().bytes()), buildings, scan.units);
    // Four buildings lie on tile (1, 1): the base, the deleted one and two whose code or owner is
    // refused. Even so no shared-tile warning is expected, so neither kind of record takes part in
    // that rule.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].rule, MapRule::UnknownCode);  // building 5: code 31; its slot and tile are not looked at
    EXPECT_EQ(found[0].number, 5u);
    EXPECT_EQ(found[1].rule, MapRule::UnknownOwner);  // building 6: owner 4
    EXPECT_EQ(found[1].number, 6u);
    EXPECT_EQ(found[1].message(), "所属 4 不是 0（玩家）、1（电脑）或 2（中立），保存时会丢掉这个建筑。");
}

// Hostile maps: 60,000 turrets on one tile, codes 0 and 255, units off the grid both ways.
TEST(MapCheck, CrowdedTilesAndOutlandishRecords) {
    MapBuilder map = sound();
    for (int i = 0; i < 60000; ++i) map.placedBuilding(27, 1, 200, 200);
    map.placedBuilding(0, 0, 1, 2).placedBuilding(255, 1, 1, 3).placedUnit(0, 1, 0, 0).placedUnit(3, 0, 65535, 65535);
    std::size_t shared = 0, unknown = 0, outside = 0;
    bool allNameTheFirst = true;
    // Findings arrive one at a time through the callback, so the test counts them without keeping
    // 60,000 of them in a list.
    MapCheck::file(map.endMarker().bytes(), [&](const MapFinding& f) {
        shared += f.rule == MapRule::SharedTile;
        unknown += f.rule == MapRule::UnknownCode;
        outside += f.rule == MapRule::OutsideMap;
        if (f.rule == MapRule::SharedTile) allNameTheFirst = allNameTheFirst && f.values[2] == 4;
    });
    // One less than the number of turrets, since the first one on the tile has none before it.
    EXPECT_EQ(shared, 59999u);
    EXPECT_TRUE(allNameTheFirst);  // building 4 is the first turret on tile 200, 200
    EXPECT_EQ(unknown, 3u);        // buildings with codes 0 and 255, the unit with code 0
    // The units at pixels (0, 0) and (65535, 65535). The first also has the unknown code 0, so
    // that one unit appears in both counts.
    EXPECT_EQ(outside, 2u);
}

}  // namespace
}  // namespace torvane
