#pragma once

#include "gamelink/Platform.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace torvane {

// The kept-handle link of a live window (locator, advanced editors). Every action first
// calls FindGame, which opens the game process and keeps the handle; the action's reads and
// writes go through that handle. The handle is released when a later FindGame replaces it
// and when the link goes away.
//
// Some windows call FindGame a hundred times a second, so it keeps the open handle while the
// window still belongs to the same process and that process still runs: a handle opened
// again would reach the very same memory. A game that quit and came back (even under the
// same process id) is opened anew. For the same reason a window lookup that found the game
// is trusted for kLookupReuse, without asking the system anything: a read or write through
// the handle that fails then asks whether the game's process ended, and if it did, the
// handle goes and the game is looked for at once (the access is tried once more on a game
// found anew). So after a failed access, hasHandle() tells a game that went away from one
// that refused.
//
// A link whose work reaches the game every few milliseconds (the locator's continuous reads,
// the key lock) learns that the game ended from its next access anyway: it trusts a lookup
// that found the game for a second, and one that found none for kLookupReuse, so that it asks
// the window system a few times a second at most, game or no game.
class GameLink {
public:
    static constexpr std::string_view kGameTitle = "State of War";
    static constexpr std::chrono::milliseconds kLookupReuse{100};

    // How long a window lookup's answer is trusted, when it found the game and when not.
    struct LookupReuse {
        std::chrono::milliseconds found;
        std::chrono::milliseconds missed;
    };
    static constexpr LookupReuse kOccasionalUse{kLookupReuse, std::chrono::milliseconds{0}};
    static constexpr LookupReuse kContinuousUse{std::chrono::milliseconds{1000}, kLookupReuse};

    explicit GameLink(Platform& platform, LookupReuse reuse = kOccasionalUse);
    GameLink(const GameLink&) = delete;
    GameLink& operator=(const GameLink&) = delete;

    // False at once when no game window exists (the kept handle stays as it was); otherwise
    // the handle of the window's process is kept (reused when it is still the same running
    // process, opened anew in place of the old one otherwise) and the result says whether
    // it is valid. Within kLookupReuse of a lookup that found the game, a handle whose
    // process still runs answers without a new lookup (and within its while of one that found
    // none, the answer is false again).
    bool FindGame();

    // Reads 1 or 2 bytes into a zeroed integer; nothing when there is no handle or the read
    // failed.
    std::optional<std::int32_t> read(GameAddress address, int width);
    // Reads out.size() bytes in one go; false when there is no handle or not all of them
    // could be read.
    bool readBytes(GameAddress address, std::span<std::uint8_t> out);
    // Writes the low-order 1 or 2 bytes (or 4) of value; false when there is no handle or
    // the write was refused.
    [[nodiscard]] bool write(GameAddress address, int width, std::int32_t value);

    // False once no game is there: never found, or found gone by a failed read or write.
    bool hasHandle() const { return handle_ != nullptr; }
    // Why the game last found could not be reached, as the platform tells it (UTF-8); empty
    // where it names no cause.
    std::string accessProblem(AccessFailure failure) { return platform_.accessProblem(pid_, failure); }

private:
    // The access through the kept handle, tried once more on a game found anew when it failed
    // because the game's process ended.
    template <class Access>
    bool throughHandle(Access access);

    Platform& platform_;
    std::unique_ptr<ProcessMemory> handle_;
    ProcessId pid_ = 0;                  // the process handle_ was opened for
    LookupReuse reuse_;
    std::optional<std::chrono::steady_clock::time_point> lastLookup_;  // when the window was last looked for
    bool found_ = false;  // and whether that lookup found the game
};

}  // namespace torvane
