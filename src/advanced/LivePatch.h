#pragma once

#include "advanced/SiteWrite.h"
#include "advanced/SiteWrites.h"
#include "gamelink/Platform.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace torvane {

class GameLink;

// One place of a code patch: the bytes switched on and the game's own bytes.
struct PatchSite {
    GameAddress address;
    int width;
    std::int32_t on;
    std::int32_t stock;
};

// A switchable patch of the base edition's code: its on-button writes the patched values,
// its restore button the stock values, site by site in a fixed order. The program keeps no
// state: the game holds whatever was written last.
struct LivePatch {
    std::string_view name;
    std::string_view onButton;  // form names and captions of the two buttons (UTF-8)
    std::string_view onCaption;
    std::string_view restoreButton;
    std::string_view restoreCaption;
    std::span<const PatchSite> sites;  // in write order

    // Fast production, turret interval, turret self-destruct, research increment, money
    // increment, meteor: the order of the "其他修改" column from the top, and the order in
    // which "全部还原" restores them.
    static std::span<const LivePatch> all();

    std::vector<SiteWrite> writes(bool on) const;
    // FindGame; when the game is found, every site in order, all or none (writeAllOrNothing).
    [[nodiscard]] WriteOutcome switchOn(GameLink& link) const;
    [[nodiscard]] WriteOutcome restore(GameLink& link) const;
};

}  // namespace torvane
