/*
 * Keeps a picture as 32-bit pixels in memory and draws opaque colours into it. reset() sizes the
 * buffer and opens the clip, and the drawing calls then write through setPixel() or fillRect(),
 * the two places where the clip is applied.
 */
#include "common/RgbaImage.h"

#include <algorithm>
#include <cstring>

namespace torvane {

std::uint32_t RgbaImage::pack(Rgb c) {
    // Copied with memcpy instead of shifted together, so r, g, b, a lie in that memory order on
    // little- and big-endian machines alike.
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, 255};
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, 4);
    return value;
}

RgbaImage::RgbaImage(int width, int height, Rgb fill) { reset(width, height, fill); }

void RgbaImage::reset(int width, int height, Rgb fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), pack(fill));
    // Has to follow the new size, because the clip is cut to width_ and height_; an old, larger
    // clip would let drawing run past the new buffer.
    clearClip();
}

void RgbaImage::setClip(PixelRect clip) {
    const int x0 = std::clamp(clip.x, 0, width_);
    const int y0 = std::clamp(clip.y, 0, height_);
    // Clamped from x0 upwards, so the width is never negative: in a picture 100 wide, x = -10 with
    // width 30 gives x0 = 0, x1 = 20.
    const int x1 = std::clamp(clip.x + std::max(clip.width, 0), x0, width_);
    const int y1 = std::clamp(clip.y + std::max(clip.height, 0), y0, height_);
    clip_ = {x0, y0, x1 - x0, y1 - y0};
}

std::span<const std::uint8_t> RgbaImage::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

Rgb RgbaImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    std::uint8_t bytes[4];
    std::memcpy(bytes, &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)], 4);
    return {bytes[0], bytes[1], bytes[2]};
}

void RgbaImage::setPixel(int x, int y, Rgb colour) {
    if (!inClip(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = pack(colour);
}

void RgbaImage::fillRect(int x, int y, int w, int h, Rgb colour) {
    const int x0 = std::max(x, clip_.x);
    const int y0 = std::max(y, clip_.y);
    const int x1 = std::min(x + w, clip_.x + clip_.width);
    const int y1 = std::min(y + h, clip_.y + clip_.height);
    // A zero or negative w or h ends here too.
    if (x0 >= x1 || y0 >= y1) return;
    const std::uint32_t value = pack(colour);
    for (int row = y0; row < y1; ++row) {
        auto* line = pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
        std::fill(line + x0, line + x1, value);
    }
}

void RgbaImage::strokeRect(int x, int y, int w, int h, int thickness, Rgb colour) {
    // At most half the shorter side, rounded up: 5 x 9 with thickness 4 gives min(4, 3, 5) = 3,
    // which fills the rectangle.
    const int t = std::min({thickness, (w + 1) / 2, (h + 1) / 2});
    if (t <= 0) return;
    fillRect(x, y, w, t, colour);
    fillRect(x, y + h - t, w, t, colour);
    fillRect(x, y + t, t, h - 2 * t, colour);
    fillRect(x + w - t, y + t, t, h - 2 * t, colour);
}

void RgbaImage::blendPixel(int x, int y, Rgb colour, std::uint8_t coverage) {
    if (coverage == 0 || !inClip(x, y)) return;
    if (coverage == 255) {
        setPixel(x, y, colour);
        return;
    }
    const Rgb under = pixel(x, y);
    const auto mix = [&](std::uint8_t from, std::uint8_t to) {
        // Adding 127 rounds to the nearest value: from 0 to 200 at coverage 127 is 99.6 and gives
        // 100, not 99.
        return static_cast<std::uint8_t>((from * (255 - coverage) + to * coverage + 127) / 255);
    };
    setPixel(x, y, {mix(under.r, colour.r), mix(under.g, colour.g), mix(under.b, colour.b)});
}

}  // namespace torvane
