#pragma once

#include "gamelink/Platform.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display

namespace torvane {

// Linux: a window's _NET_WM_PID is the number its process knows itself by. In a sandbox with
// its own pid namespace (the Flatpak build of Steam) that is not the number this program sees
// in /proc. These turn the one into the other.

struct ProcessStatusText {
    ProcessId pid;       // as this program's /proc numbers it
    std::string status;  // the text of /proc/<pid>/status
};

// The process that calls itself windowPid, by the last number of the NSpid line of every
// status (a process in this program's own namespace calls itself by its /proc number). When
// several do, the one of this program's user, if it is the only one; otherwise 0, so a
// process that may not be the game is never written to.
ProcessId hostPidFromStatuses(ProcessId windowPid, std::span<const ProcessStatusText> processes,
                              std::uint32_t ownUid);

// The status of every process in /proc.
std::vector<ProcessStatusText> readAllStatuses();

// Translates the pid of a window on the X display, asking the X server first who the window's
// client is (the X-Resource extension reports the peer process of the client's connection, in
// the server's namespace), and taking the client's number when its NSpid agrees with the
// window's; failing that, it looks through every process's NSpid. Every call asks anew; the
// caller keeps the answers (X11WindowLookup: a number for the window's life, since a window
// belongs to one client for life; "none" for a second, since processes come and go).
class HostPidTranslator {
public:
    ProcessId translate(_XDisplay* display, unsigned long window, ProcessId windowPid);

private:
    int xres_ = -1;  // whether the server has X-Resource 1.2: -1 not asked yet
};

}  // namespace torvane
