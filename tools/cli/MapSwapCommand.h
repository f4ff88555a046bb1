#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-swap FILE...: the side swap, each file in place; every file is checked before any is written.
class MapSwapCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-swap"; }
    std::string_view usage() const override { return "map-swap FILE..."; }
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const override;
};

}  // namespace torvane::cli
