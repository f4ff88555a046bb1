#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace torvane {

struct AppContext;

// Form "Form123232": its objectName and window-registry key.
// The start-up splash: attaches the skin, shows the picture and the loading line on top of
// every other window for three seconds, then shows the main window "tyxgq" and closes for
// good (it deletes itself on close). It also carries the skin chooser, whose buttons lie below
// the visible area.
class SplashWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(AppContext& context, QWidget* parent = nullptr);

    // Asks for a skin file; the chosen path, or empty when the user cancels.
    QString GetFile();

private:
    void load();
    void Timer1_Timer();
    void Command1_Click();
    void List1_DblClick();

    AppContext& context_;
    QString skinFolder_;  // the program's folder with a trailing separator
    // The skin dialog is modal and owned by this window: a hand-over while it is open waits
    // with the closing until the user has answered.
    bool choosingSkin_ = false;
    bool closeWhenChosen_ = false;

    QLabel* Image1;
    QLabel* Image2;
    QLineEdit* Text1;
    QTimer* Timer1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QListWidget* List1;
};

}  // namespace torvane
