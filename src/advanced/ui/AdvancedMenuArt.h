#pragma once

#include "gamelink/GameEdition.h"

#include <QPixmap>
#include <QSize>
#include <QCoreApplication>

namespace torvane {

// The game picture on the left of the advanced menus, drawn by the program itself: a tank
// on a ridge under the sky of its edition (steel blue for 蓝警1, dusk red for 蓝警2) and
// the edition's name.
class AdvancedMenuArt {
    Q_DECLARE_TR_FUNCTIONS(torvane::AdvancedMenuArt)

public:
    static QPixmap picture(QSize size, GameEdition edition);
};

}  // namespace torvane
