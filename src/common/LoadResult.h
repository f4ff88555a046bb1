#pragma once

#include "common/FileStatus.h"

namespace torvane {

// What a load gives back: the value (default-constructed when the load failed) and the status.
template <class T>
struct LoadResult {
    T value{};
    FileStatus status;

    bool ok() const { return status.ok(); }
};

}  // namespace torvane
