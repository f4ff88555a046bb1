#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QCoreApplication>

namespace torvane {

// The advanced editors' pictures, drawn by the program itself: their banners, the small
// air-support icons of the fire-type editor, and the reference pictures of the unit codes.
class EditorArt {
    Q_DECLARE_TR_FUNCTIONS(torvane::EditorArt)

public:
    enum class AirSupport { CarpetBomber, Bomber, MeteorStrike, ChrysanthemumBomber };

    // A dusk band with a tactical grid, the title and a line under it; accent tints the sky.
    static QPixmap banner(QSize size, const QString& title, const QString& subtitle, QColor accent);
    static QPixmap airSupportIcon(AirSupport kind, QSize size);
    // The unit kinds and their two-digit codes, headed "单位", as the turret-head editor lists them.
    static QPixmap turretUnitCodes(QSize size);
    // The tank codes by kind and weight and the special units' codes, as the troop ship takes them.
    static QPixmap troopUnitCodes(QSize size);
};

}  // namespace torvane
