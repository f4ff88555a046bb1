#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-add FILE building|unit [KEY=VALUE...]...: adds records with the map editor's defaults.
class MapAddCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-add"; }
    std::string_view usage() const override {
        return "map-add FILE building|unit [KEY=VALUE...] [building|unit [KEY=VALUE...]...] [--dry-run] [-o OUT] [--json]";
    }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return writingOptions(); }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
