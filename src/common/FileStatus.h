#pragma once

#include <string>
#include <string_view>

namespace torvane {

// Why a whole-file read or a safe save did not happen. Nothing is ever thrown across the
// file functions: they answer with a FileStatus instead.
enum class FileError {
    None,
    Unreadable,        // missing, a folder, no permission, or reading failed
    TooSmall,          // shorter than the tool accepts
    TooLarge,          // longer than the tool accepts
    ReadOnly,          // the file to replace is marked read-only
    CannotCreateTemp,  // no temporary file could be made in the file's folder
    WriteFailed,       // writing or flushing the temporary file failed (disk full ...)
    ReplaceFailed,     // the temporary file could not take the original's place (file in use ...)
};

struct FileStatus {
    FileError error = FileError::None;
    // Ready to show in a message box (Simplified Chinese). Empty when error is None. The
    // windows show their own fixed texts for TooSmall / TooLarge where they have one.
    std::string message;

    bool ok() const { return error == FileError::None; }
    explicit operator bool() const { return ok(); }

    static FileStatus success() { return {}; }
    static FileStatus failure(FileError error);
};

// The Chinese message of an error, as FileStatus::failure puts it.
std::string_view fileErrorMessage(FileError error);

// A short English description for the command line ("file too small", ...).
std::string_view fileErrorText(FileError error);

}  // namespace torvane
