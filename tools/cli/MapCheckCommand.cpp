/*
 * Runs the map check over each named file and reports the findings as text lines or as one JSON
 * object. Both forms read a file through readChecked(), which turns a refusal into an error of
 * that file, and both tally errors and warnings in Counts. The text form prints while the check
 * runs; the JSON form collects the findings first, because its exit code is needed before output
 * begins. The exit code follows from the tally and the strict switch.
 */
#include "MapCheckCommand.h"

#include "CodeNames.h"
#include "CommandFiles.h"
#include "maps/MapCheck.h"
#include "maps/MapFileLimits.h"

#include <charconv>
#include <unordered_map>

namespace torvane::cli {
namespace {

// The messages in the run's language. The English of each message text is looked up once.
class Messages {
public:
    // The table is keyed by the address of the text, not its characters, so a hit costs no string
    // comparison. This relies on message texts staying at their addresses for as long as this
    // object is used.
    std::string_view pattern(const MapFinding& f) {
        if (CodeNames::language() == InterfaceLanguage::Chinese) return f.text;
        auto found = english_.find(f.text.data());
        if (found == english_.end()) found = english_.emplace(f.text.data(), CodeNames::english(f.text)).first;
        return found->second;
    }

private:
    std::unordered_map<const char*, std::string_view> english_;
};

std::string_view severityName(FindingSeverity s) { return s == FindingSeverity::Error ? "error" : "warning"; }

struct Counts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    // The conditional picks one of the two counters itself, not a copy, so the increment lands in
    // the struct. Any severity other than Error counts as a warning.
    void count(const MapFinding& f) { ++(f.severity() == FindingSeverity::Error ? errors : warnings); }
    // With 0 errors and 2 warnings this is false, or true under strict.
    bool failed(bool strict) const { return errors > 0 || (strict && warnings > 0); }
};

// The rule of a file that is not checked because it was refused (no such file, too small or
// too large, not a map): an error of that file alone, so the other files are still checked.
constexpr std::string_view UnreadableRule = "unreadable";

// One file of the check, read whole (not mapped: a map that another program cuts short while
// it is checked must not take the process down). `refused`: why it was refused, as readMap
// says it but without the file name in front; the map is then empty.
struct CheckedFile {
    EdtImage map;
    // Empty means the map was read; callers test this before they use the map.
    std::string refused;
};

// Only a CliError becomes a refusal; any other exception leaves the command and ends the whole
// run.
CheckedFile readChecked(std::string_view command, const std::string& file) {
    try {
        return {readMap(command, file, MapFileLimits::BuildingUnitEditor, false), {}};
    } catch (const CliError& e) {
        // Both output forms name the file themselves, so its name is cut from the front of the
        // reason: for file a.edt, "a.edt: too small" becomes "too small". A message without that
        // prefix is kept whole.
        const std::string named = e.file + ": ";
        return {{}, e.message.starts_with(named) ? e.message.substr(named.size()) : e.message};
    }
}

// Works in two passes: the first reads and checks every file, the second writes. The vectors found
// and refused run parallel to files, so index i means the same file in all three.
int writeJson(Answer& answer, std::string_view command, const std::vector<std::string>& files, bool strict) {
    std::vector<std::vector<MapFinding>> found;
    std::vector<std::string> refused;
    Counts counts;
    for (const std::string& file : files) {
        CheckedFile checked = readChecked(command, file);
        // A refused file gets an empty list, which keeps the indexes aligned and stops its empty
        // map from being checked.
        found.push_back(checked.refused.empty() ? MapCheck::file(checked.map.bytes()) : std::vector<MapFinding>{});
        for (const MapFinding& f : found.back()) counts.count(f);
        // Adds 1 for a refused file and 0 otherwise. This must come before the move below, which
        // gives the reason away.
        counts.errors += !checked.refused.empty();
        refused.push_back(std::move(checked.refused));
    }
    const bool failed = counts.failed(strict);
    Messages messages;
    // The exit code is handed over here, before the first key, which is why the tally must already
    // be complete.
    JsonWriter& json = answer.begin(failed ? ExitRefused : ExitOk);
    json.key("files").beginArray();
    for (const std::string& file : files) json.value(file);
    json.endArray();
    json.key("findings").beginArray();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A refused file has no findings in its list, so this object is its only entry.
        if (!refused[i].empty()) {
            json.beginObject();
            json.key("file").value(files[i]);
            json.key("severity").value("error");
            json.key("rule").value(UnreadableRule);
            json.key("kind").null();
            json.key("index").null();
            json.key("message").value(refused[i]);
            json.endObject();
        }
        for (const MapFinding& f : found[i]) {
            json.beginObject();
            json.key("file").value(files[i]);
            json.key("severity").value(severityName(f.severity()));
            json.key("rule").value(f.ruleId());
            json.key("kind").value(subjectName(f.subject));
            // Number 0 stands for a finding that concerns no numbered record.
            if (f.number == 0)
                json.key("index").null();
            else
                json.key("index").number(f.number);
            json.key("message").value(f.message(messages.pattern(f)));
            json.endObject();
        }
    }
    json.endArray();
    json.key("errors").number(counts.errors);
    json.key("warnings").number(counts.warnings);
    return answer.end();
}

