#include "maps/ui/CellEditor.h"

#include "maps/RecordLists.h"
#include "ui/UiServices.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace torvane {

CellEditor::CellEditor(UiServices& ui, QWidget* parent) : QLineEdit(parent), ui_(ui) {
    setObjectName(QStringLiteral("Text1"));
    setAlignment(Qt::AlignCenter);
    // At most three digits; pasted text that is not a whole number 0-999 is refused whole.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    hide();
    connect(this, &QLineEdit::textChanged, this, &CellEditor::takeText);
    connect(this, &QLineEdit::inputRejected, this, [this] { ui_.beep(); });
}

void CellEditor::open(const QRect& place, const QString& value) {
    setGeometry(place);
    armed_ = false;
    setText(value);
    armed_ = true;
    show();
    raise();
    setFocus();
    selectAll();
}

void CellEditor::takeText(const QString& text) {
    bool numeric = false;
    int value = text.toInt(&numeric);
    if (!numeric) value = 0;
    if (value > RecordLists::CellCap) {
        setText(QString::number(RecordLists::CellCap));  // runs this again with 255
        return;
    }
    if (!armed_) return;
    // The box only ever holds digits the user typed; a value put there by open() (a tile left
    // of the map shows -1) is brought into range before it is stored.
    emit valueEdited(RecordLists::capped(value));
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Delete) {
        del();
        emit deletePressed();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        hide();
        ui_.beep();
        return;
    }
    // Backspace, Tab, and copy, cut, paste, select all, undo: pasted text is checked by the
    // validator.
    bool standard = key == Qt::Key_Backspace || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    for (const auto sequence : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                                QKeySequence::Undo, QKeySequence::Redo}) {
        standard = standard || event->matches(sequence);
    }
    const QString typed = event->text();
    // Cursor and other keys that type nothing, and digits, are the box's own.
    const bool digit = typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9');
    if (standard || typed.isEmpty() || digit) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    ui_.beep();
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) hide();
    QLineEdit::focusOutEvent(event);
}

}  // namespace torvane
