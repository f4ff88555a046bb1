// Linux: the bash completion of torvane-cli offers the commands, their options, the files they
// take and every key the program takes, and no key it refuses.
#include "MapBuilder.h"
#include "ProgramRun.h"
#include "TempFolder.h"

#include "CommandTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace torvane {
namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

// The script comes from the source tree, not from an installed copy. The macro has to expand to a
// string literal, since it is joined to the path by standing next to it.
const std::string kCompletion = TORVANE_SOURCE_DIR "/packaging/linux/completion/torvane-cli";
const std::string kBashCompletion = "/usr/share/bash-completion/bash_completion";

// Bash expands nothing between single quotes, but a single quote cannot stand there itself. It is
// written by closing the quotes, adding an escaped quote and opening them again: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Empty lines are dropped because printf prints one newline even for an empty COMPREPLY, and no
// offers must give an empty list. Sorting goes by byte value, so expected lists must be in that
// order too: "music-volume=" comes before "music=", as '-' sorts before '='.
Words sortedLines(const std::string& text) {
    Words lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Runs a bash script in the folder's "files" with the completion loaded, after bash-completion's
// own functions; its output lines, sorted.
Words bash(const std::string& script, const test::TempFolder& folder) {
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the script before bash reads it. The script lies beside "files" and not in it, so it does
    // not turn up among the offered file names.
    std::ofstream(folder / "script.sh") << "source " + quoted(kBashCompletion) + " && source " + quoted(kCompletion) +
                                                " && cd " + quoted((folder / "files").string()) + " && " + script + "\n";
    const test::ProgramRun run = test::runProgram("/bin/bash", {(folder / "script.sh").string()}, folder);
    EXPECT_EQ(run.exit, 0) << run.err;
    return sortedLines(run.out);
}

// What the completion offers for the command line typed after "torvane-cli " (its last word is
// the one being completed; a trailing space starts a new one).
Words complete(const std::string& typed, const test::TempFolder& folder) {
    Words split;
    std::istringstream in(typed);
    for (std::string w; in >> w;) split.push_back(w);
    // "map-info " gives the words map-info and an empty one, which asks for whatever may come
    // next; "map-" stays one unfinished word.
    if (typed.empty() || typed.back() == ' ') split.emplace_back();
    std::string words = "torvane-cli";
    for (const std::string& w : split) words += " " + quoted(w);
    const std::string line = "torvane-cli " + typed;
    // Sets the variables bash would set before it calls a completion function. Word 0 is the
    // program, so the index of the last word equals split.size(). Words are split at white space
    // alone, so building:3 or owner= arrives in one piece.
    return bash("COMP_WORDS=(" + words + "); COMP_CWORD=" + std::to_string(split.size()) + "; COMP_LINE=" +
                    quoted(line) + "; COMP_POINT=" + std::to_string(line.size()) +
                    "; _torvane_cli torvane-cli; printf '%s\\n' \"${COMPREPLY[@]}\"",
                folder);
}

Json answer(const Words& args) {
    std::ostringstream out, err;
    EXPECT_EQ(cli::runCommandLine(args, out, err), 0) << err.str();
    return Json::parse(out.str());
}

// The dotted keys of a JSON object's leaves: {"a":{"b":1}} -> a.b
void leaves(const Json& object, const std::string& prefix, Words& into) {
    // Whatever is not an object counts as a leaf. The "=" is added because the completion offers
    // keys in that form: {"time":{"limit":true}} gives time.limit=.
    for (const auto& [key, value] : object.items()) {
        if (value.is_object())
            leaves(value, prefix + key + ".", into);
        else
            into.push_back(prefix + key + "=");
    }
}

// Gives the tests a folder with two maps, a settings file and a text file, so that completion by
// file type has something to leave out.
class CliCompletion : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so a machine without
        // bash-completion gives this one clear message.
        ASSERT_TRUE(std::filesystem::exists(kBashCompletion)) << "bash-completion is not installed";
        std::filesystem::create_directories(folder / "files");
        map = folder.write("files/M05.edt", test::MapBuilder().building(100, 0).unit(1, 1).padTo(600).bytes()).string();
        // With 53 bytes the file reaches the music switch at byte 52, so cfg-info has that key to
        // show.
        cfg = folder.write("files/State of War.cfg", std::vector<std::uint8_t>(53, 0)).string();
        folder.write("files/M06.NET", test::MapBuilder().padTo(600).bytes());
        folder.write("files/notes.txt", std::vector<std::uint8_t>{'x'});
    }
    test::TempFolder folder;
    std::string map, cfg;
};

