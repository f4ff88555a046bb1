#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace torvane {

struct AppContext;

// Form "Change": its objectName and window-registry key.
// The side swap tool: one click converts one map file in place, giving the player's
// buildings, turrets and units to the computer and the computer's to the player. A cancelled
// dialog, a refused file or a failed save is said (where there is something to say) and the
// window waits for the next click; nothing else closes.
class SideSwapWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SideSwapWindow(AppContext& context, QWidget* parent = nullptr);

private:
    void convert();

    AppContext& context_;
    QPushButton* swapButton_ = nullptr;
    QLineEdit* warningBox_ = nullptr;
};

}  // namespace torvane
