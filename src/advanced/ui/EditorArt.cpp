/*
 * Paints the pictures of the editors: a title banner, icons for the kinds of air support, and two
 * reference tables of unit codes. Each public method creates a pixmap of the requested size,
 * covers it with an opaque background and draws over that, so the order of the steps decides what
 * stays visible. The banner and icons share the aircraft outline; the tables share the paper
 * background and the column layout. Nothing is kept between calls.
 */
#include "advanced/ui/EditorArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace torvane {
namespace {

const QColor kNight(12, 28, 58);
const QColor kPaper(250, 248, 240);
const QColor kInk(30, 34, 44);
const QColor kRule(150, 150, 140);

// Sizes are in pixels rather than points, so text keeps its proportion to the pixmap whatever the
// screen's DPI.
QFont pixelFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A small aircraft seen from above, nose to the right, centred at c, span s.
void drawAircraft(QPainter& p, QPointF c, qreal s, QColor body) {
    // The outline runs from the nose along the upper side to the tail and back along the lower
    // side. Each point off the axis has a mirror image with the opposite y offset, so change both
    // together. With s = 100 the aircraft is 102 long and 90 across the wings.
    QPainterPath plane;
    plane.moveTo(c.x() + s * 0.5, c.y());
    plane.lineTo(c.x() + s * 0.1, c.y() - s * 0.07);
    plane.lineTo(c.x() - s * 0.05, c.y() - s * 0.45);
    plane.lineTo(c.x() - s * 0.18, c.y() - s * 0.45);
    plane.lineTo(c.x() - s * 0.1, c.y() - s * 0.07);
    plane.lineTo(c.x() - s * 0.38, c.y() - s * 0.06);
    plane.lineTo(c.x() - s * 0.48, c.y() - s * 0.2);
    plane.lineTo(c.x() - s * 0.52, c.y() - s * 0.2);
    plane.lineTo(c.x() - s * 0.47, c.y());
    plane.lineTo(c.x() - s * 0.52, c.y() + s * 0.2);
    plane.lineTo(c.x() - s * 0.48, c.y() + s * 0.2);
    plane.lineTo(c.x() - s * 0.38, c.y() + s * 0.06);
    plane.lineTo(c.x() - s * 0.1, c.y() + s * 0.07);
    plane.lineTo(c.x() - s * 0.18, c.y() + s * 0.45);
    plane.lineTo(c.x() - s * 0.05, c.y() + s * 0.45);
    plane.lineTo(c.x() + s * 0.1, c.y() + s * 0.07);
    plane.closeSubpath();
    p.setPen(QPen(QColor(20, 24, 30), 1));
    p.setBrush(body);
    p.drawPath(plane);
}

// Draws the cells of a code list in columns of `rows` rows inside area.
void drawCodeColumns(QPainter& p, const QRectF& area, const QStringList& cells, int rows) {
    // Rounds up, so a part-filled column still counts: 21 cells in 7 rows give 3 columns, and 7
    // cells in 4 rows give 2. The number of rows must be above zero.
    const int columns = static_cast<int>((cells.size() + rows - 1) / rows);
    const qreal cw = area.width() / columns, rh = area.height() / rows;
    for (int i = 0; i < cells.size(); ++i) {
        // Cells fill downwards, then to the right: with 7 rows, index 8 lands in the second
        // column, second row.
        const QRectF cell(area.left() + cw * (i / rows), area.top() + rh * (i % rows), cw, rh);
        p.drawText(cell.adjusted(6, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
    }
    // The pen changes only after the texts, which use the caller's font and pen. The dotted pen is
    // still set on return, so a caller that draws more text has to set its own again.
    p.setPen(QPen(kRule, 1, Qt::DotLine));
    for (int c = 1; c < columns; ++c)
        p.drawLine(QPointF(area.left() + cw * c, area.top() + 2), QPointF(area.left() + cw * c, area.bottom() - 2));
}

QPixmap paperPixmap(QSize size) {
    QPixmap pixmap(size);
    // The fill comes before the painter is opened, since Qt does not allow a pixmap to be filled
    // while it is being painted on.
    pixmap.fill(kPaper);
    QPainter p(&pixmap);
    p.setPen(QPen(kRule, 1));
    // The half-pixel offset puts the one-pixel line on whole pixels, and the reduced size keeps
    // the right and bottom edges inside the pixmap.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pixmap;
}

}  // namespace

QPixmap EditorArt::banner(QSize size, const QString& title, const QString& subtitle, QColor accent) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, kNight);
    sky.setColorAt(1, accent);
    // This fill has to cover the whole pixmap, whose contents are undefined until then; the glow
    // and the grid are translucent and rely on it.
    p.fillRect(pixmap.rect(), sky);
    QRadialGradient glow(w * 0.82, h * 0.35, h * 0.8);
    glow.setColorAt(0, QColor(255, 214, 130, 150));
    glow.setColorAt(1, Qt::transparent);
    p.fillRect(pixmap.rect(), glow);

