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
// the visible area. A main window that cannot be opened is said in a message box, and the
// program's event loop ends with kMainWindowFailed.
class SplashWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMainWindowFailed = 1;  // the program's exit code then

    explicit SplashWindow(AppContext& context, QWidget* parent = nullptr);

    // Asks for a skin file; the chosen path, or empty when the user cancels.
    QString GetFile();

private:
    void load();
    void handOver();
    // Shows the main window; false, after saying why, when it cannot be opened.
    bool openMainWindow();
    void chooseSkin();
    void attachListedSkin();

    AppContext& context_;
    QString skinFolder_;  // the folder holding the skins, with a trailing separator
    // The skin dialog is modal and owned by this window: a hand-over while it is open waits
    // with the closing until the user has answered.
    bool choosingSkin_ = false;
    bool closeWhenChosen_ = false;

    QLabel* background_;
    QLabel* foreground_;
    QLineEdit* loadingLine_;
    QTimer* handOverTimer_;
    QPushButton* chooseSkinButton_;
    QPushButton* aeroOnButton_;
    QPushButton* aeroOffButton_;
    QListWidget* skinList_;
};

}  // namespace torvane
