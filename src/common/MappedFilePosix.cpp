/*
 * Maps files with POSIX mmap and releases them with munmap, reporting a failed open or mapping as
 * a null pointer.
 */
#include "common/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace torvane {

const std::uint8_t* MappedFile::map(const std::filesystem::path& path, std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);  // the mapping keeps the file
    // mmap signals failure with MAP_FAILED, which is not null, while open tests for nullptr.
    return data == MAP_FAILED ? nullptr : static_cast<const std::uint8_t*>(data);
}

void MappedFile::unmap(const std::uint8_t* data, std::size_t size) {
    ::munmap(const_cast<std::uint8_t*>(data), size);
}

}  // namespace torvane
