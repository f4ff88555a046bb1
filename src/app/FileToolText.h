#pragma once

#include <QString>

#include <filesystem>

namespace torvane {

struct FileStatus;

// A path chosen in a dialog as the file functions take it (non-ASCII names kept on every system).
std::filesystem::path toFilePath(const QString& path);

// The message box text of a save that did not happen: the original is untouched, and why.
QString saveFailedText(const FileStatus& status);

// The message box text of a file that could not be read, and why.
QString readFailedText(const FileStatus& status);

}  // namespace torvane
