#pragma once

#include "gamelink/MemoryMap.h"

#include <array>
#include <cstdint>
#include <span>

namespace torvane {

// One value box of a lock feature. Places are twips; the box shares its feature's row.
struct ValueBoxRow {
    const char* name = nullptr;  // "Text1"; null where the feature has no such box
    const char* text = "";       // default text
    int maxLength = 0;
    int left = 0;
    bool hidden = false;
    // Box sync: the text the box gets while its check box is ticked and while it is not;
    // null for boxes that are not kept in step.
    const char* syncTicked = nullptr;
    const char* syncUnticked = nullptr;
    // A unit label after the box ("分", "秒"), 180 x 180 twips at unitLeft; null for none.
    const char* unit = nullptr;
    int unitLeft = 0;
};

enum class LockValue { FirstBox, SecondBox, Constant };

// One game variable a feature writes on each tick (each address of a group, ascending).
struct LockWrite {
    GameVariable variable = GameVariable::BlueMoney;
    LockValue from = LockValue::FirstBox;
    std::int32_t constant = 0;
};

// One of the main window's lock features: its controls, its timer and what it writes.
struct LockFeatureRow {
    const char* check;    // "Check1"
    const char* caption;  // "蓝方金钱"
    int left;             // twips
    int top;
    int width;
    std::array<ValueBoxRow, 2> boxes;
    const char* timer;    // "Timer2"
    std::array<LockWrite, 2> writes;
    int writeCount;
    // Writes the first box's value to every fire-interval site with its own width instead.
    bool fireIntervalSites = false;
    // While unticked the tick leaves the boxes alone (else it enables them).
    bool idleKeepsBoxes = false;
    // The game watch starts this timer but never stops it.
    bool runsWithoutGame = false;
};

// The 25 lock features in the order of their check boxes.
std::span<const LockFeatureRow> lockFeatureTable();

}  // namespace torvane
