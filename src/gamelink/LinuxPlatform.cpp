#include "gamelink/LinuxPlatform.h"

#include "gamelink/AccessDiagnosis.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace torvane {
namespace {

// Windows come and go while we look at them; a BadWindow must not end the program.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A property's items as 32-bit values (Xlib hands them out as longs).
std::vector<unsigned long> cardinalProperty(Display* d, Window w, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(d, w, property, 0, 1 << 16, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (actualType == type && format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            out.assign(items, items + count);
        }
        XFree(data);
    }
    return out;
}

std::string windowTitle(Display* d, Window w, Atom netWmName, Atom utf8) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, netWmName, 0, 1024, False, utf8, &actualType, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (actualType == utf8 && format == 8) title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (!title.empty()) return title;
    }
    XTextProperty prop{};
    if (XGetWMName(d, w, &prop) && prop.value) {
        char** list = nullptr;
        int n = 0;
        if (Xutf8TextPropertyToTextList(d, &prop, &list, &n) >= Success && list && n > 0) {
            title = list[0];
            XFreeStringList(list);
        } else if (prop.format == 8) {
            title.assign(reinterpret_cast<const char*>(prop.value), prop.nitems);
        }
        XFree(prop.value);
    }
    return title;
}

std::string windowClass(Display* d, Window w) {
    XClassHint hint{};
    std::string cls;
    if (XGetClassHint(d, w, &hint)) {
        if (hint.res_class) cls = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return cls;
}

// Top-level windows: the window manager's client list, then the root's children (without a
// window manager, as under a bare Xvfb, the latter are the only ones).
std::vector<Window> topLevelWindows(Display* d, Atom clientList) {
    const Window root = DefaultRootWindow(d);
    std::vector<Window> windows;
    for (unsigned long w : cardinalProperty(d, root, clientList, XA_WINDOW)) windows.push_back(w);
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, root, &rootReturn, &parent, &children, &n) && children) {
        windows.insert(windows.end(), children, children + n);
        XFree(children);
    }
    return windows;
}

class ProcMem final : public ProcessMemory {
public:
    explicit ProcMem(std::shared_ptr<ProcMemFd> mem) : mem_(std::move(mem)) {}

    bool read(GameAddress address, std::span<std::uint8_t> out) override {
        return done(::pread(mem_->fd, out.data(), out.size(), static_cast<off_t>(address)), out.size());
    }
    [[nodiscard]] bool write(GameAddress address, std::span<const std::uint8_t> bytes) override {
        return done(::pwrite(mem_->fd, bytes.data(), bytes.size(), static_cast<off_t>(address)), bytes.size());
    }
    // The descriptor of a process that has exited reads nothing at all (end of file); a
    // running process answers a read at address 0 with an error (nothing is mapped there), or
    // with the byte should something be.
    bool running() override {
        if (mem_->gone) return false;
        std::uint8_t byte = 0;
        done(::pread(mem_->fd, &byte, 1, 0), 1);  // marks the memory gone on end of file
        return !mem_->gone;
    }

private:
    // The kernel answers 0 bytes once the process's memory is gone (it ended or ran exec).
    bool done(ssize_t n, std::size_t wanted) {
        if (n == 0 && wanted > 0) mem_->gone = true;
        return n == static_cast<ssize_t>(wanted);
    }
    std::shared_ptr<ProcMemFd> mem_;  // closed with the last handle (or kept by the opener)
};

}  // namespace

LinuxPlatform::LinuxPlatform(AccessRoutes routes) : opener_(std::move(routes)) {}

LinuxPlatform::~LinuxPlatform() {
    if (display_) XCloseDisplay(display_);
}

Display* LinuxPlatform::display() {
    // Without a display the game is simply not found; try again now and then, since the X
    // server may come (back) later.
    const auto now = std::chrono::steady_clock::now();
    if (display_ || now - lastAttempt_ < std::chrono::seconds(1)) return display_;
    lastAttempt_ = now;
    XSetErrorHandler(ignoreXErrors);
    display_ = XOpenDisplay(nullptr);
    if (display_) {
        atoms_.netWmName = XInternAtom(display_, "_NET_WM_NAME", False);
        atoms_.utf8String = XInternAtom(display_, "UTF8_STRING", False);
        atoms_.netClientList = XInternAtom(display_, "_NET_CLIENT_LIST", False);
        atoms_.netWmPid = XInternAtom(display_, "_NET_WM_PID", False);
    }
    return display_;
}

ProcessId LinuxPlatform::windowProcess(std::optional<std::string_view> className, std::string_view title) {
    Display* d = display();
    if (!d) return 0;
    const auto processOf = [&](Window w) -> ProcessId {
        if (!equalsIgnoringCase(windowTitle(d, w, atoms_.netWmName, atoms_.utf8String), title)) return 0;
        if (className && !equalsIgnoringCase(windowClass(d, w), *className)) return 0;
        const auto pid = cardinalProperty(d, w, atoms_.netWmPid, XA_CARDINAL);
        return pid.empty() ? 0 : hostPids_.translate(d, w, static_cast<ProcessId>(pid[0]));
    };
    // The watch asks twice a second: look at the window found last time before walking them all.
    if (lastWindow_ != 0)
        if (const ProcessId pid = processOf(lastWindow_)) return pid;
    lastWindow_ = 0;
    for (Window w : topLevelWindows(d, atoms_.netClientList)) {
        if (const ProcessId pid = processOf(w)) {
            lastWindow_ = w;
            return pid;
        }
    }
    return 0;
}

std::unique_ptr<ProcessMemory> LinuxPlatform::openProcess(ProcessId pid) {
    auto mem = opener_.open(pid);
    if (!mem) return nullptr;
    return std::make_unique<ProcMem>(std::move(mem));
}

bool LinuxPlatform::enableDebugPrivilege() {
    if (ownPtraceRight()) return true;
    std::ifstream scope("/proc/sys/kernel/yama/ptrace_scope");
    int value = 0;
    if (!(scope >> value)) return true;  // no Yama: the classic same-user rule applies
    return value == 0;
}

std::string LinuxPlatform::accessProblem(ProcessId pid, AccessFailure failure) {
    return diagnoseAccess(pid, failure, AccessSources::system(opener_.routes())).text;
}

std::unique_ptr<Platform> makeSystemPlatform() { return std::make_unique<LinuxPlatform>(); }

}  // namespace torvane
