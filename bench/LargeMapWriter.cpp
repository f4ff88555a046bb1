// Writes a map of the benchmarks to the file named on the command line, for the whole-process
// figures of bench/cli-rebuild.sh, bench/cli-check.sh and bench/cli-picture.sh: the large map
// of LargeMap.h (5 MB), or with --mission a map like the larger missions of the game.

#include "LargeMap.h"

#include <cstdio>
#include <fstream>
#include <string_view>

int main(int argc, char** argv) {
    const bool mission = argc == 3 && std::string_view(argv[2]) == "--mission";
    if (argc != 2 && !mission) {
        std::fputs("usage: torvane-large-map OUT [--mission]\n", stderr);
        return 2;
    }
    const std::vector<std::uint8_t> map = mission ? torvane::bench::missionLikeMap() : torvane::bench::largeMap();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
    return out ? 0 : 1;
}
