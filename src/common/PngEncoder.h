#pragma once

#include "common/RgbaImage.h"

#include <cstdint>
#include <vector>

namespace torvane {

// A picture as the bytes of a PNG file (stb_image_write; RGBA, 8 bits a channel). Empty for
// an empty picture.
std::vector<std::uint8_t> encodePng(const RgbaImage& image);

}  // namespace torvane
