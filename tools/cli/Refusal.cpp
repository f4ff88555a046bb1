/*
 * Writes error lines for the command line, all with the program's name in front; for a file
 * problem it adds the sizes involved when they are known.
 */
#include "Refusal.h"

#include "Utf8Path.h"

#include <system_error>

namespace torvane::cli {

void reportProblem(std::ostream& err, std::string_view text) { err << "torvane-cli: " << text << '\n'; }

void reportFileProblem(std::ostream& err, std::string_view command, const std::filesystem::path& path,
                       const FileStatus& status, SizeLimits limits, bool writes) {
    err << "torvane-cli: " << utf8FromPath(path) << ": " << fileErrorText(status.error);
    std::error_code ec;
    const std::uintmax_t length = std::filesystem::file_size(path, ec);
    // The length is printed only if file_size succeeded, because on failure it returns the largest
    // possible value.
    if (status.error == FileError::TooSmall && !ec)
        err << " (" << length << " bytes; " << command << " needs at least " << limits.minimum << ")";
    if (status.error == FileError::TooLarge && !ec)
        err << " (" << length << " bytes; " << command << " takes at most " << limits.maximum << ")";
    // These are errors met while loading, before a command has written anything. Other errors end
    // the line without that statement.
    const bool loadProblem = status.error == FileError::Unreadable || status.error == FileError::TooSmall ||
                             status.error == FileError::TooLarge;
    err << (writes && loadProblem ? "; nothing was written\n" : "\n");
}

}  // namespace torvane::cli
