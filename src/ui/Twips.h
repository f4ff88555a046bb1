#pragma once

#include <QRect>

namespace torvane {

// Window layouts are laid down in twips: 1440 per inch, so 15 make one pixel at 96 dpi.
// Qt scales the pixels on high-density screens.
constexpr int twipsToPixels(int twips) { return (twips * 2 + 15) / 30; }  // rounded to the nearest pixel

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace torvane
