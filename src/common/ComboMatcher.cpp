#include "common/ComboMatcher.h"

#include <algorithm>

namespace torvane {

void ComboMatcher::bind(int id, KeyCombo combo) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.id == id || b.combo == combo; });
    bindings_.push_back({id, combo});
}

unsigned ComboMatcher::heldModifiers() const {
    unsigned held = kNoModifier;
    for (const Held& h : down_) held |= modifierOf(h.key);
    return held;
}

std::optional<int> ComboMatcher::feed(const KeyEvent& event) {
    // A code is held under one key at a time; a layout change between press and release
    // must not leave a key held for ever.
    const auto same = std::find_if(down_.begin(), down_.end(), [&](const Held& h) { return h.code == event.code; });
    if (!event.pressed) {
        if (same != down_.end()) down_.erase(same);
        return std::nullopt;
    }
    if (same != down_.end()) return std::nullopt;  // auto-repeat
    down_.insert({event.code, event.key});
    if (modifierOf(event.key) != kNoModifier) return std::nullopt;
    const KeyCombo pressed{event.key, heldModifiers()};
    const auto hit = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.combo == pressed; });
    if (hit == bindings_.end()) return std::nullopt;
    return hit->id;
}

}  // namespace torvane
