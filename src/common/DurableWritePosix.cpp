/*
 * Creates a new file through POSIX calls and reports Written only when write, fsync and close have
 * all succeeded, while flushFolder fsyncs a directory and ignores failure.
 */
#include "common/DurableWrite.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace torvane::durable {

NewFileResult writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? NewFileResult::AlreadyExists : NewFileResult::CannotCreate;
    std::size_t done = 0;
    bool ok = true;
    // write may take fewer bytes than asked, so done advances by n and the loop asks for the rest.
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands first so the descriptor is released even when ok is already false.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(path.c_str());
        return NewFileResult::WriteFailed;
    }
    return NewFileResult::Written;
}

void flushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace torvane::durable
