#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace torvane {

// One field of the game's settings file "State of War.cfg": offset, width (1 or 2 bytes,
// little-endian), whether it is an on/off switch, and the key the command line uses.
struct CfgField {
    std::string_view key;
    std::size_t offset;
    std::size_t width;
    bool isSwitch;

    constexpr std::size_t end() const { return offset + width; }
};

namespace CfgFields {
inline constexpr CfgField Shadow{"shadow", 4, 1, false};            // 阴影0-5
inline constexpr CfgField Mouse{"mouse", 8, 1, false};              // 鼠标1-10
inline constexpr CfgField Hotkey{"hotkey", 12, 1, false};           // 热键1-10
inline constexpr CfgField Width{"width", 16, 2, false};             // 分辨率
inline constexpr CfgField Height{"height", 20, 2, false};
inline constexpr CfgField Minimap{"minimap", 24, 1, true};          // 缩略地图
inline constexpr CfgField ScreenShake{"screen-shake", 25, 1, true}; // 画面抖动
inline constexpr CfgField HardwareCursor{"hardware-cursor", 26, 1, true};
inline constexpr CfgField VBlank{"vblank", 27, 1, true};
inline constexpr CfgField Opaque28{"opaque-28", 28, 1, false};      // not shown; carried unchanged
inline constexpr CfgField MusicVolume{"music-volume", 32, 1, false};
inline constexpr CfgField SoundVolume{"sound-volume", 36, 1, false};
inline constexpr CfgField FxVolume{"fx-volume", 40, 1, false};
inline constexpr CfgField Fx{"fx", 44, 1, true};                    // FX开关
inline constexpr CfgField Sound{"sound", 48, 1, true};              // 音效开关
inline constexpr CfgField Music{"music", 52, 1, true};              // 音乐开关

// The fields the editor shows, in the order of the file (byte 28 is not among them).
inline constexpr std::array<CfgField, 15> Editable{
    Shadow, Mouse, Hotkey, Width, Height, Minimap, ScreenShake, HardwareCursor, VBlank,
    MusicVolume, SoundVolume, FxVolume, Fx, Sound, Music};
}  // namespace CfgFields

}  // namespace torvane
