#pragma once

#include <QPixmap>
#include <QSize>
#include <QCoreApplication>

namespace torvane {

// The locator's banner, drawn by the program itself: a map section under a grid with a
// crosshair on the view's position, the axes and the tool's name.
class LocatorBanner {
    Q_DECLARE_TR_FUNCTIONS(torvane::LocatorBanner)

public:
    static QPixmap picture(QSize size);
};

}  // namespace torvane
