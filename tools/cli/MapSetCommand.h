#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-set FILE KEY=VALUE...: header fields, stored as the map settings editor stores them, with its caps.
class MapSetCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-set"; }
    std::string_view usage() const override { return "map-set FILE KEY=VALUE..."; }
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const override;
};

}  // namespace torvane::cli
