#pragma once

#include "settings/CfgImage.h"
#include "ui/FileSession.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace torvane {

struct AppContext;
class ByteCheckBox;
class StatusLine;

// Form "Money": its objectName and window-registry key.
// The editor of the game's settings file: resolution, shadows, mouse and hotkey settings,
// volumes and switches. Opens a file on "打开cfg文件" and writes it back on "保存". A value
// that its bytes cannot hold is refused, naming the field and the range. Edits not yet saved
// are never lost without a question, and a file changed on disk since it was opened is never
// written over without one.
class GameSettingsEditor final : public QWidget, private FileSession::Tool {
    Q_OBJECT
public:
    explicit GameSettingsEditor(AppContext& context, QWidget* parent = nullptr);
    ~GameSettingsEditor() override;

    // The path of the open settings file; empty while none is open.
    QString path() const { return session_.path(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct NumberBox {
        CfgField field;
        QLineEdit* box;
        int typedLength;  // how many characters the user may type
        QString heading;
    };
    struct SwitchBox {
        CfgField field;
        ByteCheckBox* box;
    };

    void buildControls();
    void showFile(const QString& path, std::vector<std::uint8_t> bytes) override;
    bool holdsEdits() const override;
    bool saveFile() override;
    void fill();
    // What the controls show, to tell whether the user has changed anything since.
    QStringList shownValues() const;
    void warnWhenTicked(int state, ByteCheckBox* box);

    AppContext& context_;
    FileSession session_;
    std::optional<CfgImage> image_;  // the open file as read or last saved
    QStringList shown_;              // shownValues() then

    std::vector<NumberBox> numbers_;
    std::vector<SwitchBox> switches_;
    QPushButton* openButton_ = nullptr;  // Command1
    QPushButton* saveButton_ = nullptr;  // Command2
    QLineEdit* pathBox_ = nullptr;       // SS
    StatusLine* status_ = nullptr;  // Label1, Timer1
};

}  // namespace torvane
