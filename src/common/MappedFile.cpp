/*
 * Opens, moves and releases a read-only mapping of a whole file. The length is checked first, then
 * the per-system map supplies the pages, and from there one object at a time holds the address and
 * answers for unmapping it. A null address means there is nothing to unmap.
 */
#include "common/MappedFile.h"

#include "common/WholeFile.h"

#include <limits>
#include <utility>

namespace torvane {

LoadResult<MappedFile> MappedFile::open(const std::filesystem::path& path, SizeLimits limits) {
    LoadResult<MappedFile> result;
    try {
        std::uintmax_t length = 0;
        result.status = WholeFile::checkLength(path, limits, length);
        // An empty file within the limits ends here as a success with no bytes, since map needs a
        // size above 0.
        if (!result.ok() || length == 0) return result;
        if (length > std::numeric_limits<std::size_t>::max()) {
            result.status = FileStatus::failure(FileError::TooLarge);
            return result;
        }
        const auto size = static_cast<std::size_t>(length);
        const std::uint8_t* data = map(path, size);
        if (data == nullptr) {
            result.status = FileStatus::failure(FileError::Unreadable);
            return result;
        }
        result.value.data_ = data;
        result.value.size_ = size;
    } catch (const std::exception&) {
        result.status = FileStatus::failure(FileError::Unreadable);
    }
    return result;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this test a self-move would unmap the pages and then keep their address.
    if (this != &other) {
        if (data_ != nullptr) unmap(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    if (data_ != nullptr) unmap(data_, size_);
}

}  // namespace torvane
