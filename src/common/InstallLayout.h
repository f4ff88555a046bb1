#pragma once

#include <string>
#include <vector>

namespace torvane {

// Where the program's own files lie, seen from the folder of the running program. A build
// folder and the Windows archive keep them beside the program; an installed program (in the
// prefix's bin folder) finds its skins in the prefix's data folder (share/torvane) and the
// access helper in its helper folder (libexec/torvane). The same program thus works from the
// build folder, from any install prefix and from the package. Each list is in the order the
// places are tried; the caller takes the first that holds the file.
struct InstallLayout {
    // Folders that may hold the default skin file and the skin folder "skin".
    static std::vector<std::string> skinFolders(const std::string& programFolder);
    // Paths the access helper torvane-access may have.
    static std::vector<std::string> helperPaths(const std::string& programFolder);
};

}  // namespace torvane
