/*
 * Judges length alone, in UTF-16 units: with a limit of 2, empty text passes and "abc" is refused.
 */
#include "advanced/ui/TypedLengthValidator.h"

namespace torvane {

TypedLengthValidator::TypedLengthValidator(int length, QObject* parent) : QValidator(parent), length_(length) {}

QValidator::State TypedLengthValidator::validate(QString& input, int&) const {
    return input.size() <= length_ ? Acceptable : Invalid;
}

}  // namespace torvane
