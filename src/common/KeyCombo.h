#pragma once

#include <cstdint>

namespace torvane {

// A key as the hotkeys know it. The numbers are those of the window kit's key codes
// (letters and digits are their upper-case ASCII codes, F1 is 0x01000030 ...), so a
// combination typed into a key-sequence box needs no translation; the key sources translate
// their platform's key codes into them.
using KeyId = std::uint32_t;

namespace keys {
inline constexpr KeyId kEscape = 0x01000000;
inline constexpr KeyId kTab = 0x01000001;
inline constexpr KeyId kBackspace = 0x01000003;
inline constexpr KeyId kReturn = 0x01000004;
inline constexpr KeyId kEnter = 0x01000005;
inline constexpr KeyId kInsert = 0x01000006;
inline constexpr KeyId kDelete = 0x01000007;
inline constexpr KeyId kPause = 0x01000008;
inline constexpr KeyId kHome = 0x01000010;
inline constexpr KeyId kEnd = 0x01000011;
inline constexpr KeyId kLeft = 0x01000012;
inline constexpr KeyId kUp = 0x01000013;
inline constexpr KeyId kRight = 0x01000014;
inline constexpr KeyId kDown = 0x01000015;
inline constexpr KeyId kPageUp = 0x01000016;
inline constexpr KeyId kPageDown = 0x01000017;
inline constexpr KeyId kShift = 0x01000020;
inline constexpr KeyId kControl = 0x01000021;
inline constexpr KeyId kMeta = 0x01000022;
inline constexpr KeyId kAlt = 0x01000023;
inline constexpr KeyId kF1 = 0x01000030;  // F1 ... F24 follow on
inline constexpr KeyId kSpace = 0x20;
}  // namespace keys

// The modifiers of a combination, as bits.
enum Modifier : unsigned { kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4, kMeta = 8 };

// The modifier a key is (either of its left and right keys), or kNoModifier.
constexpr unsigned modifierOf(KeyId key) {
    switch (key) {
    case keys::kControl: return kCtrl;
    case keys::kShift: return kShift;
    case keys::kAlt: return kAlt;
    case keys::kMeta: return kMeta;
    default: return kNoModifier;
    }
}

// A hotkey: one key that is not a modifier, with exactly these modifiers held.
struct KeyCombo {
    KeyId key = 0;
    unsigned modifiers = kNoModifier;
    friend bool operator==(const KeyCombo&, const KeyCombo&) = default;
};

// One change of one physical key. `code` tells the physical keys apart (left and right
// Ctrl are two), `key` is what it stands for.
struct KeyEvent {
    std::uint32_t code = 0;
    KeyId key = 0;
    bool pressed = false;
};

}  // namespace torvane
