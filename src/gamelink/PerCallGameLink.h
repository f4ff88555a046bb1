#pragma once

#include "gamelink/Platform.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace torvane {

// The main window's link: it keeps only the game's process id (found by GetPid on every
// watch tick) and opens the process anew for every single write or read.
class PerCallGameLink {
public:
    static constexpr std::string_view kWatchTitle = "State of WAR";

    explicit PerCallGameLink(Platform& platform);

    // Process id owning the top-level window with this title (letter case ignored); 0 when
    // there is no such window. An absent class name matches any class.
    ProcessId GetPid(std::optional<std::string_view> className, std::string_view windowTitle);

    // Enables the debug privilege of this process; true when that succeeded.
    bool ToKen();

    // Opens the process, writes the first width bytes of the buffer at address and closes
    // it. False when the buffer is empty, the process could not be opened or the write was
    // refused; the last two are also kept for takeFailure. With process id 0 there is no game:
    // nothing is written and the result is true.
    [[nodiscard]] bool SetData(ProcessId pid, GameAddress address, std::span<const std::uint8_t> bytes,
                               std::size_t width);

    // Writes the low-order width bytes (1 or 4) of value, little-endian, at address; the
    // result as SetData's.
    [[nodiscard]] bool WriteData(ProcessId pid, std::int32_t value, GameAddress address, int width);

    // Reads width (at most 4) bytes into a zeroed 32-bit value; 0 when the open or read failed.
    std::int32_t GetData(ProcessId pid, GameAddress address, int width);

    // Opens the process and closes it again: whether its memory can be reached at all.
    bool canOpen(ProcessId pid);
    // The worst failure of SetData (an open failing outweighs a write) since the last call,
    // which forgets it: the main window's watch reports its locks' failures from here.
    std::optional<AccessFailure> takeFailure();

private:
    void note(AccessFailure failure);
    Platform& platform_;
    std::optional<AccessFailure> failure_;
};

}  // namespace torvane
