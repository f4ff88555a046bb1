/*
 * Turns the process number a window states into the one this program's /proc uses. translate asks
 * the X server for the client's pid first and, once it gets one, decides from that and the
 * client's status alone. Without one it reads the statuses in /proc and passes them to
 * hostPidFromStatuses, which works on text only and answers 0 when no single process stands out.
 */
#include "gamelink/HostPid.h"

#include "gamelink/ProcStatus.h"

#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace torvane {
namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pid the X server records for the client that made the window; 0 when it has none.
ProcessId clientPid(Display* d, Window window) {
    XResClientIdSpec wanted{window, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* values = nullptr;
    ProcessId pid = 0;
    if (XResQueryClientIds(d, 1, &wanted, &count, &values) == Success) {
        for (long i = 0; i < count && pid == 0; ++i)
            if (XResGetClientIdType(&values[i]) == XRES_CLIENT_ID_PID) {
                const pid_t p = XResGetClientPid(&values[i]);
                if (p > 0) pid = static_cast<ProcessId>(p);
            }
        XResClientIdsDestroy(count, values);
    }
    return pid;
}

}  // namespace

ProcessId hostPidFromStatuses(ProcessId windowPid, std::span<const ProcessStatusText> processes,
                              std::uint32_t ownUid) {
    std::vector<std::pair<ProcessId, std::uint32_t>> matches;  // pid, real uid
    for (const ProcessStatusText& p : processes) {
        const auto status = parseProcStatus(p.status);
        // A status that does not parse or shows no memory is no candidate, so it cannot make a
        // match ambiguous.
        if (!status || !status->hasMemory) continue;
        // For windowPid 42, process 9001 matches when its innermost pid is 42; a status without an
        // innermost pid is compared by its /proc number instead.
        if (status->innermostPid().value_or(p.pid) == windowPid) matches.emplace_back(p.pid, status->uids[0]);
    }
    if (matches.size() == 1) return matches.front().first;
    // With two matches, 9001 of uid 1000 and 9100 of uid 1001, ownUid 1000 yields 9001; were both
    // of uid 1000, the count of 2 would yield 0.
    ProcessId ours = 0;
    int oursCount = 0;
    for (const auto& [pid, uid] : matches)
        if (uid == ownUid) {
            ours = pid;
            ++oursCount;
        }
    return oursCount == 1 ? ours : 0;
}

std::vector<ProcessStatusText> readAllStatuses() {
    std::vector<ProcessStatusText> out;
    DIR* proc = ::opendir("/proc");
    if (!proc) return out;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
        // Names such as "self" convert to 0, and names with other characters after the digits stop
        // short of the end.
        if (pid == 0 || *end != '\0') continue;
        std::string status = readText(std::string("/proc/") + entry->d_name + "/status");
        // A process can end between the listing and this read; its text is then empty and it is
        // left out.
        if (!status.empty()) out.push_back({static_cast<ProcessId>(pid), std::move(status)});
    }
    ::closedir(proc);
    return out;
}

ProcessId HostPidTranslator::translate(Display* d, unsigned long window, ProcessId windowPid) {
    if (xres_ < 0) {
        int event = 0, error = 0, major = 0, minor = 0;
        xres_ = XResQueryExtension(d, &event, &error) && XResQueryVersion(d, &major, &minor) &&
                (major > 1 || (major == 1 && minor >= 2));
    }
    if (xres_ > 0) {
        if (const ProcessId client = clientPid(d, window)) {
            if (client == windowPid) return windowPid;
            const auto status = parseProcStatus(readText("/proc/" + std::to_string(client) + "/status"));
            if (status && status->innermostPid() == windowPid) return client;
            return windowPid;  // a client that does not explain the difference: the window's word
        }
    }
    const auto statuses = readAllStatuses();
    return hostPidFromStatuses(windowPid, statuses, static_cast<std::uint32_t>(::getuid()));
}

}  // namespace torvane
