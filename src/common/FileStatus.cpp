/*
 * Turns a FileError into fixed wording through two switches that must stay in step: a new
 * enumerator needs a case in both, and the one-argument failure stores fileErrorMessage's text in
 * the status it returns.
 */
#include "common/FileStatus.h"
#include "common/TranslatableText.h"

namespace torvane {

FileStatus FileStatus::failure(FileError error) {
    // The std::string gives the status its own copy of the text; None yields an empty message.
    return {error, std::string(fileErrorMessage(error))};
}

std::string_view fileErrorMessage(FileError error) {
    switch (error) {
        case FileError::None: return {};
        case FileError::Unreadable: return TORVANE_TEXT("Core", "无法读取文件！");
        case FileError::TooSmall: return TORVANE_TEXT("Core", "文件长度太小！");
        case FileError::TooLarge: return TORVANE_TEXT("Core", "文件太大！");
        case FileError::ReadOnly: return TORVANE_TEXT("Core", "文件是只读的。");
        case FileError::CannotCreateTemp: return TORVANE_TEXT("Core", "无法在文件所在的文件夹中写入（没有权限或文件夹不存在）。");
        case FileError::WriteFailed: return TORVANE_TEXT("Core", "写入出错（磁盘可能已满）。");
        case FileError::ReplaceFailed: return TORVANE_TEXT("Core", "无法替换原文件（文件可能正被其他程序使用）。");
    }
    // Without a default in the switch the compiler can warn about an enumerator that has no case;
    // only a value outside the enumerators gets here.
    return {};
}

std::string_view fileErrorText(FileError error) {
    switch (error) {
        // Unlike fileErrorMessage, which is empty for None, this has a word for success.
        case FileError::None: return "ok";
        case FileError::Unreadable: return "cannot read the file";
        case FileError::TooSmall: return "file too small";
        case FileError::TooLarge: return "file too large";
        case FileError::ReadOnly: return "the file is read-only; nothing was written";
        case FileError::CannotCreateTemp:
            return "cannot write in the file's folder (no permission, or no such folder); nothing was written";
        case FileError::WriteFailed: return "writing failed (disk full?); the file was left as it was";
        case FileError::ReplaceFailed:
            return "cannot replace the file (in use?); the file was left as it was";
    }
    return "unknown error";
}

}  // namespace torvane
