#pragma once

#include "common/KeyCombo.h"

#include <memory>
#include <vector>

namespace torvane {

// The whole keyboard of the desktop, whichever program has it: the hotkeys' one source of
// key events per OS. The keys arrive while the game is in front and holds the keyboard,
// and the source takes none of them away from it.
class KeySource {
public:
    virtual ~KeySource() = default;

    // Whether the keyboard can be watched at all (no display, a server without what it takes).
    virtual bool works() const = 0;
    // A file descriptor that becomes readable when events wait, for the owner to watch;
    // -1 for a source that must be polled, every kPollMs or so.
    virtual int readableFd() const = 0;
    // The keys that matter (besides the modifiers, which always do). A polling source looks
    // at these alone; a source that is told of every key may pass the rest on all the same.
    virtual void watch(const std::vector<KeyId>& keys) = 0;
    // Appends the key events that happened since the last call, oldest first.
    virtual void poll(std::vector<KeyEvent>& events) = 0;

    static constexpr int kPollMs = 25;
};

// The source of this OS: X11 raw key events on Linux, the asynchronous key state on Windows.
std::unique_ptr<KeySource> makeSystemKeySource();

}  // namespace torvane
