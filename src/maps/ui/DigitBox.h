#pragma once

#include <QLineEdit>

namespace torvane {

class UiServices;

// A text box of the map tools that holds a whole number from 0 to its cap. Typing accepts the
// digits 0-9 and Backspace; any other character is discarded with a beep (moving the cursor,
// Delete and the clipboard shortcuts still work). After every change of the text, typed,
// pasted or set by the program, the text is rewritten as the decimal form of its value, at
// most the cap, so an emptied box shows "0" and "007" becomes "7". Text that is not made of
// digits alone (a pasted "-5" or "1.5") is refused: the box keeps its previous text and beeps.
// While capping is off the box leaves its text alone (the time-limit box while the limit is
// off stays empty).
class DigitBox final : public QLineEdit {
    Q_OBJECT
public:
    DigitBox(UiServices& ui, int cap, QWidget* parent);

    int cap() const { return cap_; }
    void setCapping(bool on);
    bool capping() const { return capping_; }
    // The value the text stands for; an empty box is 0.
    int value() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void normalise(const QString& text);

    UiServices& ui_;
    int cap_;
    bool capping_ = true;
    QString accepted_;
};

}  // namespace torvane