    // The grid is a fixed 20 pixels apart, so a larger banner gets more lines, not wider squares.
    p.setPen(QPen(QColor(255, 255, 255, 24), 1));
    for (qreal x = 0; x < w; x += 20) p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (qreal y = 0; y < h; y += 20) p.drawLine(QPointF(0, y), QPointF(w, y));

    // A formation crossing the band, and the ground below it.
    for (int i = 0; i < 3; ++i)
        drawAircraft(p, QPointF(w * (0.7 + 0.1 * i), h * (0.14 + 0.08 * (i % 2))), h * 0.13,
                     QColor(200, 210, 225));
    QPainterPath ground;
    ground.moveTo(0, h);
    ground.lineTo(0, h * 0.86);
    // Heights of the skyline as fractions of h, where a larger number is lower. The points are
    // spread evenly and the last falls exactly on the right edge: at a width of 400 they are 50
    // pixels apart.
    const std::array<qreal, 8> ridge{0.8, 0.9, 0.78, 0.88, 0.82, 0.92, 0.8, 0.87};
    for (std::size_t i = 0; i < ridge.size(); ++i)
        ground.lineTo(w * static_cast<qreal>(i + 1) / static_cast<qreal>(ridge.size()), h * ridge[i]);
    ground.lineTo(w, h);
    ground.closeSubpath();
    p.fillPath(ground, QColor(8, 18, 36));

