#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-rebuild FILE: rewrites the map in the map editor's save order, changing no record.
class MapRebuildCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-rebuild"; }
    std::string_view usage() const override { return "map-rebuild FILE [--dry-run] [-o OUT] [--json]"; }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return writingOptions(); }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
