// Writes the large map of the benchmarks (LargeMap.h) to the file named on the command line,
// for the whole-process figures of bench/cli-rebuild.sh.

#include "LargeMap.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: torvane-large-map OUT\n", stderr);
        return 2;
    }
    const std::vector<std::uint8_t> map = torvane::bench::largeMap();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
    return out ? 0 : 1;
}
