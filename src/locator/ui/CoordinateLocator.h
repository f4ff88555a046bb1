#pragma once

#include "gamelink/GameEdition.h"
#include "gamelink/GameLink.h"
#include "locator/CameraReading.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <chrono>
#include <mutex>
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
// ticked, and shows each coordinate in hexadecimal and in decimal. The continuous reads are
// ticks whose work is done off the GUI thread where the program has a worker thread: the
// GUI thread only wakes to show a reading. They keep a link to the game of their own, apart
// from the buttons' link.
class CoordinateLocator final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kReadIntervalMs = 10;
    // The continuous reads tick every period but show a reading in the boxes at most about 25
    // times a second (every fourth period): more often than anyone reads numbers would only
    // cost painting, and the game is read only when a reading can be shown (until then the
    // ticks do not run: they are paced, TickSchedule::PacedRun). With both
    // editions read, the boxes show each edition's reading in turn for half a second, long
    // enough to read the numbers (the edition not being played shows whatever its addresses
    // hold, so every turn changes all four boxes).
    static constexpr int kShowIntervalMs = 35;
    static constexpr int kTurnIntervalMs = 500;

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
    void setContinuous(GameEdition edition, bool on);  // Check1/2
    // A tick of Timer1/2, maybe on the worker thread: reads when a reading of the edition is
    // due to be shown, and has the GUI thread show it. Returns how long no reading is due, so
    // that the tick does not run for nothing meanwhile.
    std::chrono::steady_clock::duration continuousRead(GameEdition edition);
    // Under readingsMutex_: the time between readings shown, whether one of the edition is due,
    // and how long none is.
    std::chrono::steady_clock::duration showInterval() const;
    bool readingDue(GameEdition edition, std::chrono::steady_clock::time_point now) const;
    std::chrono::steady_clock::duration idleAfter(std::chrono::steady_clock::time_point now) const;
    // Notes what the boxes show from now on (GUI thread).
    void showReading(GameEdition edition, CameraPosition camera);
    void showInBoxes(CameraPosition camera);
    static std::size_t slot(GameEdition edition);
    void showAbout();

    using Clock = std::chrono::steady_clock;

    AppContext& context_;
    GameLink link_;            // the buttons'
    GameLink continuousLink_;  // the continuous reads', used by their ticks' work only
    std::array<QLineEdit*, 4> boxes_{};  // Text1..Text4
    QCheckBox* baseContinuous_ = nullptr;
    QCheckBox* warManiacContinuous_ = nullptr;
    QLabel* baseContinuousLabel_ = nullptr;
    QLabel* warManiacContinuousLabel_ = nullptr;
    Tick* baseReadTimer_ = nullptr;
    Tick* warManiacReadTimer_ = nullptr;
    // Shared by the GUI thread and the continuous reads' work, under readingsMutex_: which
    // editions are read continuously, whose turn it is when both are, and what the boxes show
    // since when.
    std::mutex readingsMutex_;
    std::array<bool, 2> continuous_{};
    GameEdition turn_ = GameEdition::Base;
    std::optional<Clock::time_point> lastShown_;
    std::optional<CameraPosition> shownCamera_;
    QPointer<QWidget> about_;
    bool placed_ = false;
};

}  // namespace torvane
