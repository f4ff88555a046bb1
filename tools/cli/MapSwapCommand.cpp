#include "MapSwapCommand.h"

#include "ArgumentValues.h"
#include "Refusal.h"
#include "Utf8Path.h"
#include "maps/EdtImage.h"
#include "maps/MapFileLimits.h"
#include "maps/SideSwap.h"

namespace torvane::cli {

int MapSwapCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    const PlainArguments parsed = splitOptions(args);
    if (!parsed.unknownOption.empty() || parsed.json || parsed.plain.empty()) {
        reportProblem(err, "usage: torvane-cli " + std::string(usage()));
        return ExitUsage;
    }
    // Every file is read and checked first, so a refused file stops the batch before any
    // file was changed.
    std::vector<EdtImage> images;
    for (const std::string& file : parsed.plain) {
        LoadResult<EdtImage> loaded = EdtImage::load(pathFromUtf8(file), MapFileLimits::SideSwap);
        if (!loaded.ok()) {
            reportFileProblem(err, name(), pathFromUtf8(file), loaded.status, MapFileLimits::SideSwap, true);
            if (parsed.plain.size() > 1) reportProblem(err, "no file of this batch was changed");
            return ExitRefused;
        }
        images.push_back(std::move(loaded.value));
    }
    int exit = ExitOk;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const SideSwap::Totals totals = SideSwap::apply(images[i].mutableBytes());
        const FileStatus saved = images[i].save(pathFromUtf8(parsed.plain[i]));
        if (!saved.ok()) {
            reportFileProblem(err, name(), pathFromUtf8(parsed.plain[i]), saved, MapFileLimits::SideSwap, true);
            exit = ExitRefused;
            continue;
        }
        out << parsed.plain[i] << ": " << totals.buildings << " buildings and " << totals.units << " units, "
            << totals.swapped << " of them changed sides\n";
    }
    return exit;
}

}  // namespace torvane::cli
