/*
 * Lists a map's records, buildings before units, keeping those that pass the kind, owner and code
 * options. The options become a filter before the map is read; then the scan's two lists are
 * walked and each match goes through one lambda that counts it and writes it as a text line or a
 * JSON object. A record's number is its place in the whole scan, not in the filtered list, so
 * filtering does not change the numbers.
 */
#include "MapRecordsCommand.h"

#include "CommandFiles.h"
#include "RecordFields.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordScan.h"

#include <optional>

namespace torvane::cli {
namespace {

// An empty member lets every value through, and the members that are set must all match. A Filter
// with nothing set therefore passes every record.
struct Filter {
    std::optional<RecordKind> kind;
    std::optional<std::uint8_t> owner;
    std::optional<std::uint8_t> code;

    bool passes(RecordKind k, std::uint8_t o, std::uint8_t c) const {
        return (!kind || *kind == k) && (!owner || *owner == o) && (!code || *code == c);
    }
};

// Gives an empty result for text that is no whole number and for values above 255, so the cast
// cannot wrap: 256 is refused instead of turning into 0. The caller words the error, since only it
// knows the option's name.
std::optional<std::uint8_t> byteOption(const std::string& text) {
    const auto n = parseWholeNumber(text);
    if (!n || *n > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*n);
}

Filter readFilter(const CommandLine& line) {
    Filter f;
    if (const auto it = line.named.find("kind"); it != line.named.end()) {
        // Other words are refused here, so the choice below can take anything that is not
        // "building" as a unit.
        if (it->second != "building" && it->second != "unit")
            throw usageError("--kind takes building or unit, not \"" + it->second + "\"");
        f.kind = it->second == "building" ? RecordKind::Building : RecordKind::Unit;
    }
    if (const auto it = line.named.find("owner"); it != line.named.end()) {
        // Names are tried first and a plain byte second, so an owner without a name, such as 7,
        // can be selected too.
        f.owner = parseOwner(it->second);
        if (!f.owner) f.owner = byteOption(it->second);
        if (!f.owner) throw usageError("--owner takes player, computer, neutral or a number 0-255, not \"" + it->second + "\"");
    }
    if (const auto it = line.named.find("code"); it != line.named.end()) {
        f.code = byteOption(it->second);
        if (!f.code) throw usageError("--code takes a number 0-255, not \"" + it->second + "\"");
    }
    return f;
}

}  // namespace

std::string_view MapRecordsCommand::summary() const { return "list a map's buildings and units, one per line"; }

std::string_view MapRecordsCommand::help() const {
    return R"(Lists the buildings (and turrets) and units of a map, one line each, as the map editor
finds them: buildings first, then units, each numbered from 1 in file order. These numbers
(building:N, unit:N) are what map-edit and map-delete take; they hold for the file as it is
on disk, and every command that writes records renumbers them in the save order.

Each line names the record and shows its fields under the keys map-edit takes:
  building:3 code=100(基地) owner=1(电脑) x=10 y=12 level=1 life=100 satellite-defence=1
             type-word=13536 slot1.code=16(金币流入一级) slot1.upgrades=0 ...
  unit:5 code=40(飞碟) owner=0(玩家) x=10 y=10 pixel-x=336 pixel-y=336
Empty unit slots are left out of the text; x and y of a unit are map tiles computed from its
pixel position.

Options:
  --kind building|unit     only records of that kind
  --owner player|computer|neutral|N   only records of that owner (N: any owner byte 0-255)
  --code N                 only records with that code
Reads the file only.
)";
}

int MapRecordsCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() != 1) throw usageError("map-records takes one FILE");
    const Filter filter = readFilter(line);
    const std::string& file = line.words.front();
    const EdtImage image = readMap(name(), file, MapFileLimits::BuildingUnitEditor, false);
    const RecordScan scan = RecordScan::run(image.bytes());

    // Stays null for text output and so doubles as the switch between the two forms, both in show
    // and after the loops.
    JsonWriter* json = nullptr;
    if (answer.json()) {
        json = &answer.begin();
        json->key("file").value(file);
        json->key("records").beginArray();
    }
    std::size_t count = 0;
    const auto show = [&](const RecordRef& ref, const Fields& fields) {
        ++count;
        if (json != nullptr)
            writeRecord(*json, ref, fields);
        else
            answer.out() << recordText(ref, fields) << '\n';
    };
    for (std::size_t i = 0; i < scan.buildings.size(); ++i) {
        const BuildingRecord& b = scan.buildings[i];
        // The filter looks at the raw owner and code bytes, so the field list is built only for
        // records that are shown.
        if (filter.passes(RecordKind::Building, b.owner(), b.code())) show({RecordKind::Building, i + 1}, buildingFields(b));
    }
    for (std::size_t i = 0; i < scan.units.size(); ++i) {
        const UnitRecord& u = scan.units[i];
        if (filter.passes(RecordKind::Unit, u.owner(), u.code())) show({RecordKind::Unit, i + 1}, unitFields(u));
    }
    // Text ends with the last record. The count goes into JSON only and covers the records listed
    // after filtering; no match is a normal result with an empty array and a count of 0.
    if (json == nullptr) return ExitOk;
    json->endArray();
    json->key("count").number(count);
    return answer.end();
}

}  // namespace torvane::cli
