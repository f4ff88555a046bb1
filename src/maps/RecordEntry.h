#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace torvane {

// What building and unit records share: the record's Size file bytes, starting with its Tag,
// held with one more byte, the PresentFlag at index Size (1 = kept, 0 = marked deleted; it
// never reaches the file).
template <class Record, std::size_t RecordSize, std::uint8_t RecordTag>
class RecordEntry {
public:
    static constexpr std::size_t Size = RecordSize;
    static constexpr std::size_t PresentFlag = RecordSize;  // index of the flag in entry()
    static constexpr std::uint8_t Tag = RecordTag;

    // The first Size bytes of `fileBytes` (missing bytes 0), present.
    static Record fromFile(std::span<const std::uint8_t> fileBytes) {
        Record r;
        std::copy_n(fileBytes.begin(), std::min(fileBytes.size(), Size), r.bytes_.begin());
        r.bytes_[PresentFlag] = 1;
        return r;
    }

    // The bytes that go to the file, and the whole entry with its flag.
    std::span<const std::uint8_t, Size> fileBytes() const { return std::span<const std::uint8_t, Size>(bytes_.data(), Size); }
    std::span<const std::uint8_t, Size + 1> entry() const { return bytes_; }

    std::uint8_t byte(std::size_t index) const { return bytes_.at(index); }  // 0 to Size
    void setByte(std::size_t index, std::uint8_t value) { bytes_.at(index) = value; }

    bool present() const { return bytes_[PresentFlag] != 0; }
    void setPresent(bool present) { bytes_[PresentFlag] = present ? 1 : 0; }

    friend bool operator==(const RecordEntry&, const RecordEntry&) = default;

protected:
    // A new record: tag and code, present, every other byte 0.
    static Record blank(std::uint8_t code, std::size_t codeOffset) {
        Record r;
        r.bytes_[0] = Tag;
        r.bytes_[codeOffset] = code;
        r.bytes_[PresentFlag] = 1;
        return r;
    }

    std::array<std::uint8_t, Size + 1> bytes_{};
};

}  // namespace torvane
