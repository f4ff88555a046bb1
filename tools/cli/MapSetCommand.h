#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-set FILE KEY=VALUE...: header fields, stored as the map settings editor stores them, with its caps.
class MapSetCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-set"; }
    std::string_view usage() const override { return "map-set FILE KEY=VALUE... [--dry-run] [-o OUT] [--json]"; }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return writingOptions(); }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
