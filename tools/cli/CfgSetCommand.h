#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// cfg-set FILE KEY=VALUE...: sets fields of a settings file in place.
class CfgSetCommand : public CliCommand {
public:
    std::string_view name() const override { return "cfg-set"; }
    std::string_view usage() const override { return "cfg-set FILE KEY=VALUE..."; }
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const override;
};

}  // namespace torvane::cli
