#pragma once

#include <QString>

#include <filesystem>

class QWidget;

namespace torvane {

struct FileStatus;
class UiServices;

// A path chosen in a dialog as the file functions take it (non-ASCII names kept on every system).
std::filesystem::path toFilePath(const QString& path);

// The message box text of a save that did not happen: the original is untouched, and why.
QString saveFailedText(const FileStatus& status);

// When a save did not happen, says so in a message box (title "错误") with saveFailedText.
// Returns whether the save happened.
bool reportSave(UiServices& ui, QWidget* parent, const FileStatus& status);

// The message box text of a file that could not be read, and why.
QString readFailedText(const FileStatus& status);

}  // namespace torvane