// One line a finding, "FILE: building:3: warning: MESSAGE [rule]", written as they are found
// in blocks (a large map can have a finding for every record). A refused file has one line,
// "FILE: error: REASON [unreadable]".
Counts writeText(std::ostream& out, std::string_view command, const std::vector<std::string>& files) {
    // Lines gather here and go out in blocks of 65536 bytes. The extra 1024 bytes let the line
    // that crosses the limit fit without the string growing: 65500 bytes plus a line of 200 make
    // 65700, still under the 66560 reserved.
    constexpr std::size_t Block = 64 * 1024;
    std::string text;
    text.reserve(Block + 1024);
    // Without always, a buffer below the block size is left to grow; with it, whatever is there is
    // written.
    const auto flush = [&](bool always) {
        if (!always && text.size() < Block) return;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    };
    Messages messages;
    Counts counts;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const CheckedFile checked = readChecked(command, files[i]);
        if (!checked.refused.empty()) {
            ++counts.errors;
            text += files[i] + ": error: " + checked.refused + " [" + std::string(UnreadableRule) + "]\n";
            flush(false);
            continue;
        }
        // Compared again after the check to see whether this file added anything to the tally.
        const std::size_t before = counts.errors + counts.warnings;
        // The callback gets each finding as the check reaches it, so no list is built. It refers
        // to local variables of this loop and must not be kept beyond the call.
        MapCheck::file(checked.map.bytes(), [&](const MapFinding& f) {
            counts.count(f);
            text += files[i];
            text += ": ";
            if (f.subject != FindingSubject::File) {
                text += subjectName(f.subject);
                // A record shows as "building:3: ", a subject with number 0 just as its name, and
                // a finding about the file itself has neither part.
                if (f.number != 0) {
                    // to_chars writes no terminating zero, so the end pointer it returns bounds
                    // the append. A 64-bit number needs at most 20 characters, which fit in 24.
                    char digits[24];
                    text += ':';
                    text.append(digits, std::to_chars(digits, digits + sizeof digits, f.number).ptr);
                }
                text += ": ";
            }
            text += severityName(f.severity());
            text += ": ";
            f.appendMessage(text, messages.pattern(f));
            text += " [";
            text += f.ruleId();
            text += "]\n";
            flush(false);
        });
        // Refused files never get here, because the loop has already moved on after their error
        // line.
        if (counts.errors + counts.warnings == before) text += files[i] + ": no findings\n";
    }
    // Only 1 takes the singular, so the last line can read "2 files checked: 1 error, 0 warnings".
    // Refused files are included in the number of files.
    const auto plural = [](std::size_t n, std::string_view word) {
        return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
    };
    text += plural(files.size(), "file") + " checked: " + plural(counts.errors, "error") + ", " +
            plural(counts.warnings, "warning") + "\n";
    // Forced, since the remaining text, with the summary at its end, may be smaller than a block
    // and would otherwise be lost.
    flush(true);
    return counts;
}

}  // namespace

std::string_view MapCheckCommand::summary() const { return "check maps for what the game or the next save trips over"; }

std::string_view MapCheckCommand::help() const {
    // A string literal lasts for the whole run, so the view can be returned without a static
    // string to hold it.
    return R"(Checks maps before the game does and lists what it finds: each finding is an error or a
warning, names the record it concerns (building:N or unit:N, numbered as map-records numbers
them), the header or the file, and the id of its rule:
  errors
    unknown-code   a building code the save leaves out (not 100-108 or 25-29), or a unit
                   code the editors do not know (not 1-15 or 40-46)
    unknown-owner  an owner other than 0 (player), 1 (computer) or 2 (neutral): the save
                   leaves the record out
    cut-off-tag    a record tag too close to the end of the file for its record
    no-end-marker  the file does not end with the end marker 232 29 0 0
    stray-bytes    bytes after the header that belong to no record, the end marker aside
    money-cap      money above 900000 (the map settings editor's cap)
    research-cap   a research index above 9900 (the editor's cap)
    time-limit     a time limit switched on with 0 minutes, or with an outcome other than
                   0-2 (the editor offers three)
    unreadable     the file was refused and not checked (see below)
  warnings
    slot-code      a unit slot code that does not fit its building: factories (101-103,
                   108) take tank and special unit codes 1-15 and 40-46, the air strike
                   building (104) air codes 30-34, the money, solar and wind buildings
                   (105-107) their resource codes 16-18, 19-21 and 22-24; bases and
                   turrets carry none (0 is an empty slot everywhere)
    shared-tile    two buildings or turrets on one tile (each after the first is named)
    no-base        the player or the computer owns buildings but no base (code 100)
    outside-map    a unit whose position lies off the map's tiles 0-255
A TypeWord other than the one the map editor gives a code is no finding: the game's own maps
hold many. Messages are in the language of the run (--lang zh|en). Reads the files only.

Each FILE must be a map of at least 380 bytes. A file that is refused (no such file, too
small or too large, not a map) is not checked: it has one error of its own, rule unreadable,
with the reason, and the other files are checked all the same.
  --strict   fail on warnings as well

Exit: 0 when no file has an error (warnings do not count unless --strict), 1 when one has
(a refused file included), 2 for a bad command line.
With --json the findings are one object on stdout, also when a file has an error:
"findings": [{"file","severity","rule","kind","index","message"}] (kind: building, unit,
header or file, null for a refused file; index: the record's number, null for the header,
the file and a refused file), "files", "errors" and "warnings" (how many).
)";
}

int MapCheckCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.empty()) throw usageError("map-check takes at least one FILE");
    // The files are read one at a time, each as its turn comes, so only one map is in memory.
    const bool strict = line.has("strict");
    // The JSON form needs strict up front for its exit code; the text form returns its tally, and
    // strict is applied to that afterwards.
    if (answer.json()) return writeJson(answer, name(), line.words, strict);
    return writeText(answer.out(), name(), line.words).failed(strict) ? ExitRefused : ExitOk;
}

}  // namespace torvane::cli
