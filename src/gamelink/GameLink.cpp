#include "gamelink/GameLink.h"

#include "gamelink/ByteConversion.h"

namespace torvane {

GameLink::GameLink(Platform& platform, LookupReuse reuse) : platform_(platform), reuse_(reuse) {}

bool GameLink::FindGame() {
    const auto now = platform_.now();
    // Within the while the kept handle is trusted without asking the system: a read or write
    // through it that fails asks then whether its process ended.
    if (lastLookup_) {
        const auto since = now - *lastLookup_;
        if (found_ && handle_ && since < reuse_.found) return true;
        if (!found_ && since < reuse_.missed) return false;
    }
    const ProcessId pid = platform_.windowProcess(std::nullopt, kGameTitle);
    lastLookup_ = now;
    found_ = pid != 0;
    if (pid == 0) return false;
    if (handle_ && pid == pid_ && handle_->running()) return true;
    handle_.reset();  // the replaced handle is released before the new one is opened
    handle_ = platform_.openProcess(pid);
    pid_ = handle_ ? pid : 0;
    return handle_ != nullptr;
}

template <class Access>
bool GameLink::throughHandle(Access access) {
    if (!handle_) return false;
    if (access(*handle_)) return true;
    if (handle_->running()) return false;  // refused by a running game
    // The game ended (or ended and came back): the handle goes, and a game found anew gets
    // the access once more.
    handle_.reset();
    pid_ = 0;
    return FindGame() && access(*handle_);
}

std::optional<std::int32_t> GameLink::read(GameAddress address, int width) {
    if (width < 1 || width > 4) return std::nullopt;
    std::uint8_t bytes[4] = {};
    if (!readBytes(address, std::span(bytes, static_cast<std::size_t>(width)))) return std::nullopt;
    return fromLittleEndian(bytes, width);
}

bool GameLink::readBytes(GameAddress address, std::span<std::uint8_t> out) {
    return throughHandle([&](ProcessMemory& process) { return process.read(address, out); });
}

bool GameLink::write(GameAddress address, int width, std::int32_t value) {
    if (width < 1 || width > 4) return false;
    const auto bytes = toLittleEndian(value);
    return throughHandle([&](ProcessMemory& process) {
        return process.write(address, std::span(bytes.data(), static_cast<std::size_t>(width)));
    });
}

}  // namespace torvane
