/*
 * Fills in the error values that commands throw, so that exit code, file and wording stay the same
 * across commands. Two builders take a finished message; the third works one out from a file
 * status, and looks at the path again to say more than the status does.
 */
#include "CliError.h"

#include "Utf8Path.h"

#include <system_error>

namespace torvane::cli {
namespace {

// What is wrong with a path that could not be read: missing, a folder, or something else.
std::string unreadableText(const std::filesystem::path& path) {
    // The error_code overload keeps a failing status query from throwing while an error is already
    // being described.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "no such file";
    if (std::filesystem::is_directory(status)) return "this is a folder, not a file";
    return std::string(fileErrorText(FileError::Unreadable)) + " (no permission?)";
}

}  // namespace

CliError usageError(std::string message) {
    CliError e;
    e.exit = ExitUsage;
    e.message = std::move(message);
    // This flag sets a bad command line apart from a refused file.
    e.showUsage = true;
    return e;
}

CliError refusal(std::string message, std::string file) {
    CliError e;
    e.exit = ExitRefused;
    e.message = std::move(message);
    e.file = std::move(file);
    return e;
}

CliError fileError(std::string_view command, const std::filesystem::path& path, const FileStatus& status,
                   SizeLimits limits, bool writes) {
    CliError e;
    e.exit = ExitRefused;
    e.file = utf8FromPath(path);
    std::string text = status.error == FileError::Unreadable ? unreadableText(path)
                                                             : std::string(fileErrorText(status.error));
    // The length is asked for again only for the message; if that fails, the text goes without its
    // numbers.
    std::error_code ec;
    const std::uintmax_t length = std::filesystem::file_size(path, ec);
    if (status.error == FileError::TooSmall && !ec)
        text += " (" + std::to_string(length) + " bytes; " + std::string(command) + " needs at least " +
                std::to_string(limits.minimum) + ")";
    if (status.error == FileError::TooLarge && !ec)
        text += " (" + std::to_string(length) + " bytes; " + std::string(command) + " takes at most " +
                std::to_string(limits.maximum) + ")";
    // Errors outside these three keep their own text, without the added ending.
    const bool readProblem = status.error == FileError::Unreadable || status.error == FileError::TooSmall ||
                             status.error == FileError::TooLarge;
    if (writes && readProblem) text += "; nothing was written";
    e.message = e.file + ": " + text;
    return e;
}

}  // namespace torvane::cli
