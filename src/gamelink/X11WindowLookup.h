#pragma once

#include "gamelink/HostPid.h"
#include "gamelink/Platform.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _XDisplay;  // Xlib's Display
union _XEvent;     // Xlib's XEvent

namespace torvane {

// Linux: the process that owns a top-level window of the X display with a given title
// (_NET_WM_NAME, else WM_NAME, letter case ignored) and optionally window class, by its
// _NET_WM_PID translated out of a sandbox's pid namespace. Top-level windows are those of the
// window manager's client list, then the root's children; the window found last time is
// looked at first.
//
// What a lookup learns is kept on this connection: the lists of top-level windows and, for
// every window looked at, its title, class and pid, as they are asked for. The root window and
// every window looked at report their changes as X events; a lookup first takes the events
// that have arrived, without waiting for any, and forgets just what they change. So a lookup
// after which nothing changed sends the X server nothing. A translated pid is kept for the
// window's life (a window belongs to one client for life); a window whose pid translated to
// none is asked again after a second, as the translation also looks at /proc.
//
// The display is opened on first use; without one, every lookup answers 0 and another try is
// made a second later. One caller at a time.
class X11WindowLookup {
public:
    X11WindowLookup() = default;
    ~X11WindowLookup();
    X11WindowLookup(const X11WindowLookup&) = delete;
    X11WindowLookup& operator=(const X11WindowLookup&) = delete;

    // The process id, 0 when no window matches (or its pid translates to none).
    ProcessId windowProcess(std::optional<std::string_view> className, std::string_view title);

    // The sequence number the connection's next request gets (0 without a display): equal
    // before and after a lookup that sent the server nothing.
    unsigned long nextRequest() const;

private:
    struct WindowFacts {
        std::optional<std::string> title;
        std::optional<std::string> windowClass;
        bool pidRead = false;
        ProcessId windowPid = 0;  // 0: the window names no process
        bool translated = false;
        ProcessId hostPid = 0;
        std::chrono::steady_clock::time_point translatedAt{};
    };

    _XDisplay* display();
    void takeEvents(_XDisplay* d);
    void forget(const _XEvent& event);
    void forgetWindow(unsigned long window);
    bool restacked(unsigned long window, unsigned long above) const;
    void listTopLevelWindows(_XDisplay* d);
    WindowFacts& factsOf(_XDisplay* d, unsigned long window);
    ProcessId processOf(_XDisplay* d, unsigned long window, std::optional<std::string_view> className,
                        std::string_view title);

    _XDisplay* display_ = nullptr;
    std::chrono::steady_clock::time_point lastAttempt_{};
    unsigned long root_ = 0;
    struct {
        unsigned long netWmName = 0, utf8String = 0, netClientList = 0, netWmPid = 0;
    } atoms_;
    bool listed_ = false;                     // clientList_ and rootChildren_ are current
    std::vector<unsigned long> clientList_;   // the window manager's, in its order
    std::vector<unsigned long> rootChildren_; // in stacking order, bottom first
    std::unordered_map<unsigned long, WindowFacts> facts_;
    unsigned long lastWindow_ = 0;  // the window found by the last lookup
    HostPidTranslator hostPids_;
};

}  // namespace torvane
