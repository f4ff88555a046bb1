#pragma once

#include <cstdint>
#include <limits>

namespace torvane {

// The file lengths (in bytes, both ends included) a tool accepts before it reads a file.
struct SizeLimits {
    std::uintmax_t minimum = 0;
    std::uintmax_t maximum = std::numeric_limits<std::uintmax_t>::max();

    constexpr bool accepts(std::uintmax_t length) const {
        return length >= minimum && length <= maximum;
    }
};

}  // namespace torvane
