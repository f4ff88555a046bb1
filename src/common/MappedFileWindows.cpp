/*
 * Maps files through a Win32 file mapping object and a view of it; a failure at either step, or in
 * opening the file, comes back as a null pointer.
 */
#include "common/MappedFile.h"

#include <windows.h>

namespace torvane {

const std::uint8_t* MappedFile::map(const std::filesystem::path& path, std::size_t size) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW signals failure with INVALID_HANDLE_VALUE, CreateFileMappingW with null, so the
    // two tests differ.
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    const HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    CloseHandle(file);  // the mapping keeps the file
    if (mapping == nullptr) return nullptr;
    const void* data = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, size);
    CloseHandle(mapping);  // the view keeps the mapping
    return static_cast<const std::uint8_t*>(data);
}

void MappedFile::unmap(const std::uint8_t* data, std::size_t) { UnmapViewOfFile(data); }

}  // namespace torvane
