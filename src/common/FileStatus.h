#pragma once

#include <string>
#include <string_view>

namespace torvane {

// Why a whole-file read or a safe save did not happen. Nothing is ever thrown across the
// file functions: they answer with a FileStatus instead.
enum class FileError {
    None,
    Unreadable,        // missing, a folder, no permission, or reading failed (the message says which)
    TooSmall,          // shorter than the tool accepts
    TooLarge,          // longer than the tool accepts
    ReadOnly,          // the file to replace is marked read-only
    CannotCreateTemp,  // no temporary file could be made in the file's folder
    WriteFailed,       // writing or flushing the temporary file failed (disk full ...)
    ReplaceFailed,     // the temporary file could not take the original's place (file in use ...)
};

struct FileStatus {
    FileError error = FileError::None;
    // Ready to show in a message box (Simplified Chinese). Empty when error is None. For a
    // read it is the whole refusal ("文件不存在！", "文件长度太小！" ...); for a save it is the
    // reason only, which the windows put after their own "the save did not happen" line.
    std::string message;

    bool ok() const { return error == FileError::None; }
    explicit operator bool() const { return ok(); }

    static FileStatus success() { return {}; }
    static FileStatus failure(FileError error);
    static FileStatus failure(FileError error, std::string message) { return {error, std::move(message)}; }
};

// The Chinese message of an error, as FileStatus::failure puts it when it has no more precise one.
std::string_view fileErrorMessage(FileError error);

// A short English description for the command line ("file too small", ...).
std::string_view fileErrorText(FileError error);

}  // namespace torvane
