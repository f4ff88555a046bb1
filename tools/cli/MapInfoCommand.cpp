#include "MapInfoCommand.h"

#include "ArgumentValues.h"
#include "JsonWriter.h"
#include "MapHeaderKeys.h"
#include "Refusal.h"
#include "Utf8Path.h"
#include "maps/EdtImage.h"
#include "maps/MapEndMarker.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordListText.h"
#include "maps/RecordScan.h"
#include "maps/UnitNameTable.h"

namespace torvane::cli {
namespace {

void writeJson(std::ostream& out, const std::string& file, const EdtImage& image, const RecordScan& scan) {
    JsonWriter json(out);
    json.beginObject();
    json.key("file").value(file);
    json.key("size").value(static_cast<std::int64_t>(image.size()));
    json.key("header").beginObject();
    const MapHeader header = image.header();
    for (const MapHeaderKey& k : mapHeaderKeys()) {
        json.key(k.name);
        if (k.isSwitch())
            json.value(k.read(header) != 0);
        else
            json.value(static_cast<std::int64_t>(k.read(header)));
    }
    json.endObject();

    json.key("buildings").beginArray();
    std::size_t ordinal = 0;
    for (const BuildingRecord& b : scan.buildings) {
        json.beginObject();
        json.key("index").value(static_cast<std::int64_t>(++ordinal));
        json.key("code").value(static_cast<std::int64_t>(b.code()));
        json.key("name").value(RecordListText::buildingCodeName(b.code()));
        json.key("owner").value(static_cast<std::int64_t>(b.owner()));
        json.key("ownerName").value(UnitNameTable::ownerName(b.owner()));
        json.key("x").value(static_cast<std::int64_t>(b.x()));
        json.key("y").value(static_cast<std::int64_t>(b.y()));
        json.key("level").value(static_cast<std::int64_t>(b.level()));
        json.key("hitPoints").value(static_cast<std::int64_t>(b.hitPoints()));
        json.key("satelliteDefence").value(static_cast<std::int64_t>(b.satelliteDefence()));
        json.key("typeWord").value(static_cast<std::int64_t>(b.typeWord().value()));
        json.key("slots").beginArray();
        for (int s = 0; s < BuildingRecord::SlotCount; ++s) {
            json.beginObject();
            json.key("code").value(static_cast<std::int64_t>(b.unitSlot(s)));
            if (b.unitSlot(s) == 0)
                json.key("name").null();  // empty slot
            else
                json.key("name").value(UnitNameTable::name(b.unitSlot(s)));
            json.key("upgrades").value(static_cast<std::int64_t>(b.upgrades(s)));
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();

    json.key("units").beginArray();
    ordinal = 0;
    for (const UnitRecord& u : scan.units) {
        json.beginObject();
        json.key("index").value(static_cast<std::int64_t>(++ordinal));
        json.key("code").value(static_cast<std::int64_t>(u.code()));
        json.key("name").value(RecordListText::unitCodeName(u.code()));
        json.key("owner").value(static_cast<std::int64_t>(u.owner()));
        json.key("ownerName").value(UnitNameTable::ownerName(u.owner()));
        json.key("x").value(static_cast<std::int64_t>(u.tileX()));
        json.key("y").value(static_cast<std::int64_t>(u.tileY()));
        json.key("pixelX").value(static_cast<std::int64_t>(u.pixelX()));
        json.key("pixelY").value(static_cast<std::int64_t>(u.pixelY()));
        json.endObject();
    }
    json.endArray();
    json.key("strayBytes").value(static_cast<std::int64_t>(scan.strayBytes));
    json.key("cutOffTags").value(static_cast<std::int64_t>(scan.cutOffTags));
    json.key("endMarker").value(MapEndMarker::endsWith(image.bytes()));
    json.endObject();
    out << '\n';
}

void writeText(std::ostream& out, const std::string& file, const EdtImage& image, const RecordScan& scan) {
    out << file << ": " << image.size() << " bytes\n\nheader:\n";
    const MapHeader header = image.header();
    for (const MapHeaderKey& k : mapHeaderKeys()) {
        out << "  " << k.name << " = ";
        if (k.isSwitch())
            out << (k.read(header) != 0 ? "on" : "off");
        else
            out << k.read(header);
        out << '\n';
    }
    out << "\nbuildings: " << scan.buildings.size() << '\n';
    std::size_t ordinal = 0;
    for (const BuildingRecord& b : scan.buildings) {
        out << "  " << RecordListText::building(b, ++ordinal) << "  code " << int{b.code()} << ", owner "
            << int{b.owner()} << ", x " << int{b.x()} << ", y " << int{b.y()} << ", level " << int{b.level()}
            << ", hit points " << int{b.hitPoints()} << '\n';
    }
    out << "\nunits: " << scan.units.size() << '\n';
    ordinal = 0;
    for (const UnitRecord& u : scan.units) {
        out << "  " << RecordListText::unit(u, ++ordinal) << "  code " << int{u.code()} << ", owner "
            << int{u.owner()} << ", x " << u.tileX() << ", y " << u.tileY() << " (pixels " << u.pixelX() << ", "
            << u.pixelY() << ")\n";
    }
    out << "\nbytes in no record after the header: " << scan.strayBytes
        << (MapEndMarker::endsWith(image.bytes()) ? " (end marker included)" : " (no end marker)") << '\n';
    if (scan.cutOffTags > 0)
        out << "tags too close to the end for their record (skipped): " << scan.cutOffTags << '\n';
}

}  // namespace

int MapInfoCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    const PlainArguments parsed = splitOptions(args);
    if (!parsed.unknownOption.empty() || parsed.plain.size() != 1) {
        reportProblem(err, "usage: torvane-cli " + std::string(usage()));
        return ExitUsage;
    }
    const auto path = pathFromUtf8(parsed.plain.front());
    const LoadResult<EdtImage> loaded = EdtImage::load(path, MapFileLimits::BuildingUnitEditor);
    if (!loaded.ok()) {
        reportFileProblem(err, name(), path, loaded.status, MapFileLimits::BuildingUnitEditor, false);
        return ExitRefused;
    }
    const RecordScan scan = RecordScan::run(loaded.value.bytes());
    if (parsed.json)
        writeJson(out, parsed.plain.front(), loaded.value, scan);
    else
        writeText(out, parsed.plain.front(), loaded.value, scan);
    return ExitOk;
}

}  // namespace torvane::cli
