#pragma once

#include "common/FileStatus.h"
#include "common/LoadResult.h"
#include "common/SizeLimits.h"
#include "settings/CfgField.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace torvane {

// The settings file held whole in memory. Every byte not named by a CfgField is carried
// unchanged, and the length never changes. Files of 50 to 52 bytes pass the size check but
// end before the last field (music on, byte 52): a field that does not fit in the file is
// absent; it reads as nothing and writing it changes nothing, so nothing is ever read or
// written past the end.
class CfgImage {
public:
    static constexpr SizeLimits Limits{50};
    // The largest file that can still be a settings file. Every field lies in the first 53
    // bytes and the game writes a file of a few dozen bytes; 64 KiB leaves more than a
    // thousandfold margin for any edition, while maps, pictures and programs are mostly larger.
    static constexpr std::uintmax_t LargestPlausible = 64 * 1024;

    CfgImage() = default;
    explicit CfgImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    static LoadResult<CfgImage> load(const std::filesystem::path& path);  // with Limits
    FileStatus save(const std::filesystem::path& path) const;            // safe save

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    bool has(const CfgField& field) const { return field.end() <= bytes_.size(); }
    // The field's value (little-endian), or nothing when the field lies past the end.
    std::optional<std::uint16_t> value(const CfgField& field) const;
    // Stores the value cut to the field's width (v mod 256, or mod 65536 for two bytes), as
    // the editor stores what is typed. Returns false (and writes nothing) for an absent field.
    bool setValue(const CfgField& field, std::uint32_t value);

    friend bool operator==(const CfgImage&, const CfgImage&) = default;

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace torvane
