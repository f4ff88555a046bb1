#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-info FILE: the header fields (by their map-set keys) and every building and unit.
class MapInfoCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-info"; }
    std::string_view usage() const override { return "map-info FILE [--json]"; }
    std::string_view summary() const override;
    std::string_view help() const override;
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
