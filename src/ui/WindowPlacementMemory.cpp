/*
 * An event filter on one window does both halves of the work: the first Show applies the stored
 * position, and later Move events store the new one. Two flags keep the window's own first
 * placement from overwriting the remembered place.
 */
#include "ui/WindowPlacementMemory.h"

#include "ui/Preferences.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace torvane {
namespace {

const QString kWindows = QStringLiteral("windows");

}  // namespace

WindowPlacementMemory::WindowPlacementMemory(Preferences& preferences, QWidget& window, QString name)
    : QObject(&window), preferences_(preferences), window_(window), name_(std::move(name)) {
    window_.installEventFilter(this);
}

bool WindowPlacementMemory::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    switch (event->type()) {
    case QEvent::Show:
        if (placed_ || showing_) return false;
        placed_ = true;
        if (const std::optional<QPoint> place = preferences_.point(kWindows, name_)) {
            // The window places itself as it shows; the remembered place comes after that.
            showing_ = true;
            // Delivered directly, the event skips the filters, so this one is not entered again
            // for it. The call goes through QObject because QWidget declares event() protected.
            static_cast<QObject&>(window_).event(event);
            showing_ = false;
            // Only a strip 24 pixels high at the window's top has to touch a screen, so the title
            // stays within reach of the mouse.
            const QRect title(*place, QSize(window_.frameGeometry().width(), 24));
            for (const QScreen* screen : QGuiApplication::screens())
                if (screen->availableGeometry().intersects(title)) {
                    window_.move(*place);
                    break;
                }
            // The window has already handled this Show above; returning false would deliver it a
            // second time.
            return true;
        }
        return false;
    case QEvent::Move:
        // Moves before the first show or during it are the program's own placement and are not
        // stored.
        if (placed_ && !showing_ && window_.isVisible()) preferences_.setPoint(kWindows, name_, window_.pos());
        return false;
    default:
        return false;
    }
}

}  // namespace torvane
