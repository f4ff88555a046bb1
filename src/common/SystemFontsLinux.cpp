#include "common/SystemFonts.h"

namespace torvane {

std::vector<FontFileCandidate> chineseFontCandidates() {
    // Debian and Ubuntu (fonts-noto-cjk, which the package depends on), Arch, Fedora; then
    // the older WenQuanYi and Droid fallback fonts.
    return {
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
        {"/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
        {"/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei"},
        {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "Droid Sans Fallback"},
    };
}

}  // namespace torvane
