/*
 * Reaches the game with a handle that lives for one call only: each read or write opens the
 * process through the platform and lets the handle go on return. WriteData turns its value into
 * bytes and goes through SetData, which records open and write failures until takeFailure collects
 * them. Reads and canOpen leave that record alone.
 */
#include "gamelink/PerCallGameLink.h"

#include "gamelink/ByteConversion.h"

#include <algorithm>
#include <utility>

namespace torvane {

PerCallGameLink::PerCallGameLink(Platform& platform) : platform_(platform) {}

ProcessId PerCallGameLink::GetPid(std::optional<std::string_view> className,
                                  std::string_view windowTitle) {
    return platform_.windowProcess(className, windowTitle);
}

bool PerCallGameLink::ToKen() { return platform_.enableDebugPrivilege(); }

bool PerCallGameLink::SetData(ProcessId pid, GameAddress address,
                              std::span<const std::uint8_t> bytes, std::size_t width) {
    if (bytes.empty()) return false;
    if (pid == 0) return true;  // nothing to open: nothing is written
    auto process = platform_.openProcess(pid);
    if (!process) {
        note(AccessFailure::Open);
        return false;
    }
    // The smaller of the two lengths counts: width 4 with a 1-byte buffer writes 1 byte.
    const bool written = process->write(address, bytes.first(std::min(width, bytes.size())));
    if (!written) note(AccessFailure::Write);
    return written;  // the handle is closed here, whatever the write did
}

bool PerCallGameLink::WriteData(ProcessId pid, std::int32_t value, GameAddress address, int width) {
    const auto bytes = toLittleEndian(value);
    return SetData(pid, address, bytes, static_cast<std::size_t>(std::clamp(width, 0, 4)));
}

std::int32_t PerCallGameLink::GetData(ProcessId pid, GameAddress address, int width) {
    // A result of 0 can thus mean no game, a bad width, a failure or a stored zero.
    if (pid == 0 || width < 1) return 0;
    width = std::min(width, 4);
    auto process = platform_.openProcess(pid);
    if (!process) return 0;
    std::uint8_t bytes[4] = {};
    if (!process->read(address, std::span(bytes, static_cast<std::size_t>(width)))) return 0;
    return fromLittleEndian(bytes, width);
}

bool PerCallGameLink::canOpen(ProcessId pid) { return pid != 0 && platform_.openProcess(pid) != nullptr; }

std::optional<AccessFailure> PerCallGameLink::takeFailure() { return std::exchange(failure_, std::nullopt); }

void PerCallGameLink::note(AccessFailure failure) {
    // Write followed by Open ends as Open; Open followed by Write stays Open.
    if (failure_ != AccessFailure::Open) failure_ = failure;
}

}  // namespace torvane
