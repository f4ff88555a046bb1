#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-check FILE...: the map check's findings for each file.
class MapCheckCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-check"; }
    std::string_view usage() const override { return "map-check FILE... [--strict] [--json]"; }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return {false, false, {}, {"strict"}}; }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
