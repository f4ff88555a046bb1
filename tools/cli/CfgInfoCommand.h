#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// cfg-info FILE [--json]: the fields of a settings file.
class CfgInfoCommand : public CliCommand {
public:
    std::string_view name() const override { return "cfg-info"; }
    std::string_view usage() const override { return "cfg-info FILE [--json]"; }
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const override;
};

}  // namespace torvane::cli
