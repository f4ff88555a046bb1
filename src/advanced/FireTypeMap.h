#pragma once

#include "advanced/CodeSite.h"
#include "common/TranslatableText.h"
#include "gamelink/GameEdition.h"

#include <span>

namespace torvane {

// The fire types (which projectile or effect a weapon produces, codes 1-35) that the fire-type
// editor reads and writes: six air-support attacks in both editions, and in the base edition
// the 23 unit and turret weapons of its frame, among three locked boxes.
class FireTypeMap {
public:
    // An air-support site of the WarManiac edition lies this far below the base one.
    static constexpr GameAddress WarManiacShift = 0x28A0;

    // Text1-Text6, in the order the editor visits them.
    static std::span<const CodeSite> airSupport(GameEdition edition);
    // Text41-Text66 of the frame "开火类型修改" (base edition only), the locked boxes
    // Text54, Text58 and Text66 among them without an address.
    static std::span<const CodeSite> frame();
    // The text a locked box shows from the start.
    static constexpr std::string_view LockedText = TORVANE_TEXT("Core", "暂无法修改");
};

}  // namespace torvane
