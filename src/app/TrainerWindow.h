#pragma once

#include "ui/AppContext.h"
#include "gamelink/TrainerGameLink.h"

#include <QWidget>

#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace torvane {

class LockFeature;
class Tick;

// Form "tyxgq": its objectName and window-registry key.
// The main trainer window: the edition option buttons, the game status, the 25 lock
// features, and the buttons that open the other tools. Its watch looks for the game every
// 500 ms and makes the lock features usable while the game runs; its link keeps the game's
// process open for the locks' writes. The watch, the box sync and the locks tick on the
// program's one scheduler.
class TrainerWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWatchMs = 500;
    static constexpr int kBoxSyncMs = 500;

    explicit TrainerWindow(AppContext& context, QWidget* parent = nullptr);
    ~TrainerWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPictures();
    void buildStatusRow();
    void buildLockFeatures();
    void buildButtons();
    void buildFooter();
    // The hotkeys of the locks, the edition buttons and "all locks off", and the "热键" link.
    void attachHotkeys();
    // The value boxes and the edition as the user left them, and kept as the user changes them.
    void rememberSettings();
    // The banner's context menu: the interface language for the next start.
    void buildLanguageMenu(QWidget* banner);
    void chooseLanguage(InterfaceLanguage language);
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width, int height);

    // Timer1's work, maybe on the worker thread: looks for the game and asks the link how its
    // writes went; wakes the GUI thread (applyWatch) only when that differs from the last
    // tick's finding or the game can't be reached.
    void watchTick();
    void applyWatch(ProcessId pid, std::optional<AccessFailure> failure);
    // Timer23's work, maybe on the worker thread: wakes the GUI thread (boxSyncTick) only when
    // a synced box is out of step with its check box.
    void boxSyncCheck();
    void boxSyncTick();
    // The status line, and once per run a message naming why the game can't be written.
    void showAccess(bool present, ProcessId previous, std::optional<AccessFailure> failure);

    AppContext& context_;
    TrainerGameLink link_;
    std::atomic<ProcessId> gamePid_{0};  // also read by the locks' writes, maybe on the worker thread
    std::atomic<bool> baseEditionChosen_{true};  // Option1, for the same
    std::string_view searchedTitle_;
    QRadioButton* baseEdition_ = nullptr;
    QRadioButton* warManiacEdition_ = nullptr;
    QLabel* gameStatus_ = nullptr;
    Tick* watch_ = nullptr;
    Tick* boxSync_ = nullptr;
    std::vector<LockFeature*> features_;      // in the order of their check boxes
    std::vector<LockFeature*> syncedFeatures_;
    bool placed_ = false;
    bool unreachable_ = false;  // the game is there but its memory can't be written
    bool problemShown_ = false;
    // The watch's work's own memory of the last tick (its thread only).
    bool watched_ = false;
    ProcessId watchedPid_ = 0;
    bool watchedUnreachable_ = false;
};

}  // namespace torvane
