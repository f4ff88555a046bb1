// What the 10 ms ticks cost at the least on this machine: a thread that does nothing but wake
// every 10 ms (an absolute deadline, as the program's worker thread waits), and the same
// thread making the key lock's one write into the stand-in game on each wakeup. The
// benchmark scripts print it beside the program's own share, so that a figure can be read
// against what the machine's wakeups and process-memory writes cost by themselves.
//
//   torvane-wakeup-floor PID SECONDS
//
// PID is the stand-in game's; each half runs for SECONDS.
#include "advanced/AirSupportKey.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

double threadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Wakes every 10 ms for seconds, writing the byte 1 at the key flag through fd when there is
// one; returns the thread's CPU time as a share of one core, in percent.
double wakeups(int seconds, int fd, long& failed) {
    const long count = seconds * 100L;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    const double start = threadCpuMicroseconds();
    const unsigned char one = 1;
    for (long i = 0; i < count; ++i) {
        next.tv_nsec += 10'000'000;
        if (next.tv_nsec >= 1'000'000'000) {
            next.tv_nsec -= 1'000'000'000;
            ++next.tv_sec;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
        }
        if (fd >= 0 && pwrite(fd, &one, 1, static_cast<off_t>(torvane::AirSupportKeyFlag)) != 1) ++failed;
    }
    return (threadCpuMicroseconds() - start) / 1e6 / seconds * 100;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: torvane-wakeup-floor PID SECONDS\n");
        return 2;
    }
    const int seconds = std::max(1, std::atoi(argv[2]));
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/mem", std::atoi(argv[1]));
    const int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::perror(path);
        return 2;
    }
    long failed = 0;
    const double bare = wakeups(seconds, -1, failed);
    const double writing = wakeups(seconds, fd, failed);
    close(fd);
    if (failed > 0) {
        std::fprintf(stderr, "%ld writes into the game failed\n", failed);
        return 1;
    }
    std::printf("floor: %.3f%% of one core for a thread waking every 10 ms, %.3f%% when it also makes "
                "the key lock's write (%.1f us a wakeup)\n",
                bare, writing, writing * 100);
    return 0;
}
