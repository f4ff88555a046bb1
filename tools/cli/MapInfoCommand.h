#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-info FILE [--json]: the header fields (by their map-set keys) and the building and
// unit lists with names, owners and positions, as the building and unit editor finds them.
class MapInfoCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-info"; }
    std::string_view usage() const override { return "map-info FILE [--json]"; }
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const override;
};

}  // namespace torvane::cli
