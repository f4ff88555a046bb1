#pragma once

#include <QString>

#include <filesystem>

class QWidget;

namespace torvane {

struct FileStatus;
class UiServices;

// A path chosen in a dialog as the file functions take it (non-ASCII names kept on every system).
std::filesystem::path toFilePath(const QString& path);

// Every file tool refuses a file and reports a failed save in the same words, under the same
// caption ("错误") and icon (warning).

// A file that was not opened, with why: "文件不存在！", "文件长度太小！", the system's reason ...
void reportOpenRefusal(UiServices& ui, QWidget* parent, const FileStatus& status);

// The message box text of a save that did not happen: the original is untouched, and why.
QString saveFailedText(const FileStatus& status);

// When a save did not happen, says so with saveFailedText. Returns whether the save happened.
bool reportSave(UiServices& ui, QWidget* parent, const FileStatus& status);

}  // namespace torvane
