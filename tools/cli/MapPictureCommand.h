#pragma once

#include "CliCommand.h"

namespace torvane::cli {

// map-picture FILE -o OUT.png: a picture of the map's buildings, turrets and units.
class MapPictureCommand : public CliCommand {
public:
    std::string_view name() const override { return "map-picture"; }
    std::string_view usage() const override { return "map-picture FILE -o OUT.png [--scale N] [--json]"; }
    std::string_view summary() const override;
    std::string_view help() const override;
    OptionSet options() const override { return {false, true, {"scale"}, {}}; }
    int run(const CommandLine& line, Answer& answer) const override;
};

}  // namespace torvane::cli
