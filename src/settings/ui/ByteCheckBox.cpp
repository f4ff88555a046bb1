#include "settings/ui/ByteCheckBox.h"

namespace torvane {

ByteCheckBox::ByteCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void ByteCheckBox::showByte(std::uint8_t value) {
    kept_ = value;
    const bool odd = value > 1;
    setTristate(odd);
    setCheckState(odd ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
}

std::uint8_t ByteCheckBox::byte() const {
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return kept_;
    case Qt::Unchecked: break;
    }
    return 0;
}

void ByteCheckBox::nextCheckState() {
    // A click on a partly ticked box ticks it, and from then on the box only knows on and off.
    const bool wasPartial = checkState() == Qt::PartiallyChecked;
    setTristate(false);
    setCheckState(wasPartial || checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace torvane
