#pragma once

#include <QCheckBox>

#include <cstdint>

namespace torvane {

// A check box that shows an on/off byte of a file: 0 unticked, 1 ticked. Any other value is
// shown as a partly ticked box and kept as it was, so a file that holds it gets it back
// unchanged unless the user clicks the box; a click makes it a plain on/off box again.
class ByteCheckBox final : public QCheckBox {
    Q_OBJECT
public:
    ByteCheckBox(const QString& caption, QWidget* parent);

    void showByte(std::uint8_t value);
    // The byte to store: the kept value while the box is partly ticked, else 0 or 1.
    std::uint8_t byte() const;

protected:
    void nextCheckState() override;

private:
    std::uint8_t kept_ = 0;
};

}  // namespace torvane
