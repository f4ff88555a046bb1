#pragma once

#include "common/SizeLimits.h"

namespace torvane {

// The file lengths each map tool accepts.
namespace MapFileLimits {
inline constexpr SizeLimits BuildingUnitEditor{380};     // MapRecordEditor, map-rebuild, map-info
inline constexpr SizeLimits MapSettingsEditor{533};      // MapSettingsEditor, map-set
inline constexpr SizeLimits SideSwap{457, 5'000'001};    // SideSwapWindow, map-swap
}  // namespace MapFileLimits

}  // namespace torvane
