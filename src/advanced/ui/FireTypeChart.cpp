/*
 * Paints a fixed table of fire-type codes as a grid of coloured, captioned cells. The table is a
 * flat array, and painting turns each index into a column and a row, asks cellRect for the place
 * and colour for the fill. The geometry comes from the widget's current size on each paint, so
 * nothing has to be updated when the size changes. Captions are stored untranslated and looked up
 * while painting.
 */
#include "advanced/ui/FireTypeChart.h"

#include "ui/InterfaceTranslation.h"

#include <QCoreApplication>
#include <QPainter>

#include <array>

namespace torvane {
namespace {

using E = FireTypeChart::Effect;

// Down the first column, then the second, then the third.
constexpr std::array<FireTypeChart::Cell, 33> kCells{{
    {"[01]", QT_TRANSLATE_NOOP("FireTypeChart", "导弹"), E::NoAttack},
    {"[02]", QT_TRANSLATE_NOOP("FireTypeChart", "集束炮弹"), E::Attack},
    {"[03]", QT_TRANSLATE_NOOP("FireTypeChart", "小炮弹"), E::Attack},
    {"[04]", QT_TRANSLATE_NOOP("FireTypeChart", "中重炮兵炮弹"), E::Attack},
    {"[05]", QT_TRANSLATE_NOOP("FireTypeChart", "集束炮弹-带攻击"), E::Attack},
    {"[06]", QT_TRANSLATE_NOOP("FireTypeChart", "坦克炮"), E::Attack},
    {"[07]", QT_TRANSLATE_NOOP("FireTypeChart", "格林机关炮"), E::Attack},
    {"[08,09]", QT_TRANSLATE_NOOP("FireTypeChart", "喷火"), E::Attack},
    {"[10]", QT_TRANSLATE_NOOP("FireTypeChart", "卫星射线"), E::NoAttack},
    {"[11]", QT_TRANSLATE_NOOP("FireTypeChart", "离子炮"), E::Attack},
    {"[12]", QT_TRANSLATE_NOOP("FireTypeChart", "未知"), E::NoAttack},

    {"[13]", QT_TRANSLATE_NOOP("FireTypeChart", "碎片"), E::NoAttack},
    {"[14]", QT_TRANSLATE_NOOP("FireTypeChart", "在自身周围产生碎片"), E::NoAttack},
    {"[15,16]", QT_TRANSLATE_NOOP("FireTypeChart", "IE坦克炮塔"), E::Error},
    {"[17]", QT_TRANSLATE_NOOP("FireTypeChart", "菊花轰炸机-圈圈"), E::Attack},
    {"[18]", QT_TRANSLATE_NOOP("FireTypeChart", "地毯轰炸机-蛋蛋"), E::Attack},
    {"[19]", QT_TRANSLATE_NOOP("FireTypeChart", "飞碟-修理光效"), E::NoAttack},
    {"[20]", QT_TRANSLATE_NOOP("FireTypeChart", "飞碟-升级光效"), E::NoAttack},
    {"[21]", QT_TRANSLATE_NOOP("FireTypeChart", "飞碟-破坏光效"), E::NoAttack},
    {"[22]", QT_TRANSLATE_NOOP("FireTypeChart", "烟效-无"), E::NoAttack},
    {"[23]", QT_TRANSLATE_NOOP("FireTypeChart", "影子-无"), E::NoAttack},
    {"[24]", QT_TRANSLATE_NOOP("FireTypeChart", "陨石"), E::Attack},

    {"[25]", QT_TRANSLATE_NOOP("FireTypeChart", "小陨石"), E::Attack},
    {"[26]", QT_TRANSLATE_NOOP("FireTypeChart", "战斗机炸弹"), E::Attack},
    {"[27]", QT_TRANSLATE_NOOP("FireTypeChart", "激光离子炮"), E::Attack},
    {"[28]", QT_TRANSLATE_NOOP("FireTypeChart", "中型离子炮"), E::Attack},
    {"[29]", QT_TRANSLATE_NOOP("FireTypeChart", "重型离子炮"), E::Attack},
    {"[30]", QT_TRANSLATE_NOOP("FireTypeChart", "阿基里斯攻击效果"), E::Attack},
    {"[31]", QT_TRANSLATE_NOOP("FireTypeChart", "飞碟光束"), E::NoAttack},
    {"[32]", QT_TRANSLATE_NOOP("FireTypeChart", "未知"), E::NoAttack},
    {"[33]", QT_TRANSLATE_NOOP("FireTypeChart", "重型特派"), E::Attack},
    {"[34]", QT_TRANSLATE_NOOP("FireTypeChart", "美洲狮"), E::Attack},
    {"[35]", QT_TRANSLATE_NOOP("FireTypeChart", "罗根炸弹"), E::Attack},
}};

// Painting divides the index by Rows to get the column, so the table must fill three columns of 11
// exactly. Two cells carry a pair of codes, which is how 35 codes fit into 33 cells.
constexpr int kColumns = 3;
static_assert(kCells.size() == kColumns * FireTypeChart::Rows);

}  // namespace

FireTypeChart::FireTypeChart(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Image1")); }

QColor FireTypeChart::colour(Effect effect) {
    switch (effect) {
    case Effect::Attack: return {134, 206, 122};
    case Effect::NoAttack: return {128, 170, 232};
    case Effect::Error: return {232, 110, 104};
    }
    // Reached only by a value outside the enumeration, since each named effect returns above.
    return Qt::white;
}

// One pixel is taken off the width and height and the origin is moved by half a pixel, so that the
// outlines at the right and bottom edges still fall inside the widget. At a width of 301 each cell
// is 100 wide and the columns start at 0.5, 100.5 and 200.5.
QRectF FireTypeChart::cellRect(int column, int row) const {
    const qreal cw = (width() - 1.0) / kColumns, rh = (height() - 1.0) / Rows;
    return {0.5 + cw * column, 0.5 + rh * row, cw, rh};
}

void FireTypeChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QFont font = p.font();
    // The text follows the cell height but stays between 10 and 14 pixels: a cell 20 high gives
    // 13, and one 25 high would give 17 and is held at 14.
    font.setPixelSize(qBound(10, static_cast<int>(cellRect(0, 0).height() * 0.68), 14));
    p.setFont(font);
    for (int i = 0; i < static_cast<int>(kCells.size()); ++i) {
        const Cell& cell = kCells[static_cast<std::size_t>(i)];
        // The quotient is the column and the remainder the row: index 14, code [17], lands in
        // column 1, row 3.
        const QRectF place = cellRect(i / Rows, i % Rows);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(colour(cell.effect));
        p.drawRect(place);
        p.setPen(Qt::black);
        // The context string here must equal the one in the table's QT_TRANSLATE_NOOP marks, or
        // the lookup finds no translation and the Chinese text is shown.
        p.drawText(place.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(cell.codes) + QCoreApplication::translate("FireTypeChart", cell.text));
    }
}

}  // namespace torvane