    // The title takes 16% of the height, held between 14 and 34 pixels: a height of 100 gives 16,
    // a height of 300 would give 48 and is cut to 34. The subtitle is half of that but at least
    // 11, and its area starts where the title's ends, so the two move together.
    const int titlePixels = qBound(14, static_cast<int>(h * 0.16), 34);
    p.setFont(pixelFont(titlePixels, true));
    const QRectF titleArea(w * 0.05, h * 0.36, w * 0.9, titlePixels * 1.5);
    p.setPen(QColor(0, 0, 0, 130));
    p.drawText(titleArea.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(QColor(242, 246, 255));
    p.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(pixelFont(qMax(11, titlePixels / 2)));
    p.setPen(QColor(214, 228, 246));
    p.drawText(QRectF(w * 0.05, titleArea.bottom(), w * 0.9, titlePixels), Qt::AlignLeft | Qt::AlignVCenter,
               subtitle);
    return pixmap;
}

QPixmap EditorArt::airSupportIcon(AirSupport kind, QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(70, 120, 190));
    sky.setColorAt(1, QColor(170, 200, 230));
    p.fillRect(pixmap.rect(), sky);
    // The aircraft sits a little above the middle, which leaves room for the row of bombs at 0.88
    // h.
    const QPointF c(w * 0.5, h * 0.45);
    const qreal s = qMin(w, h) * 0.9;
    switch (kind) {
    case AirSupport::CarpetBomber:
        drawAircraft(p, c, s, QColor(90, 100, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(w * (0.15 + 0.17 * i), h * 0.88), 2.2, 2.2);
        break;
    case AirSupport::Bomber:
        drawAircraft(p, c, s, QColor(120, 120, 130));
        break;
    // The braces are required: without them the later case label would jump past the
    // initialisation of the gradients, which C++ rejects.
    case AirSupport::MeteorStrike: {
        // The gradient follows the same line as the stroke, so the tail fades in from nothing
        // towards the rock. The rock is painted afterwards and covers most of the tail's round
        // end.
        QLinearGradient tail(w * 0.1, h * 0.1, w * 0.62, h * 0.62);
        tail.setColorAt(0, QColor(255, 240, 180, 0));
        tail.setColorAt(1, QColor(255, 150, 40, 230));
        p.setPen(QPen(QBrush(tail), h * 0.22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(w * 0.1, h * 0.1), QPointF(w * 0.62, h * 0.62));
        QRadialGradient rock(w * 0.66, h * 0.66, h * 0.22);
        rock.setColorAt(0, QColor(255, 230, 150));
        rock.setColorAt(1, QColor(170, 60, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(rock);
        p.drawEllipse(QPointF(w * 0.66, h * 0.66), h * 0.2, h * 0.2);
        break;
    }
    case AirSupport::ChrysanthemumBomber:
        p.setPen(QPen(QColor(250, 210, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        // Rings of radius 0.14 h, 0.28 h and 0.42 h. They are drawn before the aircraft, so that
        // it lies on top of them.
        for (int i = 1; i <= 3; ++i) p.drawEllipse(c, h * 0.14 * i, h * 0.14 * i);
        drawAircraft(p, c, s * 0.8, QColor(150, 70, 60));
        break;
    }
    p.setPen(QPen(QColor(30, 40, 60), 1));
    // Some cases leave a brush set; without this reset the frame would be filled and hide the
    // picture.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pixmap;
}

QPixmap EditorArt::turretUnitCodes(QSize size) {
    QPixmap pixmap = paperPixmap(size);
    QPainter p(&pixmap);
    const qreal w = size.width(), h = size.height();
    // The heading takes 16% of the height but no more than 26 pixels: 16 at a height of 100, 26 at
    // a height of 200.
    const qreal head = qMin<qreal>(26, h * 0.16);
    p.setFont(pixelFont(14, true));
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, w, head), Qt::AlignCenter, tr("单位"));
    p.setPen(QPen(kRule, 1));
    p.drawLine(QPointF(8, head), QPointF(w - 8, head));

    // The order matters, as the list is laid out down the columns: with 7 rows the first column
    // holds 01 to 07 and the second 08 to 14. The numbers are part of the texts and skip from 15
    // to 25. The special units have other codes in troopUnitCodes (科迪亚克 is 25 here and 41 there),
    // so the two lists cannot share entries.
    const QStringList cells{
        tr("01  轻型防空设施"), tr("02  中型防空设施"), tr("03  重型防空设施"),
        tr("04  轻型炮兵"),     tr("05  中型炮兵"),     tr("06  重型炮兵"),
        tr("07  轻型装甲坦克"), tr("08  中型装甲坦克"), tr("09  重型装甲坦克"),
        tr("10  轻型喷火器"),   tr("11  中型喷火器"),   tr("12  重型喷火器"),
        tr("13  轻型特派坦克"), tr("14  中型特派坦克"), tr("15  重型特派坦克"),
        tr("25  科迪亚克"),     tr("26  空对空复仇者"), tr("27  美洲狮"),
        tr("28  格林机关炮"),   tr("29  阿基里斯"),     tr("30  罗根炸弹"),
    };
    p.setFont(pixelFont(12));
    p.setPen(kInk);
    drawCodeColumns(p, QRectF(4, head + 2, w - 8, h - head - 6), cells, 7);
    return pixmap;
}

QPixmap EditorArt::troopUnitCodes(QSize size) {
    QPixmap pixmap = paperPixmap(size);
    QPainter p(&pixmap);
    const qreal w = size.width(), h = size.height();

    // Left: the tank codes, one column per kind, light to heavy downwards.
    const QStringList kinds{tr("防空"), tr("炮兵"), tr("装甲"),
                            tr("喷火"), tr("特派")};
    const QStringList weights{tr("轻型"), tr("中型"), tr("重型")};
    // Four equal rows: one for the headings and three for the weights. The first 28% of the
    // table's width holds the weight names, and the kinds share the rest equally.
    const qreal tableWidth = w * 0.58, rh = (h - 4) / 4, firstColumn = tableWidth * 0.28;
    const qreal cw = (tableWidth - firstColumn) / static_cast<qreal>(kinds.size());
    p.setFont(pixelFont(12, true));
    p.setPen(kInk);
    p.drawText(QRectF(4, 2, firstColumn, rh), Qt::AlignCenter, tr("坦克代码"));
    for (int k = 0; k < kinds.size(); ++k)
        p.drawText(QRectF(4 + firstColumn + cw * k, 2, cw, rh), Qt::AlignCenter, kinds[k]);
    p.setFont(pixelFont(12));
    for (int r = 0; r < weights.size(); ++r) {
        const qreal y = 2 + rh * (r + 1);
        p.drawText(QRectF(4, y, firstColumn, rh), Qt::AlignCenter, weights[r]);
        // Codes count through the three weights of a kind before the next kind starts, so the
        // order of kinds and weights fixes them: 重型 (r = 2) of 炮兵 (k = 1) gives 1 * 3 + 2 + 1 = 6,
        // and the last cell gives 15.
        for (int k = 0; k < kinds.size(); ++k)
            p.drawText(QRectF(4 + firstColumn + cw * k, y, cw, rh), Qt::AlignCenter, QString::number(k * 3 + r + 1));
    }
    p.setPen(QPen(kRule, 1));
    p.drawLine(QPointF(6, 2 + rh), QPointF(4 + tableWidth, 2 + rh));
    p.drawLine(QPointF(4 + firstColumn, 4), QPointF(4 + firstColumn, h - 4));
    p.drawLine(QPointF(8 + tableWidth, 4), QPointF(8 + tableWidth, h - 4));

    // Right: the special units.
    const qreal left = 12 + tableWidth;
    p.setFont(pixelFont(12, true));
    p.setPen(kInk);
    p.drawText(QRectF(left, 2, w - left - 4, rh), Qt::AlignCenter, tr("特殊单位"));
    const QStringList specials{tr("飞碟 40"), tr("科迪亚克 41"), tr("空对空 42"),
                               tr("美洲狮 43"), tr("格林 44"), tr("阿基里斯 45"),
                               tr("罗根炸蛋 46")};
    p.setFont(pixelFont(12));
    // Seven entries in 4 rows make two columns. These rows are lower than those of the tank table,
    // as four of them share the height of about three, so the two halves do not line up.
    drawCodeColumns(p, QRectF(left, 2 + rh, w - left - 4, h - rh - 6), specials, 4);
    return pixmap;
}

}  // namespace torvane
