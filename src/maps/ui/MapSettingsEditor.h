#pragma once

#include "maps/EdtImage.h"
#include "ui/FileSession.h"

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
class MapSettingsEditor final : public QWidget, private FileSession::Tool {
    Q_OBJECT
public:
    explicit MapSettingsEditor(AppContext& context, QWidget* parent = nullptr);
    ~MapSettingsEditor() override;

    // The path of the open map; empty while none is open.
    QString path() const { return session_.path(); }

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void open();
    void showFile(const QString& path, std::vector<std::uint8_t> bytes) override;
    void fill();
    // Whether the controls hold values that differ from the map as opened or last saved.
    bool holdsEdits() const override;
    // The header fields the controls show, written over `header`.
    MapHeader collect(MapHeader header) const;
    bool saveFile() override;
    void timeLimitToggled(bool on);

    AppContext& context_;
    FileSession session_;
    std::optional<EdtImage> image_;  // the open map as read or last saved
    MapHeader shown_;                // the header fields as the controls showed them then
    bool loading_ = true;
    bool abandoned_ = false;       // the open while loading came to nothing

    std::array<DigitBox*, 2> money_{};
    std::array<DigitBox*, 2> research_{};
    std::array<QCheckBox*, 2> ufoProduction_{};
    std::array<DigitBox*, 22> byteBoxes_{};  // the one-byte counts: 0..9 air force, 20/21 UFO attack; 10..19 unused
    std::array<QCheckBox*, 10> turrets_{};   // the turrets each side may build
    QCheckBox* timeLimit_ = nullptr;
    DigitBox* minutes_ = nullptr;
    QLabel* minutesLabel_ = nullptr;
    std::array<QRadioButton*, 3> outcomeOptions_{};
    QButtonGroup* outcomes_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* authorButton_ = nullptr;
    QLineEdit* pathBox_ = nullptr;
    StatusLine* status_ = nullptr;  // Label1, Timer1
};

}  // namespace torvane
