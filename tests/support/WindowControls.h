#pragma once

#include <QRect>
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

// A place of the layout tables (twips) in pixels at 96 dpi: 15 twips to the pixel, rounded.
inline QRect pixels(int left, int top, int width, int height) {
    const auto px = [](int twips) { return (twips * 2 + 15) / 30; };
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace torvane::test
