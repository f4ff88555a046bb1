#pragma once

#include "LiveWindowFixture.h"
#include "WindowControls.h"
#include "advanced/CodeSite.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <span>
#include <vector>

namespace torvane::test {

using Writes = std::vector<std::pair<GameAddress, std::uint8_t>>;

// The in-memory game, running, the recording desktop and a registry, fresh for each test.
struct EditorFixture : LiveWindowFixture {
    EditorFixture() { reset(); }
};

inline QLineEdit* box(const QWidget& window, const char* name) {
    return control<QLineEdit>(&window, QLatin1String(name));
}

inline void press(const QWidget& window, const char* name) { control<QPushButton>(&window, QLatin1String(name))->click(); }

// One byte written at each site of the list, in order; locked sites get none.
inline Writes bytesAt(std::span<const CodeSite> sites, std::uint8_t value) {
    Writes w;
    for (const CodeSite& s : sites)
        if (s.address) w.emplace_back(*s.address, value);
    return w;
}

// A place of the layout tables (twips) in pixels at 96 dpi: 15 twips to the pixel, rounded.
inline int pixels(int twips) { return (twips * 2 + 15) / 30; }

}  // namespace torvane::test
