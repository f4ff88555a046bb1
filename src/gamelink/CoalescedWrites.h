#pragma once

#include "gamelink/Platform.h"

#include <cstdint>
#include <span>
#include <vector>

namespace torvane {

// The writes of one tick, in their order, as fewer writes into the game: a write that starts
// within the bytes of the one before or right after them joins it, and the joined write
// carries the bytes as they stand once both are done. A byte group written address by address
// (each write spilling into the next addresses) so becomes one write of the same end result.
// Writes that do not touch keep their own, in their order.
class CoalescedWrites {
public:
    struct Run {
        GameAddress address;
        std::span<const std::uint8_t> bytes;
    };

    void clear();
    void add(GameAddress address, std::span<const std::uint8_t> bytes);
    // The joined writes, in the order of their first write; valid until the next change.
    std::vector<Run> runs() const;

private:
    struct Span {
        GameAddress address;
        std::size_t offset;  // into bytes_
        std::size_t size;
    };
    std::vector<Span> spans_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace torvane
