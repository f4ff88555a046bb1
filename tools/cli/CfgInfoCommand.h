#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// cfg-info FILE: the fields of a settings file.
class CfgInfoCommand : public CliCommand {
public:
    std::string_view name() const override { return "cfg-info"; }
    std::string_view usage() const override { return "cfg-info FILE [--json]"; }
    std::string_view summary() const override;
    std::string_view help() const override;
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
