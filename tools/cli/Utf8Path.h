#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torvane::cli {

// The command line works in UTF-8 on every system; paths are converted at the edge.
inline std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

}  // namespace torvane::cli
