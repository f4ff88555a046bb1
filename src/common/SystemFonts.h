#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace torvane {

// A font file that may hold Chinese characters, and the family to take from it when the file
// is a collection of several faces.
struct FontFileCandidate {
    std::filesystem::path path;
    std::string_view family;
};

// Where this system keeps fonts with Chinese characters, best first (SystemFontsLinux.cpp:
// the Noto CJK fonts of the distributions' packages; SystemFontsWindows.cpp: Microsoft YaHei
// and SimSun in the Windows fonts folder). The files need not exist.
std::vector<FontFileCandidate> chineseFontCandidates();

}  // namespace torvane
