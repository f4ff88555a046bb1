#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-records FILE [--kind K] [--owner O] [--code N]: one line (or JSON object) per record.
class MapRecordsCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-records"; }
    std::string_view usage() const override {
        return "map-records FILE [--kind building|unit] [--owner player|computer|neutral|N] [--code N] [--json]";
    }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return {false, false, {"kind", "owner", "code"}, {}}; }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
