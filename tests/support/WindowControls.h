#pragma once

#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

#include <source_location>
#include <type_traits>

namespace torvane::test {

// The control of that object name. When the window has none, the test fails with the
// control's name and the window's, and goes on with a stand-in control of no name owned by
// the window, so that the failure is reported instead of a crash on a null control (later
// checks on the stand-in may fail too). A control of an abstract type, or one that needs more
// than its parent (a scheduler tick), has no stand-in: the
// test program then ends, after saying which control was missing.
template <class T>
T* control(const QWidget* window, const QString& name,
           const std::source_location where = std::source_location::current()) {
    if (T* found = window->findChild<T*>(name)) return found;
    const QString missing = QStringLiteral("no %1 \"%2\" in window \"%3\" (%4)")
                                .arg(QString::fromLatin1(T::staticMetaObject.className()), name,
                                     window->objectName(), QString::fromLatin1(window->metaObject()->className()));
    QTest::qFail(qPrintable(missing), where.file_name(), static_cast<int>(where.line()));
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        qFatal("%s", qPrintable(missing));
    } else {
        auto* standIn = new T();
        standIn->setParent(const_cast<QWidget*>(window));
        return standIn;
    }
}

// A place of the layout tables (twips) in pixels at 96 dpi: 15 twips to the pixel, rounded.
inline QRect pixels(int left, int top, int width, int height) {
    const auto px = [](int twips) { return (twips * 2 + 15) / 30; };
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace torvane::test
