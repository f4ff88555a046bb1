#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace torvane {

// A colour of a picture, 8 bits a channel.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// A rectangle of pixels: [x, x + width) x [y, y + height).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture in memory: width x height pixels, rows from the top, each pixel four bytes in the
// order red, green, blue, alpha (alpha always 255), so a window shows it as a QImage of
// Format_RGBA8888 and a PNG writer takes it as it is. Drawing clips to the clip rectangle
// (the whole picture unless set), reading does not.
class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height, Rgb fill = {});

    // Makes the picture width x height (reusing its room) and fills it; the clip is the whole.
    void reset(int width, int height, Rgb fill);

    // Where drawing may change pixels: `clip` within the picture.
    void setClip(PixelRect clip);
    void clearClip() { setClip({0, 0, width_, height_}); }
    PixelRect clip() const { return clip_; }

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const std::uint8_t> bytes() const;  // width * height * 4 bytes
    std::size_t stride() const { return static_cast<std::size_t>(width_) * 4; }

    Rgb pixel(int x, int y) const;  // black outside the picture
    void setPixel(int x, int y, Rgb colour);

    // The rectangle [x, x + w) x [y, y + h), clipped.
    void fillRect(int x, int y, int w, int h, Rgb colour);
    // Its outline, `thickness` pixels wide, inside the rectangle.
    void strokeRect(int x, int y, int w, int h, int thickness, Rgb colour);
    // Blends `colour` over a pixel by `coverage` (0 = nothing, 255 = all of it).
    void blendPixel(int x, int y, Rgb colour, std::uint8_t coverage);

private:
    static std::uint32_t pack(Rgb c);
    bool inClip(int x, int y) const {
        return x >= clip_.x && y >= clip_.y && x < clip_.x + clip_.width && y < clip_.y + clip_.height;
    }
    PixelRect clip_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;  // each the four bytes r, g, b, a in memory order
};

}  // namespace torvane
