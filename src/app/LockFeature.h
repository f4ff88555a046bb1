#pragma once

#include "app/LockFeatureTable.h"
#include "gamelink/CoalescedWrites.h"
#include "gamelink/GameEdition.h"
#include "gamelink/TrainerGameLink.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QWidget;

namespace torvane {

class Tick;
class TickScheduler;

// A check box with its value boxes and a 200 ms tick of the program's scheduler that, while the box is ticked,
// rewrites the feature's game variables through the main window's link, at the
// addresses of the edition the main window's option buttons select at that tick. The tick's
// writes are work done off the GUI thread where the program has a worker thread: they read
// what the widgets hold through copies the GUI thread keeps up to date (the tick, the values,
// the edition, the game's process id), and the boxes are enabled and disabled when the tick
// or the game changes, not on every tick. A value
// box whose text the lock cannot use (not a number, or out of the signed 32-bit range) is
// skipped by the writes and shows it: a red frame and a tooltip with the accepted range, as
// soon as the text is there (an empty box once its lock is ticked), gone as soon as the text
// is usable.
class LockFeature final : public QObject {
    Q_DECLARE_TR_FUNCTIONS(torvane::LockFeature)

public:
    // What the feature needs of its window: the scheduler, the link, the game's process id as
    // the watch last found it, and the option button that selects the base edition.
    struct Window {
        QWidget& widget;
        TickScheduler& ticks;
        TrainerGameLink& link;
        const std::atomic<ProcessId>& gamePid;
        const std::atomic<bool>& baseEdition;  // the option button of the base edition is chosen
    };

    static constexpr int kTickMs = 200;

    LockFeature(const LockFeatureRow& row, const Window& window);
    ~LockFeature() override;
    // Ends the tick for good, waiting for a write under way: before the window's link goes.
    void endTicks();

    QCheckBox* checkBox() const { return check_; }
    Tick* timer() const { return timer_; }
    bool runsWithoutGame() const { return runsWithoutGame_; }
    bool hasBoxSync() const { return !syncTicked_.isNull(); }

    // The game watch: the game came or went. The check box follows the game; the value
    // boxes too, except those of a locked feature, which its ticks keep disabled.
    void setUsable(bool usable);
    // The box-sync tick: the synced box gets the text of its check box's state.
    void syncBox();
    // The synced box holds that text already (or there is none); safe from any thread.
    bool boxInStep() const { return boxInStep_; }
    // The feature was unticked and leaves its boxes to the next watch tick, which must then
    // come to the GUI thread; safe from any thread, and forgotten once asked.
    bool takeAwaitsWatch() { return awaitsWatch_.exchange(false); }

private:
    // One write of a tick: where, how many bytes, and where the value comes from.
    struct Target {
        GameAddress address;
        int width;
        LockValue from;
        std::int32_t constant;
    };
    struct Box {
        QLineEdit* edit = nullptr;
        std::optional<std::int32_t> value;  // the box's text as a lock value, kept up to date
        bool read = false;                  // some write of the feature takes its value
    };

    void tick();  // maybe on the worker thread
    void noteBoxStep();
    void setBoxesEnabled(bool enabled);
    void markUnusable(const Box& box);
    static std::vector<Target> targetsFor(const LockFeatureRow& row, GameEdition edition);

    TrainerGameLink& link_;
    const std::atomic<ProcessId>& gamePid_;
    const std::atomic<bool>& baseEdition_;
    std::atomic<bool> locked_{false};  // the check box is ticked
    std::atomic<bool> boxInStep_{true};  // see boxInStep, kept up to date by the GUI thread
    std::atomic<bool> awaitsWatch_{false};
    std::mutex valuesMutex_;           // over the boxes' values, which the tick reads
    QCheckBox* check_ = nullptr;
    Tick* timer_ = nullptr;
    std::array<Box, 2> boxes_;
    std::array<std::vector<Target>, 2> targets_;  // Base, WarManiac; empty where the edition has none
    CoalescedWrites writes_;                      // a tick's writes, kept for their buffers
    bool idleKeepsBoxes_ = false;
    bool runsWithoutGame_ = false;
    bool writesCode_ = false;  // its sites lie in the game's code, which the game never changes
    QString syncTicked_;  // null when the box is not kept in step
    QString syncUnticked_;
};

}  // namespace torvane
