#pragma once

namespace torvane {

class HotkeyService;

// Declares every control a hotkey can stand for, in the editor's order, with its combination
// in the ready-made set: the main window's 25 locks, its two edition buttons and "all locks
// off"; in "进阶2" the thirteen code-patch buttons and the air-support key lock.
void declareHotkeyTargets(HotkeyService& hotkeys);

}  // namespace torvane
