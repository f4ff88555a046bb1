/*
 * Finds a game's process by its window and reads and writes its memory through one kept handle.
 * WriteData and GetData convert between integers and bytes and pass them to SetData and GetBytes,
 * which take the lock, get the handle from handleFor and retry through a new one when the kept one
 * fails. Failed writes leave a note that takeFailure hands out once.
 */
#include "gamelink/TrainerGameLink.h"

#include "gamelink/ByteConversion.h"

#include <algorithm>
#include <utility>

namespace torvane {

TrainerGameLink::TrainerGameLink(Platform& platform) : platform_(platform) {}

ProcessId TrainerGameLink::GetPid(std::optional<std::string_view> className,
                                  std::string_view windowTitle) {
    const std::lock_guard lock(mutex_);
    const ProcessId pid = platform_.windowProcess(className, windowTitle);
    // Also lets the handle go when the window has vanished, since pid is then 0.
    if (pid != handlePid_) handle_.reset();
    return pid;
}

bool TrainerGameLink::ToKen() { return platform_.enableDebugPrivilege(); }

bool TrainerGameLink::SetData(ProcessId pid, GameAddress address,
                              std::span<const std::uint8_t> bytes, std::size_t width) {
    if (bytes.empty()) return false;
    if (pid == 0) return true;  // nothing to open: nothing is written
    const std::lock_guard lock(mutex_);
    const auto written = bytes.first(std::min(width, bytes.size()));
    // Without a kept handle for pid the first attempt is skipped, so a newly opened process gets a
    // single write.
    const bool kept = handle_ && handlePid_ == pid;
    if (kept && handle_->write(address, written)) return true;
    // A new process, or a kept handle that no longer reaches it: the process is opened as if
    // for this write alone, and what that write does is the answer.
    ProcessMemory* process = handleFor(pid, true);
    if (!process) {
        note(AccessFailure::Open);
        return false;
    }
    if (process->write(address, written)) return true;
    note(AccessFailure::Write);
    return false;
}

bool TrainerGameLink::WriteData(ProcessId pid, std::int32_t value, GameAddress address, int width) {
    const auto bytes = toLittleEndian(value);
    // The clamp keeps a negative width from becoming a huge size_t. Value 300 (0x12C) with width 1
    // writes 0x2C, which is 44.
    return SetData(pid, address, bytes, static_cast<std::size_t>(std::clamp(width, 0, 4)));
}

std::int32_t TrainerGameLink::GetData(ProcessId pid, GameAddress address, int width) {
    if (width < 1) return 0;
    width = std::min(width, 4);
    std::uint8_t bytes[4] = {};
    // No lock here: GetBytes takes mutex_, which is not recursive. A 0 result can also be the
    // stored value; GetBytes tells the two apart.
    if (!GetBytes(pid, address, std::span(bytes, static_cast<std::size_t>(width)))) return 0;
    return fromLittleEndian(bytes, width);
}

bool TrainerGameLink::GetBytes(ProcessId pid, GameAddress address, std::span<std::uint8_t> out) {
    if (pid == 0 || out.empty()) return false;
    const std::lock_guard lock(mutex_);
    ProcessMemory* process = handleFor(pid, false);
    if (process && process->read(address, out)) return true;
    process = handleFor(pid, true);
    return process && process->read(address, out);
}

bool TrainerGameLink::canOpen(ProcessId pid) {
    const std::lock_guard lock(mutex_);
    return pid != 0 && handleFor(pid, true) != nullptr;
}

ProcessMemory* TrainerGameLink::handleFor(ProcessId pid, bool fresh) {
    if (fresh || !handle_ || handlePid_ != pid) {
        handle_.reset();  // the old handle goes before the new one opens
        handle_ = platform_.openProcess(pid);
        // After a failed open the id is 0 and handle_ is null, so the next call tries to open
        // again.
        handlePid_ = handle_ ? pid : 0;
    }
    return handle_.get();
}

std::optional<AccessFailure> TrainerGameLink::takeFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void TrainerGameLink::note(AccessFailure failure) {
    // Open stays until taken: a later Write does not replace it, while Open replaces Write.
    if (failure_ != AccessFailure::Open) failure_ = failure;
}

}  // namespace torvane
