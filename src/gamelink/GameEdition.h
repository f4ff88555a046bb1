#pragma once

namespace torvane {

// The edition of the game executable the user says is running. It cannot be detected:
// each window takes it from the user (option buttons, one button per edition, or the
// editor's own binding).
enum class GameEdition {
    Base,       // 原版, shown as 蓝警1
    WarManiac,  // 战争狂人, shown as 蓝警2
};

}  // namespace torvane
