#include "CommandTable.h"

#include "CfgInfoCommand.h"
#include "CfgSetCommand.h"
#include "MapInfoCommand.h"
#include "MapRebuildCommand.h"
#include "MapSetCommand.h"
#include "MapSwapCommand.h"

#include <array>

namespace torvane::cli {
namespace {

void printUsage(std::ostream& to, const std::array<const CliCommand*, 6>& commands) {
    to << "usage:\n";
    for (const CliCommand* c : commands) to << "  torvane-cli " << c->usage() << '\n';
    to << "map-set keys: player.* and computer.*: money (0-900000), research (0-9900), ufo-attack (0-255),\n"
          "  ufo-production=on|off, air.bomber, air.meteor-bomb, air.troop-ship, air.carpet-bomber,\n"
          "  air.fighter (0-255), turret.defence-cannon, turret.anti-air, turret.ion-cannon,\n"
          "  turret.ryder-storm, turret.cluster-cannon (on|off); time.limit=on|off, time.minutes (0-255),\n"
          "  time.outcome=0|1|2. Larger numbers are capped.\n"
          "cfg-set keys: shadow, mouse, hotkey, music-volume, sound-volume, fx-volume (0-255), width,\n"
          "  height (0-65535), minimap, screen-shake, hardware-cursor, vblank, fx, sound, music (on|off).\n";
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    static const MapInfoCommand mapInfo;
    static const MapSwapCommand mapSwap;
    static const MapRebuildCommand mapRebuild;
    static const MapSetCommand mapSet;
    static const CfgInfoCommand cfgInfo;
    static const CfgSetCommand cfgSet;
    static const std::array<const CliCommand*, 6> commands{&mapInfo, &mapSwap, &mapRebuild, &mapSet, &cfgInfo, &cfgSet};

    if (!args.empty() && (args.front() == "help" || args.front() == "--help" || args.front() == "-h")) {
        printUsage(out, commands);
        return ExitOk;
    }
    for (const CliCommand* c : commands)
        if (!args.empty() && args.front() == c->name())
            return c->run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    if (!args.empty()) err << "torvane-cli: unknown command \"" << args.front() << "\"\n";
    printUsage(err, commands);
    return ExitUsage;
}

}  // namespace torvane::cli
