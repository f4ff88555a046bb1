#pragma once

#include "common/FileFingerprint.h"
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

// Form "Money2": its objectName and window-registry key.
// The map settings editor: each side's money, research, UFO, air-force and turret settings
// and the mission time limit, kept in the header of one map file. The window opens a map
// while it loads (before it is shown) and writes the whole file back on "保存". When that
// first open is cancelled or refused the window goes away instead of showing; nothing else
// closes. Edits not yet saved are never lost without a question, and a file changed on disk
// since it was opened is never written over without one.
class MapSettingsEditor final : public QWidget {
    Q_OBJECT
public:
    explicit MapSettingsEditor(AppContext& context, QWidget* parent = nullptr);
    ~MapSettingsEditor() override;

    // The path of the open map; empty while none is open.
    QString path() const { return path_; }

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void open();
    bool loadFrom(const QString& path);
    void fill();
    // Whether the controls hold values that differ from the map as opened or last saved.
    bool edited() const;
    // Before the edits held could be lost: saved, discarded or kept (false: stay as we are).
    bool settleEdits();
    // The header fields the controls show, written over `header`.
    MapHeader collect(MapHeader header) const;
    bool save();
    void timeLimitToggled(bool on);

    AppContext& context_;
    // The open map and where it came from; both change only when a map was read whole, so a
    // refused open never points a later save at another file.
    QString path_;
    std::optional<EdtImage> image_;
    FileFingerprint fingerprint_;  // the file as this window opened or last saved it
    MapHeader shown_;              // the header fields as the controls showed them then
    bool loading_ = true;
    bool abandoned_ = false;       // the open while loading came to nothing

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
