#pragma once

#include <algorithm>

namespace torvane {

// The map's tile grid: tiles 0-255 in x and y.
inline constexpr int MapTileCount = 256;

// A rectangle of tiles: [left, right) x [top, bottom).
struct TileArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend constexpr bool operator==(const TileArea&, const TileArea&) = default;
};

// What a picture of the map shows: `scale` pixels per tile, and the map area of width x height
// pixels whose top-left pixel shows the map at (left, top), counted in pixels at that scale
// from the top-left corner of tile (0, 0). Pixel (px, py) of the map area thus lies on tile
// floor((left + px) / scale), floor((top + py) / scale). Panning changes left and top;
// every picture of the same scale and position has the same pixels there.
struct MapView {
    static constexpr int MinScale = 1;
    static constexpr int MaxScale = 64;

    int scale = 16;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // The whole area at the scale.
    static constexpr MapView ofArea(TileArea area, int scale) {
        return {scale, area.left * scale, area.top * scale, area.width() * scale, area.height() * scale};
    }
    // The largest scale (at most MaxScale) at which the area fits into width x height pixels,
    // the area centred.
    static constexpr MapView fitting(TileArea area, int width, int height) {
        const int w = std::max(area.width(), 1);
        const int h = std::max(area.height(), 1);
        const int scale = std::clamp(std::min(width / w, height / h), MinScale, MaxScale);
        return {scale, area.left * scale - (width - w * scale) / 2, area.top * scale - (height - h * scale) / 2, width,
                height};
    }
    // The same view at another scale, the map point under the map-area pixel (px, py) kept there
    // (zooming around the pointer).
    constexpr MapView zoomedAt(int px, int py, int newScale) const {
        const int s = std::clamp(newScale, MinScale, MaxScale);
        // The map point in 1/scale tile units, carried over to the new scale.
        const long long mx = static_cast<long long>(left + px) * s;
        const long long my = static_cast<long long>(top + py) * s;
        return {s, static_cast<int>(floorDiv(mx, scale)) - px, static_cast<int>(floorDiv(my, scale)) - py, width, height};
    }

    // The tile under a map-area pixel (may lie off the grid).
    constexpr int tileX(int px) const { return static_cast<int>(floorDiv(left + px, scale)); }
    constexpr int tileY(int py) const { return static_cast<int>(floorDiv(top + py, scale)); }
    // The map-area pixel of a tile's top-left corner.
    constexpr int pixelX(int tile) const { return tile * scale - left; }
    constexpr int pixelY(int tile) const { return tile * scale - top; }
    // The tiles the map area shows, at least partly (may reach off the grid).
    constexpr TileArea tiles() const {
        if (width <= 0 || height <= 0) return {};
        return {tileX(0), tileY(0), tileX(width - 1) + 1, tileY(height - 1) + 1};
    }

    friend constexpr bool operator==(const MapView&, const MapView&) = default;

private:
    static constexpr long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
};

}  // namespace torvane
