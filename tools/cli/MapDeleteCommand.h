/*
 * Declares the command that deletes numbered records from a map, with its name, usage line and
 * writing options given inline and its help text and run left to the source file.
 */
#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-delete FILE building:N|unit:N...: deletes records.
class MapDeleteCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-delete"; }
    std::string_view usage() const override {
        return "map-delete FILE building:N|unit:N... [--dry-run] [-o OUT] [--json]";
    }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return writingOptions(); }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
