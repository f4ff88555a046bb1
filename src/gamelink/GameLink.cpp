#include "gamelink/GameLink.h"

#include "gamelink/ByteConversion.h"

namespace torvane {

GameLink::GameLink(Platform& platform) : platform_(platform) {}

bool GameLink::FindGame() {
    const auto now = platform_.now();
    if (handle_ && now - lastFound_ < kLookupReuse && handle_->running()) return true;
    const ProcessId pid = platform_.windowProcess(std::nullopt, kGameTitle);
    if (pid == 0) return false;
    lastFound_ = now;
    if (handle_ && pid == pid_ && handle_->running()) return true;
    handle_.reset();  // the replaced handle is released before the new one is opened
    handle_ = platform_.openProcess(pid);
    pid_ = handle_ ? pid : 0;
    return handle_ != nullptr;
}

std::optional<std::int32_t> GameLink::read(GameAddress address, int width) {
    if (!handle_ || width < 1 || width > 4) return std::nullopt;
    std::uint8_t bytes[4] = {};
    if (!handle_->read(address, std::span(bytes, static_cast<std::size_t>(width)))) return std::nullopt;
    return fromLittleEndian(bytes, width);
}

bool GameLink::readBytes(GameAddress address, std::span<std::uint8_t> out) {
    return handle_ && handle_->read(address, out);
}

bool GameLink::write(GameAddress address, int width, std::int32_t value) {
    if (!handle_ || width < 1 || width > 4) return false;
    const auto bytes = toLittleEndian(value);
    return handle_->write(address, std::span(bytes.data(), static_cast<std::size_t>(width)));
}

}  // namespace torvane
