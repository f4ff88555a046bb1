/*
 * Builds small maps byte by byte and drives a real MapRecordEditor over them, with fake platform
 * and UI services answering its dialogs. A test joins records from building() and unit(), wraps
 * them with mapOf(), stores them through Harness::writeMap() and passes the path to open(), which
 * clicks the window's own button. Results are read back from the labels, the list models, the
 * messages and questions the fake recorded, or the saved bytes. A Harness has its own window and
 * temporary folder, so two of them share no map. The helpers and constants are inline, so several
 * test programs can include them.
 */
#pragma once

// The building and unit editor under test: crafted maps and the window with fake services.

#include "maps/ui/MapRecordEditor.h"

#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "WindowControls.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace torvane::maptest {

inline const QString kDeleted = QStringLiteral("    (删除)");
inline const QString kNotice = QStringLiteral("本程序会直接保存，请注意备份！");

// ---- crafted maps -------------------------------------------------------------------------

inline QByteArray header() {
    QByteArray bytes(376, '\0');
    // With this formula byte 53 is 123 and byte 175 is 224, the values that start a building and a
    // unit record. A scan that began inside the header would therefore list records that are not
    // there.
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 251);  // opaque, carried
    return bytes;
}

inline QByteArray endMarker() { return QByteArray::fromHex("e81d0000"); }

inline QByteArray building(int code, int owner, int typeLow = 224, int typeHigh = 52) {
    QByteArray bytes(76, '\0');
    bytes[0] = static_cast<char>(123);
    bytes[2] = static_cast<char>(owner * 16 + code % 16);  // an opaque byte that tells records apart
    bytes[4] = static_cast<char>(code);
    bytes[8] = 1;
    // The default 224 is also a unit's first byte, so a reader has to step over a building as a
    // whole; going on byte by byte it would find a unit here.
    bytes[52] = static_cast<char>(typeLow);
    bytes[53] = static_cast<char>(typeHigh);
    bytes[56] = static_cast<char>(owner);
    bytes[64] = 7;
    bytes[68] = 9;
    bytes[72] = 100;
    return bytes;
}

inline QByteArray unit(int code, int owner, int pixelY = 336, int pixelX = 400) {
    QByteArray bytes(20, '\0');
    bytes[0] = static_cast<char>(224);
    bytes[2] = static_cast<char>(owner * 16 + code % 16);
    bytes[4] = static_cast<char>(code);
    bytes[8] = static_cast<char>(owner);
    // Low byte first: the default 336 becomes 80, 1 and 400 becomes 144, 1.
    bytes[12] = static_cast<char>(pixelY & 0xFF);
    bytes[13] = static_cast<char>(pixelY >> 8);
    bytes[16] = static_cast<char>(pixelX & 0xFF);
    bytes[17] = static_cast<char>(pixelX >> 8);
    return bytes;
}

inline QByteArray mapOf(const QByteArray& records) { return header() + records + endMarker(); }

inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// ---- the window under test ----------------------------------------------------------------

struct Harness {
    torvane::test::FakePlatform platform;
    torvane::test::FakeUiServices ui;
    torvane::WindowRegistry windows;
    torvane::AppContext context{platform, ui, windows, QStringLiteral("/opt/torvane")};
    QTemporaryDir dir;
    // Declared last so that it is destroyed first, while the services, the context and the folder
    // it works with still exist.
    std::unique_ptr<MapRecordEditor> window;

    explicit Harness(bool otherCopy = false) {
        // Has to be set before the window is built, because the editor looks for another copy
        // during its construction.
        ui.otherCopy = otherCopy;
        window = std::make_unique<MapRecordEditor>(context);
    }

    template <class T>
    T* get(const QString& name) const {
        return test::control<T>(window.get(), name);
    }
    QPushButton* button(const QString& name) const { return get<QPushButton>(name); }
    QLabel* label(const QString& name) const { return get<QLabel>(name); }
    QListView* list(const QString& name) const { return get<QListView>(name); }
    QLineEdit* box() const { return get<QLineEdit>(QStringLiteral("Text1")); }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString writeMap(const QString& name, const QByteArray& content) const {
        const QString file = path(name);
        if (!writeFile(file, content)) qWarning("cannot write %s", qPrintable(file));
        return file;
    }
    void open(const QString& file) {
        // Queued before the click, since the click runs the whole open, dialog included, before it
        // returns. An empty name stands for a cancelled dialog.
        ui.fileAnswers << file;
        button(QStringLiteral("Command1"))->click();
    }
    void save() { button(QStringLiteral("Command2"))->click(); }

    QString line(const QString& listName, int row) const {
        return list(listName)->model()->index(row, 0).data().toString();
    }
    int rows(const QString& listName) const { return list(listName)->model()->rowCount(); }
    int current(const QString& listName) const {
        const QModelIndex index = list(listName)->currentIndex();
        return index.isValid() ? index.row() : -1;
    }
    void select(const QString& listName, int row) const {
        list(listName)->setCurrentIndex(list(listName)->model()->index(row, 0));
    }
    // Clicks a cell and types into the edit box that appears over it.
    void type(const QString& cell, const QString& keys) const {
        QTest::mouseClick(label(cell), Qt::LeftButton);
        QTest::keyClicks(box(), keys);
    }
    // Shows the window and makes it the active one, for keys that act on the whole window.
    bool activate() const {
        window->show();
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }
};

}  // namespace torvane::maptest
