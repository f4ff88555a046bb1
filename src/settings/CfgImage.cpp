/*
 * Reads and writes fields of the settings file by offset in a byte vector, lowest byte first,
 * whatever the byte order of the machine.
 */
#include "settings/CfgImage.h"

#include "common/WholeFile.h"

namespace torvane {

LoadResult<CfgImage> CfgImage::load(const std::filesystem::path& path) {
    LoadResult<std::vector<std::uint8_t>> read = WholeFile::read(path, Limits);
    return {CfgImage(std::move(read.value)), std::move(read.status)};
}

FileStatus CfgImage::save(const std::filesystem::path& path) const { return WholeFile::writeSafely(path, bytes_); }

std::optional<std::uint16_t> CfgImage::value(const CfgField& field) const {
    if (!has(field)) return std::nullopt;
    std::uint16_t v = 0;
    // For the width at offset 16, the bytes 0x20 0x03 give 0x20 | 0x0300 = 800.
    for (std::size_t i = 0; i < field.width; ++i)
        v = static_cast<std::uint16_t>(v | (bytes_[field.offset + i] << (8 * i)));
    return v;
}

bool CfgImage::setValue(const CfgField& field, std::uint32_t value) {
    if (!has(field)) return false;
    // Higher bits are dropped: 300 in a one-byte field is stored as 44.
    for (std::size_t i = 0; i < field.width; ++i)
        bytes_[field.offset + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    return true;
}

}  // namespace torvane
