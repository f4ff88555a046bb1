/*
 * Paints the main window's pictures with QPainter at run time, so no image file is loaded. The
 * banner, its frame and the contact picture are laid out as proportions of the size the caller
 * passes; the icon chooses its own sizes. The shield mark is shared by the banner and the icon.
 * Nothing is kept between calls, so each call paints afresh. A QPixmap needs a QGuiApplication,
 * which therefore has to exist before any of these methods is called.
 */
#include "app/TrainerArt.h"

#include "common/Version.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace torvane {
namespace {

const QColor kNight(12, 28, 58);
const QColor kSteel(38, 86, 150);
const QColor kGlow(255, 196, 92);

// A stylised shield with a crosshair: the program's mark, in a square of side s at (x, y).
void drawMark(QPainter& p, qreal x, qreal y, qreal s) {
    // Each point is a fraction of s, so one outline serves both a small icon and the banner: at s
    // = 16 the lower tip lies 15.52 below y.
    QPainterPath shield;
    shield.moveTo(x + s * 0.5, y + s * 0.04);
    shield.lineTo(x + s * 0.92, y + s * 0.2);
    shield.cubicTo(x + s * 0.92, y + s * 0.62, x + s * 0.72, y + s * 0.85, x + s * 0.5, y + s * 0.97);
    shield.cubicTo(x + s * 0.28, y + s * 0.85, x + s * 0.08, y + s * 0.62, x + s * 0.08, y + s * 0.2);
    shield.closeSubpath();
    QLinearGradient fill(x, y, x, y + s);
    fill.setColorAt(0, QColor(70, 140, 220));
    fill.setColorAt(1, kNight);
    p.setPen(QPen(QColor(230, 238, 250), s * 0.05));
    p.setBrush(fill);
    p.drawPath(shield);
    p.setPen(QPen(kGlow, s * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF c(x + s * 0.5, y + s * 0.5);
    p.drawEllipse(c, s * 0.2, s * 0.2);
    // Each hair runs from 0.1 s to 0.3 s from the centre, crossing the ring at 0.2 s and leaving
    // the middle open.
    p.drawLine(QPointF(c.x(), c.y() - s * 0.3), QPointF(c.x(), c.y() - s * 0.1));
    p.drawLine(QPointF(c.x(), c.y() + s * 0.1), QPointF(c.x(), c.y() + s * 0.3));
    p.drawLine(QPointF(c.x() - s * 0.3, c.y()), QPointF(c.x() - s * 0.1, c.y()));
    p.drawLine(QPointF(c.x() + s * 0.1, c.y()), QPointF(c.x() + s * 0.3, c.y()));
}

QPixmap transparentPixmap(QSize size) {
    QPixmap pixmap(size);
    // A new pixmap's pixels are undefined until filled, and whatever the painter doesn't cover has
    // to let the window show through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap TrainerArt::banner(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();

    // Dusk sky over a ridge line, a low sun behind it.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, kNight);
    sky.setColorAt(0.7, kSteel);
    sky.setColorAt(1, QColor(120, 150, 190));
    p.fillRect(pixmap.rect(), sky);
    QRadialGradient sun(w * 0.78, h * 0.78, h * 0.6);
    sun.setColorAt(0, QColor(kGlow.red(), kGlow.green(), kGlow.blue(), 200));
    sun.setColorAt(1, Qt::transparent);
    p.fillRect(pixmap.rect(), sun);

    // A faint map grid, as on a tactical display.
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    for (qreal gx = 0; gx < w; gx += 24) p.drawLine(QPointF(gx, 0), QPointF(gx, h));
    for (qreal gy = 0; gy < h; gy += 24) p.drawLine(QPointF(0, gy), QPointF(w, gy));

    QPainterPath ridge;
    ridge.moveTo(0, h);
    ridge.lineTo(0, h * 0.8);
    // Heights as fractions of h, with y growing downwards, so 0.66 is the highest peak. At w = 450
    // the nine points fall at x = 50, 100 and so on to 450, so the last one meets the right edge.
    const qreal peaks[] = {0.72, 0.84, 0.66, 0.78, 0.7, 0.86, 0.74, 0.82, 0.76};
    const int n = static_cast<int>(std::size(peaks));
    for (int i = 0; i < n; ++i) ridge.lineTo(w * (i + 1) / n, h * peaks[i]);
    ridge.lineTo(w, h);
    ridge.closeSubpath();
    p.fillPath(ridge, QColor(8, 18, 36));

    // Mark and text are both placed by h, which keeps them apart at any width: at h = 100 the
    // mark's square spans x = 12 to 68 and the title starts at 80.
    drawMark(p, h * 0.12, h * 0.16, h * 0.56);

    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(qMax(12, static_cast<int>(h * 0.3)));
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(title);
    const QRectF textArea(h * 0.8, h * 0.12, w - h * 0.9, h * 0.36);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(textArea.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TORVANE"));
    p.setPen(QColor(240, 246, 255));
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TORVANE"));

    QFont sub;
    sub.setPixelSize(qMax(10, static_cast<int>(h * 0.11)));
    p.setFont(sub);
    p.setPen(QColor(214, 228, 246));
    p.drawText(QRectF(h * 0.82, h * 0.5, w - h * 0.9, h * 0.16), Qt::AlignLeft | Qt::AlignVCenter,
               tr("蓝色警戒 · 双版本修改器 V") + QLatin1String(kVersion));
    return pixmap;
}

QPixmap TrainerArt::bannerFrame(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient frame(0, 0, size.width(), size.height());
    frame.setColorAt(0, QColor(30, 60, 110));
    frame.setColorAt(1, QColor(6, 14, 30));
    p.fillRect(pixmap.rect(), frame);
    return pixmap;
}

QPixmap TrainerArt::contactPicture(QSize size) {
    // Kept low in its area: the check box of the row above reaches into its top.
    QPixmap pixmap = transparentPixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    const QRectF envelope(2, h * 0.36, h * 0.84, h * 0.56);
    p.setPen(QPen(kSteel, 1.2));
    p.setBrush(QColor(236, 242, 250));
    p.drawRoundedRect(envelope, 2, 2);
    p.drawLine(envelope.topLeft(), QPointF(envelope.center().x(), envelope.center().y() + 1));
    p.drawLine(envelope.topRight(), QPointF(envelope.center().x(), envelope.center().y() + 1));
    return pixmap;
}

QIcon TrainerArt::windowIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap = transparentPixmap(QSize(side, side));
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        drawMark(p, 0, 0, side);
        // The painter has to let go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace torvane
