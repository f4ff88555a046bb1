/*
 * Keeps a line edit's text a plain decimal number within a cap. Key presses are filtered first,
 * then textChanged sends each resulting text, pasted or set by code too, through normalise(),
 * which rewrites it or restores the last accepted text.
 */
#include "maps/ui/DigitBox.h"

#include "ui/UiServices.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace torvane {

namespace {

bool onlyDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The decimal value of a text of digits, held at the cap however many digits it has.
int cappedValue(const QString& digits, int cap) {
    long long v = 0;
    for (QChar c : digits) {
        v = v * 10 + (c.unicode() - u'0');
        // Stopping here keeps v from overflowing on long input: with cap 255, "2559" returns 255
        // at its fourth digit.
        if (v > cap) return cap;
    }
    return static_cast<int>(v);
}

bool isClipboardOrEditShortcut(QKeyEvent* event) {
    return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) ||
           event->matches(QKeySequence::Cut) || event->matches(QKeySequence::SelectAll) ||
           event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
}

}  // namespace

DigitBox::DigitBox(UiServices& ui, int cap, QWidget* parent) : QLineEdit(parent), ui_(ui), cap_(cap) {
    connect(this, &QLineEdit::textChanged, this, &DigitBox::normalise);
}

void DigitBox::setCapping(bool on) {
    capping_ = on;
    // Text left alone while capping was off is corrected at once; an empty box becomes "0".
    if (on) normalise(text());
}

int DigitBox::value() const { return onlyDigits(text()) ? cappedValue(text(), cap_) : 0; }

void DigitBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9' &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool editingKey = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Tab ||
                            key == Qt::Key_Backtab || typed.isEmpty() || isClipboardOrEditShortcut(event);
    if (digit || editingKey) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    ui_.beep();
}

void DigitBox::normalise(const QString& text) {
    if (!capping_) {
        accepted_ = text;
        return;
    }
    if (!onlyDigits(text)) {
        ui_.beep();
        // accepted_ can hold other characters if it was stored while capping was off, hence the
        // "0".
        setText(onlyDigits(accepted_) ? accepted_ : QStringLiteral("0"));
        return;
    }
    const QString shown = QString::number(cappedValue(text, cap_));
    accepted_ = shown;
    // setText() runs normalise() again; the second pass finds the text already equal and ends
    // there.
    if (shown != text) setText(shown);
}

}  // namespace torvane
