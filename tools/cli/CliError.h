#pragma once

#include "common/FileStatus.h"
#include "common/SizeLimits.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace torvane::cli {

class JsonWriter;

// Exit codes of torvane-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitRefused = 1;  // a file was refused, or could not be read or written
inline constexpr int ExitUsage = 2;    // bad command, option, key or value

// Why a command stops: its exit code and the message for the user. Thrown inside a command
// and answered once by the command table, as a line on stderr or, with --json, as the
// error object there. A command that stops this way has written nothing, unless the message
// says what was written (map-swap over several files).
struct CliError {
    int exit = ExitUsage;
    std::string message;
    std::string file;  // the file concerned (UTF-8), or empty
    // More members of the JSON error object (written after "error" and "file"), or nothing.
    std::function<void(JsonWriter&)> details;
    bool showUsage = false;  // a bad command line: the text answer adds the command's usage
};

// A bad command line (exit 2), answered with the command's usage.
CliError usageError(std::string message);

// A refused file (exit 1): "FILE: not a map: ...".
CliError refusal(std::string message, std::string file);

// A file that could not be read or written (exit 1): "no such file", "file too small (379
// bytes; map-info needs at least 380)", "the file is read-only; nothing was written" ...
// `writes`: the command would have written, so a refused read says nothing was written.
CliError fileError(std::string_view command, const std::filesystem::path& path, const FileStatus& status,
                   SizeLimits limits, bool writes);

}  // namespace torvane::cli
