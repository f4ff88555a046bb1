#pragma once

#include "gamelink/GameEdition.h"
#include "gamelink/GameLink.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace torvane {

struct AppContext;

// The coordinate locator: reads where the game's view stands (CameraX, CameraY) in the
// edition the user picks, once per button press or every 10 ms while a check box is
// ticked, and shows each coordinate in hexadecimal and in decimal. It keeps its own link
// to the game.
class dingwei final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kReadIntervalMs = 10;

    explicit dingwei(AppContext& context, QWidget* parent = nullptr);
    ~dingwei() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(QWidget* client);
    // One read of the edition's camera into the four boxes (Command1/2, Timer1/2).
    void read(GameEdition edition);
    void showAbout();

    AppContext& context_;
    GameLink link_;
    std::array<QLineEdit*, 4> boxes_{};  // Text1..Text4
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLabel* checkLabel1_ = nullptr;
    QLabel* checkLabel2_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QPointer<QWidget> about_;
    bool placed_ = false;
};

}  // namespace torvane
