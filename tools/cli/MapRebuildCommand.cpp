#include "MapRebuildCommand.h"

#include "ArgumentValues.h"
#include "Refusal.h"
#include "Utf8Path.h"
#include "common/WholeFile.h"
#include "maps/EdtImage.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordScan.h"
#include "maps/SaveOrder.h"

#include <algorithm>

namespace torvane::cli {

int MapRebuildCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    std::vector<std::string> files;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size() && output.empty()) {
            output = args[++i];
        } else if (args[i].starts_with("-")) {
            files.clear();
            break;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 1) {
        reportProblem(err, "usage: torvane-cli " + std::string(usage()));
        return ExitUsage;
    }
    const auto source = pathFromUtf8(files.front());
    const LoadResult<EdtImage> loaded = EdtImage::load(source, MapFileLimits::BuildingUnitEditor);
    if (!loaded.ok()) {
        reportFileProblem(err, name(), source, loaded.status, MapFileLimits::BuildingUnitEditor, true);
        return ExitRefused;
    }
    const RecordScan scan = RecordScan::run(loaded.value.bytes());
    const std::vector<std::uint8_t> rebuilt = SaveOrder::rebuild(loaded.value.header(), scan.buildings, scan.units);
    const auto target = output.empty() ? source : pathFromUtf8(output);
    const FileStatus saved = WholeFile::writeSafely(target, rebuilt);
    if (!saved.ok()) {
        reportFileProblem(err, name(), target, saved, MapFileLimits::BuildingUnitEditor, true);
        return ExitRefused;
    }
    const auto keptBuildings = std::count_if(scan.buildings.begin(), scan.buildings.end(),
                                             [](const BuildingRecord& b) { return SaveOrder::keeps(b); });
    const auto keptUnits = std::count_if(scan.units.begin(), scan.units.end(),
                                         [](const UnitRecord& u) { return SaveOrder::keeps(u); });
    out << utf8FromPath(target) << ": " << rebuilt.size() << " bytes, " << keptBuildings << " buildings and "
        << keptUnits << " units";
    const auto droppedBuildings = static_cast<std::ptrdiff_t>(scan.buildings.size()) - keptBuildings;
    const auto droppedUnits = static_cast<std::ptrdiff_t>(scan.units.size()) - keptUnits;
    if (droppedBuildings > 0 || droppedUnits > 0)
        out << " (left out for an owner or code outside the known ones: " << droppedBuildings << " buildings, "
            << droppedUnits << " units)";
    out << '\n';
    return ExitOk;
}

}  // namespace torvane::cli
