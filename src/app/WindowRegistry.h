#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace torvane {

// Every tool window exists at most once: showing it again raises the same window; a window
// that was closed (and so deleted) is created afresh and runs its load handling again.
class WindowRegistry {
public:
    // Shows the window registered under name, creating it with make() when there is none.
    QWidget* show(const QString& name, const std::function<QWidget*()>& make);
    QWidget* find(const QString& name) const;

private:
    QHash<QString, QPointer<QWidget>> windows_;
};

}  // namespace torvane
