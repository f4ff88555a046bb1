/*
 * Carries out record commands on one map: reads the file into building and unit lists, applies
 * changes to the lists in memory, and writes the rebuilt map at the end. Each change is stored
 * with the record's number in the opened file and its fields before and after, so the answer can
 * be made once the save is done. Edits, additions and deletions come first and finish() last,
 * since it hands the file buffer over to the rebuild. Until then nothing is written. Numbers in a
 * RecordRef start at 1, while the lists start at 0.
 */
#include "RecordSession.h"

#include "maps/MapEndMarker.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordScan.h"
#include "maps/SaveOrder.h"
#include "maps/UnitNameTable.h"

#include <algorithm>

namespace torvane::cli {
namespace {

// Counts the records the save will write, by the same rule for buildings and units.
template <class Record>
std::size_t kept(const std::vector<Record>& records) {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [](const Record& r) { return SaveOrder::keeps(r); }));
}

std::string plural(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// What every record command writes, and how.
constexpr std::string_view SaveHelp = R"(
Writes the map as the map editor's save does: the header, then the kept buildings grouped
by owner (player, computer, neutral) and by code (100-108, then 25-29), then the kept units
grouped by owner, then the end marker 232 29 0 0. A building with an owner outside 0-2 or a
code outside those, a unit with an owner outside 0-2, and bytes between records are left out
(the answer counts them). The save therefore renumbers the records; the answer tells where
each changed record lands (saved-index), and map-records lists the new numbers.

FILE must be a map (.edt or .net) of at least 380 bytes. It is written in place, unless
-o OUT names another file to write (FILE is then only read). Every save goes to a temporary
file that then replaces the target, so a failed save leaves it as it was.
  --dry-run   show what would change; write nothing
  -o OUT      write the result to OUT instead of FILE
)";

}  // namespace

// The texts are joined in a fixed order. SaveHelp begins with a line break, which sets it apart
// from the text before it.
std::string RecordSession::help(std::string_view text, bool keys) {
    std::string help(text);
    if (keys) help += "\n" + std::string(recordKeysHelp());
    help += SaveHelp;
    return help;
}

// Needs at least one word on the line, the file name, because subspan(1) is not defined for an
// empty span.
std::span<const std::string> RecordSession::recordWords(const CommandLine& line) {
    return std::span<const std::string>(line.words).subspan(1);
}

// The parameter is empty after the move, so output_ is given the member file_. That works because
// file_ is declared before output_ in the class and is therefore set first.
RecordSession::RecordSession(std::string_view command, const CommandLine& line, std::string file)
    : file_(std::move(file)), output_(command, line, file_) {
    EdtImage image = readMap(command, file_, MapFileLimits::BuildingUnitEditor, true);
    sizeBefore_ = image.size();
    RecordScan scan = RecordScan::run(image.bytes());
    // The end marker belongs to no record, so the scan's stray count includes it: 10 stray bytes
    // with a marker of 4 leave 6 to report. The min keeps the unsigned subtraction from wrapping
    // below zero.
    const std::size_t marker = MapEndMarker::endsWith(image.bytes()) ? MapEndMarker::Bytes.size() : 0;
    strayBytes_ = scan.strayBytes - std::min(scan.strayBytes, marker);
    // The header is taken while the image still has its bytes; the next statement moves them out.
    lists_ = RecordLists{image.header(), std::move(scan.buildings), std::move(scan.units)};
    buffer_ = image.takeBytes();  // the save is rebuilt into the room the file was read into
}

// Accepts 1 up to the length of the list. With 5 units, unit:5 passes while unit:0 and unit:6 are
// refused. Zero has to be caught here because the callers index with index - 1.
void RecordSession::checkExists(const RecordRef& ref) const {
    const std::size_t count = ref.kind == RecordKind::Building ? lists_.buildings.size() : lists_.units.size();
    if (ref.index == 0 || ref.index > count) {
        CliError e = usageError(ref.text() + ": " + file_ + " has " +
                         (ref.kind == RecordKind::Building ? plural(count, "building", "buildings")
                                                           : plural(count, "unit", "units")) +
                         " (map-records lists them)");
        e.showUsage = false;
        throw e;
    }
}

// Takes a snapshot of the record as it stands now. It does no range check, so the number must
// already be known to exist.
Fields RecordSession::fieldsOf(const RecordRef& ref) const {
    return ref.kind == RecordKind::Building ? buildingFields(lists_.buildings[ref.index - 1])
                                            : unitFields(lists_.units[ref.index - 1]);
}

void RecordSession::edit(const RecordArguments& record) {
    checkExists(record.ref);
    // The snapshot has to come before the writes, or the comparison in finish() would find no
    // change.
    Fields before = fieldsOf(record.ref);
    for (const RecordValue& v : record.values) {
        if (record.ref.kind == RecordKind::Building)
            RecordLists::writeCell(lists_.buildings[record.ref.index - 1], v.key->cell, v.value);
        else
            RecordLists::writeCell(lists_.units[record.ref.index - 1], v.key->cell, v.value);
    }
    changes_.push_back({"edit", record.ref, std::move(before), fieldsOf(record.ref)});
}

