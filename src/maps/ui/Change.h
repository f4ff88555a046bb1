#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace torvane {

struct AppContext;

// The side swap tool: one click converts one map file in place, giving the player's
// buildings, turrets and units to the computer and the computer's to the player.
class Change final : public QWidget {
    Q_OBJECT
public:
    explicit Change(AppContext& context, QWidget* parent = nullptr);

private:
    void convert();
    // Says what went wrong and ends the program, as every failed conversion does.
    void fail(const QString& text, const QString& title);

    AppContext& context_;
    QPushButton* Command1_ = nullptr;
    QLineEdit* Text1_ = nullptr;
};

}  // namespace torvane
