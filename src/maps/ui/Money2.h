#pragma once

#include "maps/EdtImage.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvane {

struct AppContext;
class DigitBox;
class StatusLine;

// The map settings editor: each side's money, research, UFO, air-force and turret settings
// and the mission time limit, kept in the header of one map file. The window opens a map
// while it loads (before it is shown) and writes the whole file back on "保存".
class Money2 final : public QWidget {
    Q_OBJECT
public:
    explicit Money2(AppContext& context, QWidget* parent = nullptr);
    ~Money2() override;

    // The path of the open map; empty while none is open.
    QString path() const { return path_; }

private:
    void buildControls();
    void open();
    void fill();
    // The header fields the controls show, written over `header`.
    MapHeader collect(MapHeader header) const;
    void save();
    void timeLimitToggled(bool on);

    AppContext& context_;
    // The open map and where it came from; both change only when a map was read whole, so a
    // refused open never points a later save at another file.
    QString path_;
    std::optional<EdtImage> image_;
    bool loading_ = true;

    std::array<DigitBox*, 2> JJJ_{};
    std::array<DigitBox*, 2> YYY_{};
    std::array<QCheckBox*, 2> Disk_{};
    std::array<DigitBox*, 22> M255_{};  // 0..9 air force, 20/21 UFO attack; 10..19 unused
    std::array<QCheckBox*, 10> AirF_{};
    QCheckBox* Check1_ = nullptr;
    DigitBox* TT_ = nullptr;
    QLabel* minutesLabel_ = nullptr;
    std::array<QRadioButton*, 3> Option1_{};
    QButtonGroup* outcomes_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QLineEdit* SS_ = nullptr;
    StatusLine* status_ = nullptr;  // Label1, Timer1
};

}  // namespace torvane
