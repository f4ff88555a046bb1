#pragma once

#include <QValidator>

namespace torvane {

// Keeps what the user types into a box to a number of characters, as an edit box's maximum
// length does, without cutting text the program puts there: a read may show "255" in a box
// that takes two typed characters. Typing into a box whose text is too long already is
// refused until it is short enough.
class TypedLengthValidator final : public QValidator {
    Q_OBJECT
public:
    TypedLengthValidator(int length, QObject* parent);

    int length() const { return length_; }
    State validate(QString& input, int& position) const override;

private:
    int length_;
};

}  // namespace torvane
