#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-rebuild FILE [-o OUT]: rebuilds the file in the building and unit editor's save order (in place, or into OUT).
class MapRebuildCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-rebuild"; }
    std::string_view usage() const override { return "map-rebuild FILE [-o OUT]"; }
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const override;
};

}  // namespace torvane::cli
