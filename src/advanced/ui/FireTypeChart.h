#pragma once

#include <QWidget>

namespace torvane {

// The chart of the 35 fire-type codes the fire-type editor shows on "显示": three columns of
// cells such as "[08,09]喷火", filled green where the code has an attack effect, blue where it
// has none and red where it tends to make the game raise an error.
class FireTypeChart final : public QWidget {
    Q_OBJECT
public:
    enum class Effect { Attack, NoAttack, Error };
    struct Cell {
        const char* codes;  // "[08,09]"
        const char* text;   // UTF-8
        Effect effect;
    };
    static constexpr int Rows = 11;  // cells per column

    explicit FireTypeChart(QWidget* parent);

    static QColor colour(Effect effect);
    // Where the cell of column c (0-2) and row r (0-10) is drawn.
    QRectF cellRect(int column, int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace torvane
