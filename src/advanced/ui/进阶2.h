#pragma once

#include "advanced/UnitAttributeMap.h"
#include "gamelink/GameLink.h"

#include <QWidget>

#include <array>
#include <initializer_list>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace torvane {

struct AppContext;

// The unit attribute editor of the base edition: hit points, attack, speed and range of 22
// unit kinds read from the game's code, changed and restored; beside the grid the column of
// code patches ("其他修改") and, in the about frame, the air-support key lock. Every
// operation attaches to the game with the window's own link and ends silently without it.
// (A plain widget: its name is the form's, which the meta-object compiler cannot read, so
// it has no signals of its own; its controls carry their form names.)
class 进阶2 final : public QWidget {
public:
    static constexpr int kKeyLockMs = 10;

    explicit 进阶2(AppContext& context, QWidget* parent = nullptr);
    ~进阶2() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGrid();
    void buildGridButtons();
    void buildPatchColumn();
    void buildAboutFrame();
    void buildKeyLock(QWidget* frame);
    QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                           int width, int height);

    QLineEdit* box(int row, AttributeColumn column) const;
    void readColumn(AttributeColumn column);
    void writeColumns(std::initializer_list<AttributeColumn> columns);
    void restoreColumn(AttributeColumn column);
    void restoreUnits();  // Command10: the four restores, then the four reads
    void restoreAll();    // Command27

    AppContext& context_;
    GameLink link_;
    std::array<QLineEdit*, 100> text_{};  // Text1..Text100
    QLineEdit* text101_ = nullptr;
    QPushButton* command29_ = nullptr;  // flag write
    QPushButton* command30_ = nullptr;  // code write
    QCheckBox* check1_ = nullptr;
    QTimer* timer1_ = nullptr;
};

}  // namespace torvane
