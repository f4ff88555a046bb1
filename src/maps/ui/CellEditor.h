#pragma once

#include <QLineEdit>

#include <cstdint>

namespace torvane {

class UiServices;

// The edit box laid over the clicked cell of a record page (objectName "Text1"). It takes at
// most three digits: any other typed character beeps and is dropped, and pasted text that is
// not a whole number 0-999 is refused whole with a beep; a value above 255 becomes 255 in the
// box. Backspace, the cursor keys and the clipboard and undo shortcuts work as in any box.
// Enter closes it with a beep; Delete deletes in the box and is passed on (deletePressed).
// Focus going to another control closes it; its own context menu or another window does not.
class CellEditor final : public QLineEdit {
    Q_OBJECT
public:
    CellEditor(UiServices& ui, QWidget* parent);

    // Shows the box over `place` (in its parent's coordinates) holding `value`, all of it
    // selected, with the focus. Putting the value there is no edit.
    void open(const QRect& place, const QString& value);

signals:
    // The user changed the value: 0-255 (an emptied box is 0).
    void valueEdited(std::uint8_t value);
    // Delete was pressed in the box (and has deleted there).
    void deletePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void takeText(const QString& text);

    UiServices& ui_;
    bool armed_ = true;  // false while the box is filled by open()
};

}  // namespace torvane
