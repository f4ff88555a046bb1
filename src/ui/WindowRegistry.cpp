/*
 * Creates windows on demand from factories and tracks them by weak pointer, so a window deleted on
 * closing leaves a null slot that the next show fills again.
 */
#include "ui/WindowRegistry.h"

#include "ui/WindowPlacementMemory.h"

namespace torvane {

void WindowRegistry::registerFactory(const QString& name, Factory make) { factories_.insert(name, std::move(make)); }

QWidget* WindowRegistry::show(const QString& name) {
    // An unknown name leaves a null entry behind, which find and closeAllExcept treat as no
    // window.
    QPointer<QWidget>& slot = windows_[name];
    if (!slot) {
        const auto factory = factories_.constFind(name);
        if (factory == factories_.constEnd()) return nullptr;
        slot = (*factory)();
        if (!slot) return nullptr;
        slot->setAttribute(Qt::WA_DeleteOnClose);
        if (preferences_) new WindowPlacementMemory(*preferences_, *slot, name);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

QWidget* WindowRegistry::find(const QString& name) const { return windows_.value(name); }

bool WindowRegistry::closeAllExcept(const QWidget* keep) {
    // Iterates over a copy, since closing a window can run code that changes the map; a window
    // deleted meanwhile reads as null.
    const QList<QPointer<QWidget>> open = windows_.values();
    for (const QPointer<QWidget>& window : open)
        if (window && window != keep && window->isVisible() && !window->close()) return false;
    return true;
}

}  // namespace torvane
