// The stand-in game for Linux: an X11 top-level window titled like the game, and the game's
// memory range at its real addresses, so the trainer finds and writes it as it would the
// game running under Wine.
#include "StandInGame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

using namespace torvane::standin;
using torvane::GameEdition;

namespace {

// Asks for the exact address range and returns null if it can't be had. The flag makes the call
// fail instead of replacing a mapping that is already there. Older kernels don't know the flag and
// may choose another address, which is why the result is compared as well.
std::uint8_t* mapGameMemory() {
    void* p = mmap(reinterpret_cast<void*>(std::uintptr_t{kMemoryBegin}), kMemoryEnd - kMemoryBegin,
                   PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (p == MAP_FAILED || p != reinterpret_cast<void*>(std::uintptr_t{kMemoryBegin})) return nullptr;
    return static_cast<std::uint8_t*>(p);
}

// Redraws the whole window. XDrawString does not break lines, so each line is drawn by itself, 16
// pixels below the last: the title at 20, the empty line at 36, the status from 52.
void draw(Display* d, Window w, GC gc, const StandInGame& game) {
    XClearWindow(d, w);
    std::istringstream lines("State of War (stand-in)\n\n" + game.statusText());
    std::string line;
    int y = 20;
    while (std::getline(lines, line)) {
        XDrawString(d, w, gc, 10, y, line.c_str(), static_cast<int>(line.size()));
        y += 16;
    }
    XFlush(d);
}

}  // namespace

int main(int argc, char** argv) {
    std::string title = "State of War";
    GameEdition edition = GameEdition::Base;
    // An option that needs a value is ignored when it comes last, and so is an unknown word.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--title") == 0 && i + 1 < argc) title = argv[++i];
        else if (std::strcmp(argv[i], "--edition") == 0 && i + 1 < argc) edition = StandInGame::editionNamed(argv[++i]);
        // Like a game that keeps debuggers out: /proc/<pid> then belongs to root.
        else if (std::strcmp(argv[i], "--not-dumpable") == 0) prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    }

    std::uint8_t* memory = mapGameMemory();
    if (!memory) {
        std::fprintf(stderr, "cannot map the game memory at 0x%x\n", kMemoryBegin);
        return 1;
    }
    StandInGame game(memory, edition);
    game.seed();
    // Comes after seed(), which fills the memory while it can still be written. From here on the
    // range up to kCodeEnd is read-only and the rest stays writable.
    mprotect(memory, kCodeEnd - kMemoryBegin, PROT_READ);

    // The X server may be between two clients' sessions for a moment: try for a while.
    Display* d = XOpenDisplay(nullptr);
    // Up to 100 tries, 50 ms apart, give the server about five seconds.
    for (int attempt = 0; !d && attempt < 100; ++attempt) {
        usleep(50000);
        d = XOpenDisplay(nullptr);
    }
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const int screen = DefaultScreen(d);
    Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, 560, 120, 1, BlackPixel(d, screen),
                                   WhitePixel(d, screen));
    XStoreName(d, w, title.c_str());
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    // Xlib reads 32-bit property data as an array of long, even where long has 64 bits, so the
    // process number must not be kept in an int.
    const long pid = getpid();
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XClassHint hint{const_cast<char*>("standin"), const_cast<char*>("StateOfWar")};
    XSetClassHint(d, w, &hint);
    // By asking for this message the program hears of a close request and can leave its loop;
    // otherwise the window manager would usually cut the connection.
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &deleteWindow, 1);
    XSelectInput(d, w, ExposureMask | StructureNotifyMask | KeyPressMask);
    XMapWindow(d, w);
    GC gc = XCreateGC(d, w, 0, nullptr);
    XSetForeground(d, gc, BlackPixel(d, screen));
    // Waits until the server has handled the requests so far, so the window and its properties
    // exist before "ready" is printed. The flush after it matters when the output is a pipe, which
    // is buffered.
    XSync(d, False);
    std::printf("ready %ld\n", pid);
    std::fflush(stdout);

    std::string pending;
    bool stdinOpen = true;
    using Clock = std::chrono::steady_clock;
    const auto driftStep = std::chrono::milliseconds(StandInGame::kDriftStepMs);
    auto nextDrift = Clock::now() + driftStep;
    for (;;) {
        // Empties Xlib's own queue before poll, since events already read from the socket would
        // not wake it.
        while (XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type == ClientMessage && static_cast<Atom>(ev.xclient.data.l[0]) == deleteWindow) return 0;
            if (ev.type == KeyPress) {
                const int step = StandInGame::kCameraKeyStep;
                switch (XLookupKeysym(&ev.xkey, 0)) {
                case XK_Left: game.moveCamera(-step, 0); break;
                case XK_Right: game.moveCamera(step, 0); break;
                case XK_Up: game.moveCamera(0, -step); break;
                case XK_Down: game.moveCamera(0, step); break;
                default: break;
                }
            }
        }
        if (Clock::now() >= nextDrift) {
            game.driftCamera();
            nextDrift = Clock::now() + driftStep;
        }
        const auto untilDrift = std::chrono::duration_cast<std::chrono::milliseconds>(nextDrift - Clock::now());
        pollfd fds[2] = {{ConnectionNumber(d), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        // The wait ends at the next drift at the latest. A time already past is raised to 0,
        // because poll takes a negative timeout as waiting without end. Once the input is closed,
        // only the display is watched.
        const int ready = poll(fds, stdinOpen ? 2 : 1, static_cast<int>(std::max<long long>(0, untilDrift.count())));
        if (ready == 0) draw(d, w, gc, game);  // a quiet moment: show the live values
        if (stdinOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buf[4096];
            const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            // At the end of input the window stays open; leaving the closed descriptor in poll
            // would wake the loop again and again.
            if (n <= 0) {
                stdinOpen = false;
                continue;
            }
            pending.append(buf, static_cast<std::size_t>(n));
            std::size_t eol;
            // One read may bring half a line or several. Complete lines are answered in order and
            // the rest waits in pending: "sta" followed by "tus" and a line break is handled as
            // one line.
            while ((eol = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, eol);
                pending.erase(0, eol + 1);
                if (line == "quit") return 0;
                std::printf("%s\n", game.handle(line).c_str());
                std::fflush(stdout);
            }
        }
    }
}
