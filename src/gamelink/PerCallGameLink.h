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
    ProcessId GetPid(std::optional<std::string_view> lpClassName, std::string_view lpWindowName);

    // Enables the debug privilege of this process; true when that succeeded.
    bool ToKen();

    // Opens the process, writes the first dtLen bytes of lpSrcAddr at lpDestAddr and closes
    // it. The open and the write are not examined (with process id 0 nothing is written and
    // the result is still true); false only when the buffer is empty.
    bool SetData(ProcessId lppid, GameAddress lpDestAddr, std::span<const std::uint8_t> lpSrcAddr,
                 std::size_t dtLen);

    // Writes the low-order dtLen bytes (1 or 4) of Text, little-endian, at addr.
    void WriteData(ProcessId gpid, std::int32_t Text, GameAddress addr, int dtLen);

    // Reads dtLen (at most 4) bytes into a zeroed 32-bit value; 0 when the open or read failed.
    std::int32_t GetData(ProcessId lppid, GameAddress lpADDress, int dtLen);

    // Opens the process and closes it again: whether its memory can be reached at all.
    bool canOpen(ProcessId pid);
    // The worst failure of SetData (an open failing outweighs a write) since the last call,
    // which forgets it. Callers of SetData need not look; the main window's watch does.
    std::optional<AccessFailure> takeFailure();

private:
    void note(AccessFailure failure);
    Platform& platform_;
    std::optional<AccessFailure> failure_;
};

}  // namespace torvane
