/*
 * Creates a new file through Win32 calls and reports Written only when writing, flushing and
 * closing have all succeeded.
 */
#include "common/DurableWrite.h"

#include <windows.h>

namespace torvane::durable {

NewFileResult writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_EXISTS ? NewFileResult::AlreadyExists
                                                     : NewFileResult::CannotCreate;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        // WriteFile takes a 32-bit length, so a call gets at most 0x10000000 bytes (256 MiB): 600
        // MiB go as 256, 256 and 88.
        const std::size_t chunk = bytes.size() - done > 0x10000000 ? 0x10000000 : bytes.size() - done;
        DWORD written = 0;
        ok = ::WriteFile(file, bytes.data() + done, static_cast<DWORD>(chunk), &written, nullptr) &&
             written > 0;
        done += written;
    }
    ok = ok && ::FlushFileBuffers(file);
    // Closed before DeleteFileW: the handle was opened with share mode 0, which would block the
    // deletion.
    ok = ::CloseHandle(file) && ok;
    if (!ok) {
        ::DeleteFileW(path.c_str());
        return NewFileResult::WriteFailed;
    }
    return NewFileResult::Written;
}

void flushFolder(const std::filesystem::path&) {}

}  // namespace torvane::durable
