#include "common/InstallLayout.h"

// The paths from the install prefix's bin folder to the data and helper folders, as the
// build's install rules place them (GNUInstallDirs).
#ifndef TORVANE_SKINS_FROM_BIN
#error "TORVANE_SKINS_FROM_BIN is set by the build"
#endif
#ifndef TORVANE_HELPER_FROM_BIN
#error "TORVANE_HELPER_FROM_BIN is set by the build"
#endif

namespace torvane {

std::vector<std::string> InstallLayout::skinFolders(const std::string& programFolder) {
    return {programFolder, programFolder + "/" TORVANE_SKINS_FROM_BIN};
}

std::vector<std::string> InstallLayout::helperPaths(const std::string& programFolder) {
    return {programFolder + "/torvane-access", programFolder + "/" TORVANE_HELPER_FROM_BIN "/torvane-access"};
}

}  // namespace torvane
