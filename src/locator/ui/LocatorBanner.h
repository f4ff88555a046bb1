#pragma once

#include <QPixmap>
#include <QSize>

namespace torvane {

// The locator's banner, drawn by the program itself: a map section under a grid with a
// crosshair on the view's position, the axes and the tool's name.
class LocatorBanner {
public:
    static QPixmap picture(QSize size);
};

}  // namespace torvane
