#pragma once

#include <QPushButton>

namespace torvane {

// A push button whose caption breaks into lines when it is wider than the button, as the
// two-line captions of the main window's tool buttons need.
class WrappingButton final : public QPushButton {
    Q_OBJECT
public:
    WrappingButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace torvane
