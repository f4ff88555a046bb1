#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// cfg-set FILE KEY=VALUE...: sets fields of a settings file.
class CfgSetCommand : public CliCommand {
public:
    std::string_view name() const override { return "cfg-set"; }
    std::string_view usage() const override { return "cfg-set FILE KEY=VALUE... [--dry-run] [-o OUT] [--json]"; }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return writingOptions(); }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
