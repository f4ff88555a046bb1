#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-edit FILE building:N|unit:N KEY=VALUE...: changes records as the map editor's cells do.
class MapEditCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-edit"; }
    std::string_view usage() const override {
        return "map-edit FILE building:N|unit:N KEY=VALUE... [building:N|unit:N KEY=VALUE...] [--dry-run] [-o OUT] [--json]";
    }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return writingOptions(); }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
