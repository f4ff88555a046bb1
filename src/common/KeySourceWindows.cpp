#include "common/KeySource.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <utility>

namespace torvane {
namespace {

// The virtual key of a key; 0 for keys no hotkey uses.
int virtualKeyOf(KeyId key) {
    if (key >= keys::kF1 && key < keys::kF1 + 24) return VK_F1 + static_cast<int>(key - keys::kF1);
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<int>(key);
    static constexpr std::array<std::pair<KeyId, int>, 20> kNamed{{
        {keys::kEscape, VK_ESCAPE}, {keys::kTab, VK_TAB},       {keys::kBackspace, VK_BACK}, {keys::kReturn, VK_RETURN},
        {keys::kEnter, VK_RETURN},  {keys::kInsert, VK_INSERT}, {keys::kDelete, VK_DELETE},  {keys::kPause, VK_PAUSE},
        {keys::kHome, VK_HOME},     {keys::kEnd, VK_END},       {keys::kLeft, VK_LEFT},      {keys::kUp, VK_UP},
        {keys::kRight, VK_RIGHT},   {keys::kDown, VK_DOWN},     {keys::kPageUp, VK_PRIOR},   {keys::kPageDown, VK_NEXT},
        {keys::kSpace, VK_SPACE},   {',', VK_OEM_COMMA},        {'.', VK_OEM_PERIOD},        {'-', VK_OEM_MINUS},
    }};
    for (const auto& [named, vk] : kNamed)
        if (named == key) return vk;
    return 0;
}

// Polls the asynchronous key state of the keys that matter. A hotkey registered with the
// system would take its key away from the game, and a low-level hook is dropped without a
// word when it answers slowly; the key state is there whoever has the keyboard.
class WindowsKeySource final : public KeySource {
public:
    WindowsKeySource() { watch({}); }

    bool works() const override { return true; }
    int readableFd() const override { return -1; }

    void watch(const std::vector<KeyId>& keys) override {
        watched_ = {{VK_LCONTROL, keys::kControl, false}, {VK_RCONTROL, keys::kControl, false},
                    {VK_LSHIFT, keys::kShift, false},     {VK_RSHIFT, keys::kShift, false},
                    {VK_LMENU, keys::kAlt, false},        {VK_RMENU, keys::kAlt, false},
                    {VK_LWIN, keys::kMeta, false},        {VK_RWIN, keys::kMeta, false}};
        for (KeyId key : keys) {
            const int vk = virtualKeyOf(key);
            const bool known = std::any_of(watched_.begin(), watched_.end(), [vk](const Key& k) { return k.vk == vk; });
            if (vk != 0 && !known) watched_.push_back({vk, key, false});
        }
        // The keys held now count as held: their press happened before anyone watched.
        for (Key& k : watched_) k.down = (GetAsyncKeyState(k.vk) & 0x8000) != 0;
    }

    void poll(std::vector<KeyEvent>& events) override {
        for (Key& k : watched_) {
            const bool down = (GetAsyncKeyState(k.vk) & 0x8000) != 0;
            if (down == k.down) continue;
            k.down = down;
            events.push_back({static_cast<std::uint32_t>(k.vk), k.key, down});
        }
    }

private:
    struct Key {
        int vk;
        KeyId key;
        bool down;
    };
    std::vector<Key> watched_;
};

}  // namespace

std::unique_ptr<KeySource> makeSystemKeySource() { return std::make_unique<WindowsKeySource>(); }

}  // namespace torvane
