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
    void count(const MapFinding& f) { ++(f.severity() == FindingSeverity::Error ? errors : warnings); }
};

int writeJson(Answer& answer, const std::vector<std::string>& files, const std::vector<EdtImage>& maps, bool strict) {
    std::vector<std::vector<MapFinding>> found;
    Counts counts;
    for (const EdtImage& map : maps) {
        found.push_back(MapCheck::file(map.bytes()));
        for (const MapFinding& f : found.back()) counts.count(f);
    }
    const bool failed = counts.errors > 0 || (strict && counts.warnings > 0);
    Messages messages;
    JsonWriter& json = answer.begin(failed ? ExitRefused : ExitOk);
    json.key("files").beginArray();
    for (const std::string& file : files) json.value(file);
    json.endArray();
    json.key("findings").beginArray();
    for (std::size_t i = 0; i < files.size(); ++i)
        for (const MapFinding& f : found[i]) {
            json.beginObject();
            json.key("file").value(files[i]);
            json.key("severity").value(severityName(f.severity()));
            json.key("rule").value(f.ruleId());
            json.key("kind").value(subjectName(f.subject));
            if (f.number == 0)
                json.key("index").null();
            else
                json.key("index").number(f.number);
            json.key("message").value(f.message(messages.pattern(f)));
            json.endObject();
        }
    json.endArray();
    json.key("errors").number(counts.errors);
    json.key("warnings").number(counts.warnings);
    return answer.end();
}

// One line a finding, "FILE: building:3: warning: MESSAGE [rule]", written as they are found
// in blocks (a large map can have a finding for every record).
Counts writeText(std::ostream& out, const std::vector<std::string>& files, const std::vector<EdtImage>& maps) {
    constexpr std::size_t Block = 64 * 1024;
    std::string text;
    text.reserve(Block + 1024);
    const auto flush = [&](bool always) {
        if (!always && text.size() < Block) return;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    };
    Messages messages;
    Counts counts;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::size_t before = counts.errors + counts.warnings;
        MapCheck::file(maps[i].bytes(), [&](const MapFinding& f) {
            counts.count(f);
            text += files[i];
            text += ": ";
            if (f.subject != FindingSubject::File) {
                text += subjectName(f.subject);
                if (f.number != 0) {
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
        if (counts.errors + counts.warnings == before) text += files[i] + ": no findings\n";
    }
    const auto plural = [](std::size_t n, std::string_view word) {
        return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
    };
    text += plural(files.size(), "file") + " checked: " + plural(counts.errors, "error") + ", " +
            plural(counts.warnings, "warning") + "\n";
    flush(true);
    return counts;
}

}  // namespace

std::string_view MapCheckCommand::summary() const { return "check maps for what the game or the next save trips over"; }

std::string_view MapCheckCommand::help() const {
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

Each FILE must be a map of at least 380 bytes. A file that cannot be read or is not a map
stops the check before anything is printed (exit 1).
  --strict   fail on warnings as well

Exit: 0 when no file has an error (warnings do not count unless --strict), 1 when one has.
With --json the findings are one object on stdout, also when a map has an error:
"findings": [{"file","severity","rule","kind","index","message"}] (kind: building, unit,
header or file; index: the record's number, null for the header and the file), "files",
"errors" and "warnings" (how many).
)";
}

int MapCheckCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.empty()) throw usageError("map-check takes at least one FILE");
    // Every file is read and looked at before anything is printed, so a refused file stops
    // the check with one answer. Read whole, not mapped: a map that another program cuts short
    // while it is checked must not take the process down.
    std::vector<EdtImage> maps;
    for (const std::string& file : line.words)
        maps.push_back(readMap(name(), file, MapFileLimits::BuildingUnitEditor, false));
    const bool strict = line.has("strict");
    if (answer.json()) return writeJson(answer, line.words, maps, strict);
    const Counts counts = writeText(answer.out(), line.words, maps);
    return counts.errors > 0 || (strict && counts.warnings > 0) ? ExitRefused : ExitOk;
}

}  // namespace torvane::cli
