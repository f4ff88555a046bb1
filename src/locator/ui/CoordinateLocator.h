#pragma once

#include "gamelink/GameEdition.h"
#include "gamelink/GameLink.h"
#include "locator/CameraReading.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace torvane {

struct AppContext;
class Tick;

// Form "dingwei": its objectName and window-registry key.
// The coordinate locator: reads where the game's view stands (CameraX, CameraY) in the
// edition the user picks, once per button press or every 10 ms while a check box is
// ticked (ticks of the program's scheduler), and shows each coordinate in hexadecimal and in
// decimal. It keeps its own link to the game.
class CoordinateLocator final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kReadIntervalMs = 10;
    // The continuous reads read the game every period but show a reading in the boxes at most
    // about 25 times a second (every fourth period): more often than anyone reads numbers
    // would only cost painting. With both editions read, the boxes show each edition's
    // reading in turn for about a tenth of a second, long enough to catch the numbers.
    static constexpr int kShowIntervalMs = 35;
    static constexpr int kTurnIntervalMs = 95;

    explicit CoordinateLocator(AppContext& context, QWidget* parent = nullptr);
    ~CoordinateLocator() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(QWidget* client);
    // One read of the edition's camera into the four boxes (Command1/2).
    void read(GameEdition edition);
    void setContinuous(Tick* timer, bool on);  // Check1/2
    void continuousRead(Tick* timer);          // a tick of Timer1/2
    void showReading(GameEdition edition, CameraPosition camera);
    static std::size_t slot(GameEdition edition);
    void showAbout();

    AppContext& context_;
    GameLink link_;
    std::array<QLineEdit*, 4> boxes_{};  // Text1..Text4
    QCheckBox* baseContinuous_ = nullptr;
    QCheckBox* warManiacContinuous_ = nullptr;
    QLabel* baseContinuousLabel_ = nullptr;
    QLabel* warManiacContinuousLabel_ = nullptr;
    Tick* baseReadTimer_ = nullptr;
    Tick* warManiacReadTimer_ = nullptr;
    // Continuous readings not shown yet, per edition, and what the boxes show since when.
    std::array<std::optional<CameraPosition>, 2> fresh_;
    GameEdition shownEdition_ = GameEdition::Base;
    QElapsedTimer sinceShown_;
    QPointer<QWidget> about_;
    bool placed_ = false;
};

}  // namespace torvane
