// torvane-startup-probe [RUNS]: starts torvane.exe RUNS times (default 5) as a player starts
// it and prints, per run and as medians, the time until the splash shows and until the main
// window shows (the splash stays 3 s by design). bench/windows-startup.sh runs it under Wine.
#include "WindowsProgram.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace std::chrono;
using torvane::test::WindowsProgram;

namespace {

long long median(std::vector<long long> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<long long> splash, main;
    for (int run = 1; run <= runs; ++run) {
        const auto start = steady_clock::now();
        WindowsProgram trainer(TORVANE_PROGRAM_PATH);
        if (!trainer.waitForWindow(L"SkinSharp 皮肤测试", 120s)) {
            std::fprintf(stderr, "run %d: no splash\n", run);
            return 1;
        }
        splash.push_back(duration_cast<milliseconds>(steady_clock::now() - start).count());
        const HWND window = trainer.waitForWindow(L"蓝色警戒双版本TorvaneV8.6.2", 120s);
        if (!window) {
            std::fprintf(stderr, "run %d: no main window\n", run);
            return 1;
        }
        main.push_back(duration_cast<milliseconds>(steady_clock::now() - start).count());
        std::printf("run %d: splash after %lld ms, main window after %lld ms\n", run, splash.back(), main.back());
        std::fflush(stdout);
        if (!trainer.endsAfterClosing(window, 30s)) std::fprintf(stderr, "run %d: did not end cleanly\n", run);
    }
    std::printf("median of %d runs: splash after %lld ms, main window after %lld ms\n", runs, median(splash),
                median(main));
    return 0;
}
