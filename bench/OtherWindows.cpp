// Puts N plain top-level windows of another X client on the display and keeps them there
// until it is ended, so that a measured program finds the game among others, as on a desktop.
//
//   torvane-other-windows N      prints "ready" once the windows are mapped
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 60;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const int screen = DefaultScreen(d);
    for (int i = 0; i < count; ++i) {
        const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 600 + 8 * i, 40 + 14 * i, 240, 90, 1,
                                             BlackPixel(d, screen), WhitePixel(d, screen));
        const std::string title = "Other window " + std::to_string(i + 1);
        XStoreName(d, w, title.c_str());
        XMapWindow(d, w);
    }
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (XEvent event;;) XNextEvent(d, &event);  // asleep until the display goes or it is ended
}
