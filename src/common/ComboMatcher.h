#pragma once

#include "common/KeyCombo.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace torvane {

// Turns the stream of key presses and releases of a whole keyboard into hotkeys: a binding
// fires when its key goes down while exactly its modifiers are held (left or right key
// alike), once per press: a press of a key that is already down (auto-repeat, or a source
// that reports the same state twice) fires nothing, nor does a release. Other keys that are
// not modifiers may be held meanwhile, as a player holds keys of the game.
class ComboMatcher {
public:
    // Binds combo to id; a combination bound twice fires the later id.
    void bind(int id, KeyCombo combo);
    void clearBindings() { bindings_.clear(); }
    bool hasBindings() const { return !bindings_.empty(); }

    // One key event; the id of the binding it fires, if any.
    std::optional<int> feed(const KeyEvent& event);
    // Forgets the keys held, e.g. when the source lost track of the keyboard.
    void releaseAll() { down_.clear(); }

private:
    unsigned heldModifiers() const;

    struct Binding {
        int id;
        KeyCombo combo;
    };
    struct Held {
        std::uint32_t code;
        KeyId key;
        auto operator<=>(const Held&) const = default;
    };
    std::vector<Binding> bindings_;
    std::set<Held> down_;
};

}  // namespace torvane
