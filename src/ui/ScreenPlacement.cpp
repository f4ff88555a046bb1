/*
 * Centres a window by subtracting its own middle from that of the free area.
 */
#include "ui/ScreenPlacement.h"

#include <QScreen>
#include <QWidget>

namespace torvane {

void centreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace torvane
