#include "common/SystemFonts.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace torvane {
namespace {

std::filesystem::path windowsFolder() {
    wchar_t buffer[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return L"C:\\Windows";
    return std::wstring(buffer, length);
}

}  // namespace

std::vector<FontFileCandidate> chineseFontCandidates() {
    // The fonts every Chinese Windows has, then the same fonts installed for one user only,
    // then Noto Sans CJK where a user has installed it.
    std::vector<std::filesystem::path> folders{windowsFolder() / L"Fonts"};
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local != nullptr && *local != L'\0')
        folders.push_back(std::filesystem::path(local) / L"Microsoft" / L"Windows" / L"Fonts");
    const FontFileCandidate files[] = {
        {L"msyh.ttc", "Microsoft YaHei"},
        {L"simsun.ttc", "SimSun"},
        {L"simhei.ttf", "SimHei"},
        {L"NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
    };
    std::vector<FontFileCandidate> candidates;
    for (const FontFileCandidate& file : files)
        for (const std::filesystem::path& folder : folders) candidates.push_back({folder / file.path, file.family});
    return candidates;
}

}  // namespace torvane
