/*
 * Shows a window by name, calling make only when its QPointer is empty, which happens on first use
 * and again once Qt has deleted the window.
 */
#include "app/WindowRegistry.h"

namespace torvane {

QWidget* WindowRegistry::show(const QString& name, const std::function<QWidget*()>& make) {
    QPointer<QWidget>& slot = windows_[name];
    if (!slot) {
        slot = make();
        if (!slot) return nullptr;
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

QWidget* WindowRegistry::find(const QString& name) const { return windows_.value(name); }

}  // namespace torvane
