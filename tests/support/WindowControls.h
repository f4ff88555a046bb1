#pragma once

#include <QString>
#include <QWidget>

namespace torvane::test {

// The control of that object name; the test stops when the window has none.
template <class T>
T* control(const QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

}  // namespace torvane::test
