#include "gamelink/PerCallGameLink.h"

#include "gamelink/ByteConversion.h"

#include <algorithm>
#include <utility>

namespace torvane {

PerCallGameLink::PerCallGameLink(Platform& platform) : platform_(platform) {}

ProcessId PerCallGameLink::GetPid(std::optional<std::string_view> lpClassName,
                                  std::string_view lpWindowName) {
    return platform_.windowProcess(lpClassName, lpWindowName);
}

bool PerCallGameLink::ToKen() { return platform_.enableDebugPrivilege(); }

bool PerCallGameLink::SetData(ProcessId lppid, GameAddress lpDestAddr,
                              std::span<const std::uint8_t> lpSrcAddr, std::size_t dtLen) {
    if (lpSrcAddr.empty()) return false;
    if (lppid == 0) return true;  // nothing to open: nothing is written
    if (auto process = platform_.openProcess(lppid)) {
        if (!process->write(lpDestAddr, lpSrcAddr.first(std::min(dtLen, lpSrcAddr.size()))))
            note(AccessFailure::Write);
    } else {
        note(AccessFailure::Open);
    }  // the handle is closed here, whatever the write did
    return true;
}

void PerCallGameLink::WriteData(ProcessId gpid, std::int32_t Text, GameAddress addr, int dtLen) {
    const auto bytes = toLittleEndian(Text);
    SetData(gpid, addr, bytes, static_cast<std::size_t>(std::clamp(dtLen, 0, 4)));
}

std::int32_t PerCallGameLink::GetData(ProcessId lppid, GameAddress lpADDress, int dtLen) {
    if (lppid == 0 || dtLen < 1) return 0;
    const int width = std::min(dtLen, 4);
    auto process = platform_.openProcess(lppid);
    if (!process) return 0;
    std::uint8_t bytes[4] = {};
    if (!process->read(lpADDress, std::span(bytes, static_cast<std::size_t>(width)))) return 0;
    return fromLittleEndian(bytes, width);
}

bool PerCallGameLink::canOpen(ProcessId pid) { return pid != 0 && platform_.openProcess(pid) != nullptr; }

std::optional<AccessFailure> PerCallGameLink::takeFailure() { return std::exchange(failure_, std::nullopt); }

void PerCallGameLink::note(AccessFailure failure) {
    if (failure_ != AccessFailure::Open) failure_ = failure;
}

}  // namespace torvane
