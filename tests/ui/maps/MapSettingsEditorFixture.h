#pragma once

#include "FileToolFixture.h"

#include "maps/ui/MapSettingsEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace torvane::test {

inline const QString kNotice = QStringLiteral("本程序会直接保存，请注意备份！");

// A map whose header holds only values the editor shows as they are, so a save without
// edits must give the file back byte for byte: money 123456 / 654321, research 1234 / 4321,
// turret flags and UFO bars 0 or 1, time limit on with 20 minutes and outcome 1. Every
// other byte (opaque header bytes, records, the end) is a pattern.
inline QByteArray plainMap(int size = 700) {
    QByteArray map = patternBytes(size);
    putBytes(map, 8, {0x40, 0xE2, 0x01});    // 123456
    putBytes(map, 12, {0xF1, 0xFB, 0x09});   // 654321
    putBytes(map, 148, {0xD2, 0x04, 0});     // 1234
    putBytes(map, 152, {0xE1, 0x10, 0});     // 4321
    putBytes(map, 92, {1, 0, 1, 0, 1});
    putBytes(map, 102, {0, 1, 0, 1, 0});
    putBytes(map, 136, {0});
    putBytes(map, 140, {1});
    putBytes(map, 260, {1});
    putBytes(map, 264, {20});
    putBytes(map, 268, {1});
    return map;
}

inline void typeInto(QWidget* box, const QString& keys) {
    for (QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, c.toLatin1());
    }
}

// The map settings editor under test: the recording services, crafted maps and its controls.
class MapSettingsEditorFixture {
protected:
    FileToolFixture f_;

    QString mapFile(const QString& name, const QByteArray& bytes) { return f_.file(name, bytes); }

    // Creates the window the way the main window does, answering its open dialog with path.
    std::unique_ptr<MapSettingsEditor> openWindow(const QString& path) {
        f_.ui->fileAnswers << path;
        auto window = std::make_unique<MapSettingsEditor>(*f_.context);
        window->show();
        return window;
    }

    template <class T>
    static T* child(QWidget* window, const QString& name) { return control<T>(window, name); }
    static QLineEdit* box(QWidget* w, const QString& name) { return child<QLineEdit>(w, name); }
    static QCheckBox* tick(QWidget* w, const QString& name) { return child<QCheckBox>(w, name); }
    static QRadioButton* option(QWidget* w, int i) {
        return child<QRadioButton>(w, QStringLiteral("Option1(%1)").arg(i));
    }
    static void click(QWidget* w, const QString& name) { child<QPushButton>(w, name)->click(); }
    static int selectedOption(QWidget* w) {
        for (int i = 0; i < 3; ++i)
            if (option(w, i)->isChecked()) return i;
        return -1;
    }
};

}  // namespace torvane::test
