#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torvane {

using ProcessId = std::uint32_t;
using GameAddress = std::uint32_t;

// An open process: reads and writes bytes at addresses of its memory. Destroying it
// releases the handle (closes the file or the process handle).
class ProcessMemory {
public:
    virtual ~ProcessMemory() = default;
    // Reads exactly out.size() bytes; false when not all of them could be read.
    virtual bool read(GameAddress address, std::span<std::uint8_t> out) = 0;
    // Writes all bytes, also into read-only code pages; false when that failed.
    [[nodiscard]] virtual bool write(GameAddress address, std::span<const std::uint8_t> bytes) = 0;
    // Whether the process behind this handle still runs. A handle whose process has exited
    // reaches nothing, even when a new process got the same id. A backend that cannot tell
    // says no, and its users open the process anew.
    virtual bool running() { return false; }
};

// What went wrong reaching the game: its memory could not be opened, or a write was refused.
enum class AccessFailure { Open, Write };

// The operating system services the game link needs. One implementation per OS,
// chosen at build time (LinuxPlatform, WindowsPlatform); tests hand in their own.
class Platform {
public:
    virtual ~Platform() = default;
    // Process id owning a top-level window with this title (letter case ignored) and,
    // when className is given, this window class; 0 when there is none.
    virtual ProcessId windowProcess(std::optional<std::string_view> className,
                                    std::string_view title) = 0;
    // Opens the process to read and write its memory and to see whether it still runs; null
    // when that failed.
    virtual std::unique_ptr<ProcessMemory> openProcess(ProcessId pid) = 0;
    // Enables the right to write other processes' memory where the OS has such a switch;
    // reports whether this process has it.
    virtual bool enableDebugPrivilege() = 0;
    // Why the game's memory could not be opened or written, for the user: the causes found
    // and the fixes that apply (UTF-8, a few lines). Empty where the OS names no cause.
    virtual std::string accessProblem(ProcessId /*pid*/, AccessFailure /*failure*/) { return {}; }
    // The clock that the game link times its short-lived answers by.
    virtual std::chrono::steady_clock::time_point now() { return std::chrono::steady_clock::now(); }
};

// The implementation for the OS this program was built for.
std::unique_ptr<Platform> makeSystemPlatform();

}  // namespace torvane