TEST_F(CliCompletion, OffersWhatEachPlaceOfTheCommandLineTakes) {
    const Words commands{"cfg-info", "cfg-set",     "map-add", "map-check", "map-delete", "map-edit", "map-info",
                         "map-picture", "map-rebuild", "map-records", "map-set", "map-swap"};
    Words helpTopics = commands;
    helpTopics.insert(helpTopics.end(), {"--json", "codes"});
    std::sort(helpTopics.begin(), helpTopics.end());
    Words slots;
    for (int i = 1; i <= 5; ++i) slots.insert(slots.end(), {"slot" + std::to_string(i) + ".code=", "slot" + std::to_string(i) + ".upgrades="});
    std::sort(slots.begin(), slots.end());
    struct Case {
        std::string typed;
        Words offered;
    };
    // The names typed need not exist for keys to be offered: x.cfg is not in the folder, and
    // M05.edt has no building:3. The word begun filters the offers, so "--scale 1" leaves 12 and
    // 16.
    const Case cases[] = {
        {"map-", {"map-add", "map-check", "map-delete", "map-edit", "map-info", "map-picture", "map-rebuild", "map-records",
                  "map-set", "map-swap"}},
        {"--v", {"--version"}},
        {"help ", helpTopics},
        {"map-info ", {"M05.edt", "M06.NET"}},
        {"map-swap M05.edt ", {"M05.edt", "M06.NET"}},
        {"cfg-info ", {"State of War.cfg"}},
        {"map-set M05.edt -", {"--dry-run", "--help", "--json", "-o"}},
        {"map-records M05.edt --", {"--code", "--help", "--json", "--kind", "--owner"}},
        {"map-records M05.edt --owner ", {"computer", "neutral", "player"}},
        {"map-set M05.edt time.", {"time.limit=", "time.minutes=", "time.outcome="}},
        {"map-set M05.edt computer.turret.ion-cannon=o", {"off", "on"}},
        {"cfg-set x.cfg music", {"music-volume=", "music="}},
        {"map-edit M05.edt ", {"building:", "unit:"}},
        {"map-edit M05.edt building:3 owner=computer slot", slots},
        {"map-edit M05.edt unit:2 ", {"building:", "code=", "owner=", "unit:", "x=", "y="}},
        {"map-edit M05.edt unit:2 owner=", {"computer", "neutral", "player"}},
        {"map-add M05.edt ", {"building", "unit"}},
        {"map-delete M05.edt ", {"building:", "unit:"}},
        {"map-rebuild M05.edt -o ", {"M05.edt", "M06.NET", "State of War.cfg", "notes.txt"}},
        {"map-check M05.edt ", {"M05.edt", "M06.NET"}},
        {"map-check M05.edt --", {"--help", "--json", "--strict"}},
        {"map-picture M05.edt -", {"--help", "--json", "--scale", "-o"}},
        {"map-picture M05.edt --scale 1", {"12", "16"}},
        {"map-picture M05.edt -o x.png --scale 8 --lang ", {"en", "zh"}},
        {"map-picture M05.edt -o x.png --scale 8 ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(complete(c.typed, folder), c.offered) << c.typed;
}

// Every key the program shows is offered, and every key offered is one the program takes.
TEST_F(CliCompletion, OffersEveryKeyOfTheCommandsAndOnlyThose) {
    Words mapKeys, cfgKeys;
    leaves(answer({"map-info", map, "--json"}).at("header"), "", mapKeys);
    leaves(answer({"cfg-info", cfg, "--json"}).at("settings"), "", cfgKeys);
    std::sort(mapKeys.begin(), mapKeys.end());
    std::sort(cfgKeys.begin(), cfgKeys.end());
    // Both lists are sorted and must be equal, so a key missing from the script fails as well as
    // one the program does not show.
    EXPECT_EQ(bash("_torvane_cli_map_keys", folder), mapKeys);
    EXPECT_EQ(bash("_torvane_cli_cfg_keys", folder), cfgKeys);

    for (const std::string record : {"building", "unit"}) {
        const Words keys = bash("_torvane_cli_record_keys " + record, folder);
        // Without this lower bound an empty list would pass, since the loop below would check
        // nothing.
        EXPECT_GE(keys.size(), 4u);
        for (const std::string& key : keys) {
            std::ostringstream out, err;
            // The value must be one the program accepts for the key. 1 will do except for a
            // building's code, where 100 is used. The dry run leaves the map unchanged for the
            // next key.
            const std::string value = key == "code=" && record == "building" ? "100" : "1";
            EXPECT_EQ(cli::runCommandLine({"map-edit", map, record + ":1", key + value, "--dry-run"}, out, err), 0)
                << key << ": " << err.str();
        }
    }
}

}  // namespace
}  // namespace torvane
