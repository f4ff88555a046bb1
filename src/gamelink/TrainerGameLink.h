#pragma once

#include "gamelink/Platform.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

namespace torvane {

// The main window's link: its watch finds the game's process id (GetPid on every watch tick),
// and the locks' writes, many times a second, go through one kept handle of that process. The
// handle is opened again when the process id changes and when a write through it fails (a
// game that ended and came back under the same id), so every write reaches the process the
// id names now, as if the process were opened for it. The watch and the locks may use it
// from two threads: each call is whole before another begins.
class TrainerGameLink {
public:
    static constexpr std::string_view kWatchTitle = "State of WAR";

    explicit TrainerGameLink(Platform& platform);
    TrainerGameLink(const TrainerGameLink&) = delete;
    TrainerGameLink& operator=(const TrainerGameLink&) = delete;

    // Process id owning the top-level window with this title (letter case ignored); 0 when
    // there is no such window. An absent class name matches any class. A kept handle of
    // another process is let go.
    ProcessId GetPid(std::optional<std::string_view> className, std::string_view windowTitle);

    // Enables the debug privilege of this process; true when that succeeded.
    bool ToKen();

    // Writes the first width bytes of the buffer at address through the kept handle (opened
    // first when it is not the process's; a write it refuses is tried once more through a
    // handle opened anew). False when the buffer is empty, the process could not be opened or
    // the write was refused; the last two are also kept for takeFailure. With process id 0
    // there is no game: nothing is written and the result is true.
    [[nodiscard]] bool SetData(ProcessId pid, GameAddress address, std::span<const std::uint8_t> bytes,
                               std::size_t width);

    // Writes the low-order width bytes (1 or 4) of value, little-endian, at address; the
    // result as SetData's.
    [[nodiscard]] bool WriteData(ProcessId pid, std::int32_t value, GameAddress address, int width);

    // Reads width (at most 4) bytes into a zeroed 32-bit value; 0 when the open or read failed.
    std::int32_t GetData(ProcessId pid, GameAddress address, int width);
    // Reads out.size() bytes in one go; false when the process could not be opened or not all
    // of them could be read (nothing is kept for takeFailure: no write failed).
    bool GetBytes(ProcessId pid, GameAddress address, std::span<std::uint8_t> out);

    // Opens the process anew (the handle is kept when it opened): whether its memory can be
    // reached at all.
    bool canOpen(ProcessId pid);
    // The worst failure of SetData (an open failing outweighs a write) since the last call,
    // which forgets it: the main window's watch reports its locks' failures from here.
    std::optional<AccessFailure> takeFailure();

private:
    void note(AccessFailure failure);
    // The kept handle of pid, opened when it is another's or fresh is asked for; null when
    // the process could not be opened.
    ProcessMemory* handleFor(ProcessId pid, bool fresh);

    Platform& platform_;
    std::mutex mutex_;  // held by each public call; the private ones run under it
    std::unique_ptr<ProcessMemory> handle_;
    ProcessId handlePid_ = 0;  // the process handle_ was opened for
    std::optional<AccessFailure> failure_;
};

}  // namespace torvane
