#pragma once

#include <QDialog>

class QCheckBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;

namespace torvane {

class HotkeyService;

// The hotkey editor: the list of every control a hotkey can stand for with its combination,
// a key-sequence box that binds the combination pressed in it to the chosen control, "清除",
// the ready-made set in one click and the switch of the cue. A combination in use is refused
// with the name of its owner. Hotkeys do not fire while it is open.
class HotkeyEditor final : public QDialog {
public:
    HotkeyEditor(HotkeyService& hotkeys, QWidget* parent = nullptr);
    ~HotkeyEditor() override;

    // Chooses the control the key-sequence box binds.
    void select(const QString& id);

private:
    void fillList();
    void take();  // the combination in the box, bound to the chosen control
    QString chosen() const;

    HotkeyService& hotkeys_;
    QListWidget* list_ = nullptr;
    QLabel* target_ = nullptr;
    QKeySequenceEdit* sequence_ = nullptr;
    QLabel* note_ = nullptr;
    QCheckBox* cue_ = nullptr;
};

}  // namespace torvane
