/*
 * Paints the banner in layers, each over the one before: terrain, grid and axes, crosshair, then
 * the title band. Most measures are fractions of the width or height, so the drawing scales with
 * the requested size. Pen, brush and font stay set on the painter from one step to the next, so
 * the order of the calls matters.
 */
#include "locator/ui/LocatorBanner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace torvane {

QPixmap LocatorBanner::picture(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();

    // Terrain seen from above: grass, a river bend and a sand bank.
    QLinearGradient ground(0, 0, w, h);
    ground.setColorAt(0, QColor(46, 78, 44));
    ground.setColorAt(1, QColor(28, 52, 34));
    // A new pixmap's content is undefined; this opaque fill covers all of it before anything else
    // is drawn.
    p.fillRect(pixmap.rect(), ground);
    QPainterPath river;
    // The path starts and ends 4 pixels outside the picture, so the river runs off both edges.
    river.moveTo(w * 0.55, -4);
    river.cubicTo(w * 0.42, h * 0.35, w * 0.78, h * 0.55, w * 0.62, h + 4);
    // One path is stroked twice, the wider sand first: at height 100 it is 16 wide under 10 of
    // water, leaving 3 visible on each bank.
    p.setPen(QPen(QColor(196, 178, 120), h * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    p.setPen(QPen(QColor(52, 104, 156), h * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);

    // The map grid with its X and Y axes along the top and left edges.
    p.setPen(QPen(QColor(255, 255, 255, 34), 1));
    // The height sets the spacing in both directions, which keeps the cells square; the last
    // column may be narrower.
    const qreal cell = h / 6;
    for (qreal x = cell; x < w; x += cell) p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (qreal y = cell; y < h; y += cell) p.drawLine(QPointF(0, y), QPointF(w, y));
    p.setPen(QPen(QColor(230, 240, 255, 200), 2));
    p.drawLine(QPointF(4, 4), QPointF(w - 6, 4));
    p.drawLine(QPointF(4, 4), QPointF(4, h - 6));
    QFont axis;
    axis.setPixelSize(qMax(9, static_cast<int>(h * 0.09)));
    axis.setBold(true);
    p.setFont(axis);
    p.drawText(QRectF(w - cell, 6, cell - 8, cell * 0.6), Qt::AlignRight | Qt::AlignTop, QStringLiteral("X"));
    p.drawText(QRectF(8, h - cell * 0.7, cell, cell * 0.6), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Y"));

    // The view's position: a glowing crosshair with its coordinate lines to the axes.
    const QPointF at(w * 0.3, h * 0.56);
    p.setPen(QPen(QColor(255, 214, 102, 150), 1, Qt::DashLine));
    p.drawLine(QPointF(at.x(), 4), at);
    p.drawLine(QPointF(4, at.y()), at);
    QRadialGradient glow(at, h * 0.22);
    glow.setColorAt(0, QColor(255, 200, 80, 150));
    // The glow reaches full transparency at the radius of the ellipse drawn with it, so no rim
    // shows.
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, h * 0.22, h * 0.22);
    // Without this reset the circle below would be filled with the glow again.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 222, 120), qMax(2.0, h * 0.02), Qt::SolidLine, Qt::RoundCap));
    // The arms run from 0.4 to 1.8 radii, crossing the circle and leaving its centre open: at
    // height 100, from 4 to 18 pixels out.
    const qreal r = h * 0.1;
    p.drawEllipse(at, r, r);
    p.drawLine(QPointF(at.x() - r * 1.8, at.y()), QPointF(at.x() - r * 0.4, at.y()));
    p.drawLine(QPointF(at.x() + r * 0.4, at.y()), QPointF(at.x() + r * 1.8, at.y()));
    p.drawLine(QPointF(at.x(), at.y() - r * 1.8), QPointF(at.x(), at.y() - r * 0.4));
    p.drawLine(QPointF(at.x(), at.y() + r * 0.4), QPointF(at.x(), at.y() + r * 1.8));

    // The tool's name on a dark band at the right.
    const QRectF band(w * 0.5, h * 0.2, w * 0.47, h * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 20, 40, 170));
    p.drawRoundedRect(band, 6, 6);
    QFont title;
    title.setPixelSize(qMax(12, static_cast<int>(h * 0.17)));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(240, 246, 255));
    // The title gets the band from 8% to 55% of its height, the subtitle from 55% to 92%, so their
    // boxes meet without overlapping.
    p.drawText(band.adjusted(0, band.height() * 0.08, 0, -band.height() * 0.45), Qt::AlignCenter,
               tr("坐标定位器"));
    QFont sub;
    sub.setPixelSize(qMax(9, static_cast<int>(h * 0.08)));
    p.setFont(sub);
    p.setPen(QColor(190, 210, 236));
    p.drawText(band.adjusted(0, band.height() * 0.55, 0, -band.height() * 0.08), Qt::AlignCenter,
               tr("TORVANE · 蓝警1 / 蓝警2"));
    return pixmap;
}

}  // namespace torvane
