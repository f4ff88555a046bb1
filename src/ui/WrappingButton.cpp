/*
 * Paints the button in two passes: the style draws it without a caption, then the caption is drawn
 * over it, already broken into lines that fit the contents area.
 */
#include "ui/WrappingButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace torvane {
namespace {

// Lines break at the blanks of the caption where they can; a word still wider than the
// button breaks where the script allows (between Chinese characters, before brackets).
QString brokenAtBlanks(const QString& caption, const QFontMetrics& metrics, int width) {
    // Skipping empty parts makes a run of blanks count as one.
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString text;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // With a width of 60, words 25 wide and blanks 5 wide, "aa bb" takes 55 and stays; adding
        // "cc" makes 85, so "cc" starts the next line. A first word is never preceded by a break,
        // however wide.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            text += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return text + line;
}

}  // namespace

WrappingButton::WrappingButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Left in place, the text would also be drawn by the style, on one line beneath the wrapped
    // caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The caption is drawn separately, so it has to follow the style's pressed offset itself.
    const QPoint shift = isDown() ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                  : QPoint();
    painter.drawItemText(area.translated(shift), Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                         brokenAtBlanks(caption, fontMetrics(), area.width()), QPalette::ButtonText);
}

}  // namespace torvane
