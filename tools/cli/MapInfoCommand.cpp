/*
 * Reads one map, scans its bytes for records and prints the header settings, the buildings, the
 * units and a few byte counts, as JSON or as plain text. The run gathers everything first (image,
 * scan, header fields, end marker) and only then picks the output form, so both forms report the
 * same values. The map itself is never written.
 */
#include "MapInfoCommand.h"

#include "CommandFiles.h"
#include "MapHeaderKeys.h"
#include "RecordFields.h"
#include "maps/MapEndMarker.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordScan.h"

namespace torvane::cli {

std::string_view MapInfoCommand::summary() const { return "show a map's settings, buildings and units"; }

std::string_view MapInfoCommand::help() const {
    return R"(Shows what a map holds: the settings of its header under the keys map-set takes, then
every building (and turret) and every unit as map-records lists them, and how many bytes of
the file belong to no record. Reads the file only.

FILE must be a map (.edt or .net) of at least 380 bytes.
)";
}

int MapInfoCommand::run(const CommandLine& line, Answer& answer) const {
    if (line.words.size() != 1) throw usageError("map-info takes one FILE");
    const std::string& file = line.words.front();
    // map-records reads with the same limits and runs the same scan, so a record has the same
    // number in both commands.
    const EdtImage image = readMap(name(), file, MapFileLimits::BuildingUnitEditor, false);
    const RecordScan scan = RecordScan::run(image.bytes());
    const Fields header = headerFields(image.header());
    const bool marker = MapEndMarker::endsWith(image.bytes());

    if (answer.json()) {
        JsonWriter& json = answer.begin();
        json.key("file").value(file);
        json.key("size").number(image.size());
        json.key("header").beginObject();
        writeFields(json, header);
        json.endObject();
        json.key("buildings").beginArray();
        // The scan's vectors count from 0 but record numbers count from 1, so buildings[0] is
        // shown as building:1. parseRecordRef refuses 0 for the same reason.
        for (std::size_t i = 0; i < scan.buildings.size(); ++i)
            writeRecord(json, {RecordKind::Building, i + 1}, buildingFields(scan.buildings[i]));
        json.endArray();
        json.key("units").beginArray();
        for (std::size_t i = 0; i < scan.units.size(); ++i)
            writeRecord(json, {RecordKind::Unit, i + 1}, unitFields(scan.units[i]));
        json.endArray();
        json.key("stray-bytes").number(scan.strayBytes);
        json.key("end-marker").value(marker);
        json.key("cut-off-tags").number(scan.cutOffTags);
        return answer.end();
    }

    std::ostream& out = answer.out();
    out << file << ": " << image.size() << " bytes\n\nheader:\n";
    for (const Field& f : header) out << "  " << f.key << " = " << valueText(f.value) << '\n';
    out << "\nbuildings: " << scan.buildings.size() << '\n';
    for (std::size_t i = 0; i < scan.buildings.size(); ++i)
        out << "  " << recordText({RecordKind::Building, i + 1}, buildingFields(scan.buildings[i])) << '\n';
    out << "\nunits: " << scan.units.size() << '\n';
    for (std::size_t i = 0; i < scan.units.size(); ++i)
        out << "  " << recordText({RecordKind::Unit, i + 1}, unitFields(scan.units[i])) << '\n';
    // The marker only chooses the wording in brackets; the count printed is the scan's own in both
    // cases.
    out << "\nbytes in no record after the header: " << scan.strayBytes
        << (marker ? " (end marker included)" : " (no end marker)") << '\n';
    // Text mentions cut-off tags only when there are some, while JSON has the key even at 0, so a
    // script can rely on it.
    if (scan.cutOffTags > 0) out << "tags too close to the end for their record (skipped): " << scan.cutOffTags << '\n';
    return ExitOk;
}

}  // namespace torvane::cli
