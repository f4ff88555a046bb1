#include "gamelink/CoalescedWrites.h"

#include <algorithm>

namespace torvane {

void CoalescedWrites::clear() {
    spans_.clear();
    bytes_.clear();
}

void CoalescedWrites::add(GameAddress address, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    if (!spans_.empty()) {
        Span& last = spans_.back();
        // Only forward from the start of the last write, and never across the end of the
        // address space: the joined write must be one ascending range.
        const std::uint64_t end = std::uint64_t{last.address} + last.size;
        const std::uint64_t newEnd = std::uint64_t{address} + bytes.size();
        if (address >= last.address && address <= end && newEnd <= std::uint64_t{0x100000000}) {
            const std::size_t at = address - last.address;
            const std::size_t size = std::max<std::size_t>(last.size, at + bytes.size());
            bytes_.resize(last.offset + size);
            std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(last.offset + at));
            last.size = size;
            return;
        }
    }
    spans_.push_back({address, bytes_.size(), bytes.size()});
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::vector<CoalescedWrites::Run> CoalescedWrites::runs() const {
    std::vector<Run> runs;
    runs.reserve(spans_.size());
    for (const Span& s : spans_) runs.push_back({s.address, std::span(bytes_).subspan(s.offset, s.size)});
    return runs;
}

}  // namespace torvane
