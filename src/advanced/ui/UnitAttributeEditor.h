#pragma once

#include "advanced/SiteWrites.h"
#include "advanced/UnitAttributeMap.h"
#include "gamelink/GameLink.h"

#include <QWidget>

#include <array>
#include <atomic>
#include <initializer_list>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace torvane {

struct AppContext;
class Tick;

// Form "进阶2": its objectName and window-registry key.
// The unit attribute editor of the base edition: hit points, attack, speed and range of 22
// unit kinds read from the game's code, changed and restored; beside the grid the column of
// code patches ("其他修改") and, in the about frame, the air-support key lock. Every
// operation attaches to the game with the window's own link and ends silently without it.
class UnitAttributeEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKeyLockMs = 10;

    explicit UnitAttributeEditor(AppContext& context, QWidget* parent = nullptr);
    ~UnitAttributeEditor() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGrid();
    void buildGridButtons();
    void buildPatchColumn();
    void buildAboutFrame();
    void buildKeyLock(QWidget* frame);
    // A hotkey id of this window: "进阶2.<objectName>".
    QString hotkeyId(const QWidget* control) const;
    // The button's hotkey clicks it; switchesOn: it turns something on (the cue).
    void attachHotkey(QPushButton* button, bool switchesOn);
    // The air-support key's code, as the hidden box Text101 holds it, written into the game.
    void writeKeyCode();
    // The key flag, written by the button through the link on the GUI thread and on every tick
    // of the lock through its own link, maybe on the worker thread; a refusal is said once,
    // on the GUI thread.
    void holdKeyFlag(GameLink& link);
    // Tells the user when the game refused a write (its sites are back as they were).
    void tellRefusal(WriteOutcome outcome);
    QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                           int width, int height);

    QLineEdit* box(int row, AttributeColumn column) const;
    void readColumn(AttributeColumn column);
    void writeColumns(std::initializer_list<AttributeColumn> columns);
    void restoreColumn(AttributeColumn column);
    void restoreUnits();  // Command10: the four restores, then the four reads
    void restoreAll();    // Command27: the patches' restores first
    // The given writes and the four columns' restores in one write into the game, all or
    // none, then the four reads.
    void restoreUnitsAfter(std::vector<SiteWrite> writes);

    AppContext& context_;
    GameLink link_;  // the buttons' and the boxes'
    std::array<QLineEdit*, 100> attributeBoxes_{};  // Text1..Text100
    QLineEdit* keyCodeBox_ = nullptr;
    QPushButton* holdFlagButton_ = nullptr;  // flag write
    QPushButton* writeCodeButton_ = nullptr;  // code write
    QCheckBox* keyLockBox_ = nullptr;
    Tick* keyLockTimer_ = nullptr;  // its work is done off the GUI thread where the program can
    GameLink keyLockLink_;          // the key lock's own link, used by its tick's work only
    // A refused flag write was said and none was written since (the button's and the lock's).
    std::atomic<bool> keyFlagRefusalShown_{false};
};

}  // namespace torvane