// Works in two passes because the code decides how the record is created. The first pass finds the
// code, the record is made with it, and the second pass writes the other keys over the defaults.
void RecordSession::add(const RecordArguments& record) {
    const bool building = record.ref.kind == RecordKind::Building;
    // Without a code the new record takes the first item of the editor's type chooser.
    std::uint8_t code = building ? UnitNameTable::BuildingCodes.front() : UnitNameTable::UnitCodes.front();
    for (const RecordValue& v : record.values)
        if (v.key->name == "code") code = v.value;
    const std::size_t index = building ? lists_.addBuilding(code) : lists_.addUnit(code);
    for (const RecordValue& v : record.values) {
        // The code was already given at creation, so it is not written again as a plain cell.
        if (v.key->name == "code") continue;
        if (building)
            RecordLists::writeCell(lists_.buildings[index], v.key->cell, v.value);
        else
            RecordLists::writeCell(lists_.units[index], v.key->cell, v.value);
    }
    // The list gives a position from 0 and a reference counts from 1: a building added to a list
    // of 5 sits at position 5 and is called building:6.
    const RecordRef ref{record.ref.kind, index + 1};
    changes_.push_back({"add", ref, {}, fieldsOf(ref)});
}

// Marks the record and leaves it in its list, so the numbers of the records after it stay valid:
// after unit:2 is removed, unit:4 still names the same unit.
void RecordSession::remove(const RecordRef& ref) {
    checkExists(ref);
    if (ref.kind == RecordKind::Building)
        lists_.buildings[ref.index - 1].setPresent(false);
    else
        lists_.units[ref.index - 1].setPresent(false);
    changes_.push_back({"delete", ref, fieldsOf(ref), fieldsOf(ref)});
}

// Rebuilds the bytes and works out all numbers and counts before writing, then answers. A failed
// write throws before any of the result is put into the answer.
int RecordSession::finish(Answer& answer) {
    std::vector<std::uint8_t> rebuilt = std::move(buffer_);
    lists_.rebuild(rebuilt);
    // Where the changed records land (counted only when there are changes: map-rebuild of a
    // large map need not number every record).
    std::vector<std::size_t> buildingNumbers, unitNumbers;
    if (!changes_.empty()) {
        buildingNumbers = SaveOrder::savedNumbers(lists_.buildings);
        unitNumbers = SaveOrder::savedNumbers(lists_.units);
    }
    // Translates a number in the opened file to its number in the saved one. An index of 0 in the
    // result means the save leaves the record out. It may be called only when there are changes,
    // as the number lists are empty otherwise.
    const auto savedRef = [&](const RecordRef& ref) {
        const auto& numbers = ref.kind == RecordKind::Building ? buildingNumbers : unitNumbers;
        return RecordRef{ref.kind, numbers[ref.index - 1]};
    };
    const RecordLists::LeftOut leftOut = lists_.leftOutBySave();
    const std::size_t keptBuildings = kept(lists_.buildings);
    const std::size_t keptUnits = kept(lists_.units);
    // Whether the save gives any record on disk another number (order, or a record left out).
    const bool renumbered = !SaveOrder::keepsNumbers(lists_.buildings) || !SaveOrder::keepsNumbers(lists_.units);

    output_.write(rebuilt, sizeBefore_);

    if (answer.json()) {
        JsonWriter& json = answer.begin();
        output_.writeJson(json);
        json.key("changes").beginArray();
        for (const Change& c : changes_) {
            json.beginObject();
            json.key("action").value(c.action);
            json.key("kind").value(kindName(c.ref.kind));
            json.key("index").number(c.ref.index);
            const RecordRef saved = savedRef(c.ref);
            json.key("saved-index");
            if (saved.index == 0)
                json.null();
            else
                json.number(saved.index);
            json.key("record");
            writeRecord(json, c.ref, c.after);
            json.key("fields");
            // The comparison is made for edits alone; an added or deleted record gets an empty
            // list here, and its full fields stand under "record".
            writeChanges(json, c.action == "edit" ? changedFields(c.before, c.after) : std::vector<FieldChange>{});
            json.endObject();
        }
        json.endArray();
        json.key("records").beginObject();
        json.key("buildings").number(keptBuildings);
        json.key("units").number(keptUnits);
        json.endObject();
        json.key("left-out").beginObject();
        json.key("buildings").number(leftOut.buildings);
        json.key("units").number(leftOut.units);
        json.key("stray-bytes").number(strayBytes_);
        json.endObject();
        json.key("renumbered").value(renumbered);
        return answer.end();
    }

    std::ostream& out = answer.out();
    // In a dry run the answer reads "would be building:3 in the saved file", otherwise "building:3
    // in the saved file".
    const std::string would = output_.dryRun() ? "would be " : "";
    for (const Change& c : changes_) {
        const RecordRef saved = savedRef(c.ref);
        std::string where;
        // A deleted record has no place in the saved file, so its line ends without one.
        if (c.action != "delete")
            where = saved.index == 0 ? " (the save leaves it out)" : " (" + would + saved.text() + " in the saved file)";
        if (c.action == "edit") {
            const auto changed = changedFields(c.before, c.after);
            out << c.ref.text() << ": " << (changed.empty() ? "no change" : changesText(changed)) << where << '\n';
        } else {
            out << (c.action == "add" ? "added " : "deleted ") << recordText(c.ref, c.after) << where << '\n';
        }
    }
    if (leftOut.buildings > 0 || leftOut.units > 0)
        out << "left out by the save (an owner outside 0-2, or a building code outside 100-108 and 25-29): "
            << plural(leftOut.buildings, "building", "buildings") << ", " << plural(leftOut.units, "unit", "units") << '\n';
    if (strayBytes_ > 0)
        out << "left out by the save: " << plural(strayBytes_, "byte", "bytes") << " between or after the records\n";
    out << output_.text() << ": " << plural(keptBuildings, "building", "buildings") << " and "
        << plural(keptUnits, "unit", "units") << '\n';
    if (renumbered) out << "records " << (output_.dryRun() ? "would be" : "are") << " numbered in the save order now (map-records lists them)\n";
    return ExitOk;
}

}  // namespace torvane::cli
