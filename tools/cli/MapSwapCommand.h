#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-swap FILE...: the side swap, each file in place; every file is checked before any is
// written, and a failed save stops the batch with a report of which files were swapped.
class MapSwapCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-swap"; }
    std::string_view usage() const override { return "map-swap FILE... [--dry-run] [-o OUT] [--json]"; }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return writingOptions(); }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
