#pragma once

#include <QObject>
#include <QString>

namespace torvane {

class Preferences;

// Remembers where the user left a window (section [windows], "<form name>=x,y") and puts it
// there again the next time it shows, over the window's own first placement, as long as the
// place is still on one of the screens. Watches the window it is made for and goes with it.
class WindowPlacementMemory final : public QObject {
public:
    WindowPlacementMemory(Preferences& preferences, QWidget& window, QString name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Preferences& preferences_;
    QWidget& window_;
    QString name_;
    bool placed_ = false;
    bool showing_ = false;
};

}  // namespace torvane
