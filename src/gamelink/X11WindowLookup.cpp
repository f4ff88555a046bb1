#include "gamelink/X11WindowLookup.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace torvane {
namespace {

// Windows come and go while we look at them; a BadWindow must not end the program.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// On every window looked at: its properties changed, and the window destroyed.
constexpr long kWatchedWindowEvents = PropertyChangeMask | StructureNotifyMask;
// On the root: the client list, and its children created, destroyed, moved in or out, mapped,
// unmapped and restacked.
constexpr long kWatchedRootEvents = PropertyChangeMask | SubstructureNotifyMask;
// How long a pid that translated to none is trusted.
constexpr auto kUntranslatedRetry = std::chrono::seconds(1);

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

}  // namespace

X11WindowLookup::~X11WindowLookup() {
    if (display_) XCloseDisplay(display_);
}

unsigned long X11WindowLookup::nextRequest() const { return display_ ? XNextRequest(display_) : 0; }

Display* X11WindowLookup::display() {
    // Without a display the game is simply not found; try again now and then, since the X
    // server may come (back) later.
    const auto now = std::chrono::steady_clock::now();
    if (display_ || now - lastAttempt_ < std::chrono::seconds(1)) return display_;
    lastAttempt_ = now;
    XSetErrorHandler(ignoreXErrors);
    display_ = XOpenDisplay(nullptr);
    if (display_) {
        root_ = DefaultRootWindow(display_);
        atoms_.netWmName = XInternAtom(display_, "_NET_WM_NAME", False);
        atoms_.utf8String = XInternAtom(display_, "UTF8_STRING", False);
        atoms_.netClientList = XInternAtom(display_, "_NET_CLIENT_LIST", False);
        atoms_.netWmPid = XInternAtom(display_, "_NET_WM_PID", False);
        // Before the first listing, so that no change after it goes unreported.
        XSelectInput(display_, root_, kWatchedRootEvents);
    }
    return display_;
}

ProcessId X11WindowLookup::windowProcess(std::optional<std::string_view> className, std::string_view title) {
    Display* d = display();
    if (!d) return 0;
    takeEvents(d);
    // The watch asks twice a second: look at the window found last time before all the others.
    if (lastWindow_ != 0)
        if (const ProcessId pid = processOf(d, lastWindow_, className, title)) return pid;
    lastWindow_ = 0;
    if (!listed_) listTopLevelWindows(d);
    for (const auto* list : {&clientList_, &rootChildren_})
        for (Window w : *list)
            if (const ProcessId pid = processOf(d, w, className, title)) {
                lastWindow_ = w;
                return pid;
            }
    return 0;
}

// Reads what the socket holds without waiting: one read when nothing has come.
void X11WindowLookup::takeEvents(Display* d) {
    while (XEventsQueued(d, QueuedAfterReading) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        forget(event);
    }
}

void X11WindowLookup::forget(const XEvent& event) {
    switch (event.type) {
    case PropertyNotify: {
        const XPropertyEvent& e = event.xproperty;
        if (e.window == root_) {
            if (e.atom == atoms_.netClientList) listed_ = false;
            break;
        }
        const auto it = facts_.find(e.window);
        if (it == facts_.end()) break;
        WindowFacts& facts = it->second;
        if (e.atom == atoms_.netWmName || e.atom == XA_WM_NAME) facts.title.reset();
        else if (e.atom == XA_WM_CLASS) facts.windowClass.reset();
        else if (e.atom == atoms_.netWmPid) facts.pidRead = facts.translated = false;
        break;
    }
    // A window id is free for another window once its window is destroyed.
    case CreateNotify:
        forgetWindow(event.xcreatewindow.window);
        if (event.xcreatewindow.parent == root_) listed_ = false;
        break;
    case DestroyNotify:
        forgetWindow(event.xdestroywindow.window);
        if (event.xdestroywindow.event == root_) listed_ = false;
        break;
    case ReparentNotify:
        // The facts of a window whose id came back to life outside the root are dropped too.
        if (event.xreparent.event == root_) {
            facts_.erase(event.xreparent.window);
            listed_ = false;
        }
        break;
    case MapNotify:
        if (event.xmap.event == root_) listed_ = false;
        break;
    case UnmapNotify:
        if (event.xunmap.event == root_) listed_ = false;
        break;
    case CirculateNotify:
        if (event.xcirculate.event == root_) listed_ = false;
        break;
    case ConfigureNotify:
        // Moved or resized, or restacked: only the last changes the root's list.
        if (event.xconfigure.event == root_ && restacked(event.xconfigure.window, event.xconfigure.above))
            listed_ = false;
        break;
    default: break;
    }
}

void X11WindowLookup::forgetWindow(unsigned long window) {
    facts_.erase(window);
    if (window == lastWindow_) lastWindow_ = 0;
}

// Whether a root child reported directly above `above` (None: at the bottom) now stands
// elsewhere than in the list.
bool X11WindowLookup::restacked(unsigned long window, unsigned long above) const {
    if (!listed_) return false;
    const auto at = std::find(rootChildren_.begin(), rootChildren_.end(), window);
    if (at == rootChildren_.end()) return true;
    return above != (at == rootChildren_.begin() ? None : *(at - 1));
}

// The window manager's client list, then the root's children (without a window manager, as
// under a bare Xvfb, the latter are the only ones). The facts of windows in neither are let go.
void X11WindowLookup::listTopLevelWindows(Display* d) {
    clientList_ = cardinalProperty(d, root_, atoms_.netClientList, XA_WINDOW);
    rootChildren_.clear();
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, root_, &rootReturn, &parent, &children, &n) && children) {
        rootChildren_.assign(children, children + n);
        XFree(children);
    }
    listed_ = true;
    std::unordered_set<unsigned long> listed(clientList_.begin(), clientList_.end());
    listed.insert(rootChildren_.begin(), rootChildren_.end());
    std::erase_if(facts_, [&](const auto& entry) {
        return entry.first != lastWindow_ && !listed.contains(entry.first);
    });
}

X11WindowLookup::WindowFacts& X11WindowLookup::factsOf(Display* d, unsigned long window) {
    const auto [it, added] = facts_.try_emplace(window);
    // Asked for before anything is read, so that every change after the reading is reported.
    if (added) XSelectInput(d, window, kWatchedWindowEvents);
    return it->second;
}

ProcessId X11WindowLookup::processOf(Display* d, unsigned long window, std::optional<std::string_view> className,
                                     std::string_view title) {
    WindowFacts& facts = factsOf(d, window);
    if (!facts.title) facts.title = windowTitle(d, window, atoms_.netWmName, atoms_.utf8String);
    if (!equalsIgnoringCase(*facts.title, title)) return 0;
    if (className) {
        if (!facts.windowClass) facts.windowClass = windowClass(d, window);
        if (!equalsIgnoringCase(*facts.windowClass, *className)) return 0;
    }
    if (!facts.pidRead) {
        const auto pid = cardinalProperty(d, window, atoms_.netWmPid, XA_CARDINAL);
        facts.windowPid = pid.empty() ? 0 : static_cast<ProcessId>(pid[0]);
        facts.pidRead = true;
        facts.translated = false;
    }
    if (facts.windowPid == 0) return 0;
    if (facts.translated && facts.hostPid != 0) return facts.hostPid;
    const auto now = std::chrono::steady_clock::now();
    if (!facts.translated || now - facts.translatedAt >= kUntranslatedRetry) {
        facts.hostPid = hostPids_.translate(d, window, facts.windowPid);
        facts.translated = true;
        facts.translatedAt = now;
    }
    return facts.hostPid;
}

}  // namespace torvane
