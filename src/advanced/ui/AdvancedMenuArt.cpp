/*
 * Paints the menu picture from back to front into a pixmap of the requested size: sky, glow,
 * searchlights or smoke, ridge, tank, then the two lines of text. The edition picks the colours,
 * the background motif and the name, while the layout is shared. Nearly all positions are
 * fractions of the width and height, so the scene stretches with the size.
 */
#include "advanced/ui/AdvancedMenuArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace torvane {
namespace {

// A tank seen from the side, standing on its tracks at (x, ground), s wide.
void drawTank(QPainter& p, qreal x, qreal ground, qreal s, const QColor& hull) {
    // Every vertical measure is a fraction of h, so s alone scales the tank. With s = 100, h is
    // 42, the tracks are about 16 high and the turret top is about 44 above the ground. The barrel
    // reaches 1.25 s from x, so the drawing needs more room on the right than s.
    const qreal h = s * 0.42;
    QPainterPath tracks;
    tracks.addRoundedRect(QRectF(x, ground - h * 0.38, s, h * 0.38), h * 0.19, h * 0.19);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 28));
    p.drawPath(tracks);
    p.setBrush(QColor(70, 70, 76));
    // The wheel centres run from 0.13 s to 0.87 s, which keeps the row symmetrical on the tracks.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(x + s * (0.13 + i * 0.185), ground - h * 0.19), h * 0.12, h * 0.12);
    QPainterPath body;
    body.moveTo(x - s * 0.03, ground - h * 0.38);
    body.lineTo(x + s * 0.08, ground - h * 0.7);
    body.lineTo(x + s * 0.95, ground - h * 0.7);
    body.lineTo(x + s * 1.04, ground - h * 0.38);
    body.closeSubpath();
    p.setBrush(hull);
    p.drawPath(body);
    QPainterPath turret;
    turret.addRoundedRect(QRectF(x + s * 0.28, ground - h * 1.05, s * 0.4, h * 0.38), h * 0.1, h * 0.1);
    p.drawPath(turret);
    p.setPen(QPen(hull.darker(130), h * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + s * 0.66, ground - h * 0.9), QPointF(x + s * 1.25, ground - h * 0.98));
}

}  // namespace

QPixmap AdvancedMenuArt::picture(QSize size, GameEdition edition) {
    const bool base = edition == GameEdition::Base;
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();

    // A new pixmap has undefined contents, so this opaque fill of the whole area has to come
    // before the translucent layers.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, base ? QColor(10, 26, 60) : QColor(40, 10, 16));
    sky.setColorAt(0.62, base ? QColor(56, 110, 176) : QColor(176, 70, 40));
    sky.setColorAt(1, base ? QColor(150, 180, 210) : QColor(232, 160, 84));
    p.fillRect(pixmap.rect(), sky);
    QRadialGradient light(w * 0.72, h * 0.55, w * 0.6);
    light.setColorAt(0, base ? QColor(220, 236, 255, 120) : QColor(255, 210, 120, 160));
    light.setColorAt(1, Qt::transparent);
    p.fillRect(pixmap.rect(), light);

    // Searchlights (蓝警1) or smoke columns (蓝警2) behind the ridge.
    if (base) {
        p.setPen(Qt::NoPen);
        // The 0.3 shift leans each beam inwards. The left one ends between 0.38 w and 0.55 w, and
        // so does the right one (0.8 - 0.12 - 0.3 and 0.8 + 0.05 - 0.3), so both meet in the same
        // strip of the top edge.
        for (const qreal at : {0.2, 0.8}) {
            QPainterPath beam;
            beam.moveTo(w * at, h * 0.66);
            beam.lineTo(w * (at - 0.12 + 0.3 * (at < 0.5 ? 1 : -1)), 0);
            beam.lineTo(w * (at + 0.05 + 0.3 * (at < 0.5 ? 1 : -1)), 0);
            beam.closeSubpath();
            p.setBrush(QColor(230, 240, 255, 40));
            p.drawPath(beam);
        }
    } else {
        p.setPen(Qt::NoPen);
        // Each puff is higher, further right, larger and fainter than the one before: alpha falls
        // from 60 to 20 and the centre rises from 0.6 h to 0.2 h. More than eight puffs would make
        // the alpha negative.
        for (int i = 0; i < 6; ++i) {
            p.setBrush(QColor(40, 30, 30, 60 - i * 8));
            p.drawEllipse(QPointF(w * (0.16 + i * 0.03), h * (0.6 - i * 0.08)), w * (0.07 + i * 0.02),
                          h * (0.04 + i * 0.012));
        }
    }

    QPainterPath ridge;
    ridge.moveTo(0, h);
    ridge.lineTo(0, h * 0.72);
    ridge.cubicTo(w * 0.3, h * 0.64, w * 0.55, h * 0.7, w, h * 0.66);
    ridge.lineTo(w, h);
    ridge.closeSubpath();
    p.fillPath(ridge, base ? QColor(16, 28, 44) : QColor(36, 18, 14));
    drawTank(p, w * 0.2, h * 0.7, w * 0.46, base ? QColor(46, 92, 150) : QColor(120, 40, 34));

    // The edition's name on the ground.
    const QString name = base ? tr("蓝警1 原版") : tr("蓝警2 战争狂人");
    QFont title;
    title.setPixelSize(qMax(14, static_cast<int>(w * 0.14)));
    title.setBold(true);
    // Shrinks the title a pixel at a time until it fits 88% of the width. It stops at 10 pixels,
    // so in a very narrow picture the name may still be wider than that.
    while (title.pixelSize() > 10 && QFontMetricsF(title).horizontalAdvance(name) > w * 0.88)
        title.setPixelSize(title.pixelSize() - 1);
    p.setFont(title);
    const QRectF titleArea(0, h * 0.76, w, h * 0.12);
    // The dark copy, two pixels down and right, is drawn first so that the light text lies on its
    // own shadow.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(titleArea.translated(2, 2), Qt::AlignCenter, name);
    p.setPen(QColor(244, 246, 250));
    p.drawText(titleArea, Qt::AlignCenter, name);
    QFont sub;
    sub.setPixelSize(qMax(10, static_cast<int>(w * 0.065)));
    p.setFont(sub);
    p.setPen(QColor(200, 210, 226));
    p.drawText(QRectF(0, h * 0.88, w, h * 0.08), Qt::AlignCenter, tr("TORVANE · 进阶修改"));
    return pixmap;
}

}  // namespace torvane
