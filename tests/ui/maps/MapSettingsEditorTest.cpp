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

using namespace torvane;
using namespace torvane::test;

namespace {

const QString kNotice = QStringLiteral("本程序会直接保存，请注意备份！");

// A map whose header holds only values the editor shows as they are, so a save without
// edits must give the file back byte for byte: money 123456 / 654321, research 1234 / 4321,
// turret flags and UFO bars 0 or 1, time limit on with 20 minutes and outcome 1. Every
// other byte (opaque header bytes, records, the end) is a pattern.
QByteArray plainMap(int size = 700) {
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

void typeInto(QWidget* box, const QString& keys) {
    for (QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, c.toLatin1());
    }
}

}  // namespace

class MapSettingsEditorTest : public QObject {
    Q_OBJECT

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

private slots:
    void init() {
        f_.reset();
        QVERIFY(f_.dir->isValid());
    }

    // The window opens its map while it is made, before anybody shows it.
    void loadWarnsThenOpensBeforeShowing() {
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        f_.ui->fileAnswers << path;
        MapSettingsEditor window(*f_.context);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.objectName(), QStringLiteral("Money2"));
        QCOMPARE(window.windowTitle(), QStringLiteral("修改器测试版"));
        QCOMPARE(f_.ui->messages.size(), 1);
        QCOMPARE(f_.ui->messages[0].text, QStringLiteral("注意~此功能将改变地图数据~请注意备份~"));
        QVERIFY(!f_.ui->messages[0].title.has_value());
        QCOMPARE(f_.ui->fileRequests.size(), 1);
        QCOMPARE(f_.ui->fileRequests[0].title, QStringLiteral("选择要打开的edt或者net文件！"));
        QCOMPARE(f_.ui->fileRequests[0].filter, QStringLiteral("edt,net文件(*.edt *.net)"));
        QCOMPARE(f_.ui->fileRequests[0].startFolder, QStringLiteral("/program"));
        QCOMPARE(window.path(), path);
        QCOMPARE(box(&window, QStringLiteral("SS"))->text(), path);
        QCOMPARE(child<QLabel>(&window, QStringLiteral("Label1"))->text(), kNotice);
        QVERIFY(child<QPushButton>(&window, QStringLiteral("Command2"))->isEnabled());
        QCOMPARE(f_.ui->programEnds, 0);
    }

    // An open at load that gives no map closes this window only (it is never shown); only
    // another running copy of the program ends the program.
    void loadThatOpensNoMap_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("opens");
        QTest::newRow("another copy running") << "copy" << "程序已经运行！" << "凸 -_- 凸" << false;
        QTest::newRow("dialog cancelled") << "cancel" << "" << "" << false;
        QTest::newRow("532 bytes") << "532" << "文件长度太小！" << "错误" << false;
        QTest::newRow("533 bytes is enough") << "533" << "" << "" << true;
        QTest::newRow("file missing") << "missing" << "文件不存在！" << "错误" << false;
    }
    void loadThatOpensNoMap() {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, opens);
        f_.ui->otherCopy = situation == QLatin1String("copy");
        QString path;
        if (situation == QLatin1String("532") || situation == QLatin1String("533"))
            path = mapFile(QStringLiteral("m.edt"), plainMap(situation.toInt()));
        else if (situation == QLatin1String("missing"))
            path = f_.dir->filePath(QStringLiteral("none.edt"));

        auto window = openWindow(path);
        QCOMPARE(f_.ui->programEnds, situation == QLatin1String("copy") ? 1 : 0);
        QCOMPARE(window->isVisible(), opens);
        QCOMPARE(f_.ui->fileRequests.size(), situation == QLatin1String("copy") ? 0 : 1);
        QCOMPARE(f_.ui->messages.size(), text.isEmpty() ? 1 : 2);
        if (!text.isEmpty()) {
            QCOMPARE(f_.ui->messages[1].text, text);
            QCOMPARE(f_.ui->messages[1].title.value_or(QString()), title);
            QCOMPARE(f_.ui->messages[1].icon,
                     situation == QLatin1String("copy") ? MessageIcon::Information : MessageIcon::Warning);
        }
        QCOMPARE(window->path().isEmpty(), !opens);
    }

    void showsTheHeaderFields() {
        QByteArray map = plainMap();
        for (int i = 0; i < 5; ++i) {
            putBytes(map, 20 + 12 * i, {10 + i});
            putBytes(map, 24 + 12 * i, {200 + i});
        }
        putBytes(map, 124, {77});
        putBytes(map, 128, {255});
        auto window = openWindow(mapFile(QStringLiteral("a.edt"), map));
        QWidget* w = window.get();
        QCOMPARE(box(w, QStringLiteral("JJJ(0)"))->text(), QStringLiteral("123456"));
        QCOMPARE(box(w, QStringLiteral("JJJ(1)"))->text(), QStringLiteral("654321"));
        QCOMPARE(box(w, QStringLiteral("YYY(0)"))->text(), QStringLiteral("1234"));
        QCOMPARE(box(w, QStringLiteral("YYY(1)"))->text(), QStringLiteral("4321"));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(box(w, QStringLiteral("M255(%1)").arg(i))->text(), QString::number(10 + i));
            QCOMPARE(box(w, QStringLiteral("M255(%1)").arg(i + 5))->text(), QString::number(200 + i));
            QCOMPARE(tick(w, QStringLiteral("AirF(%1)").arg(i))->isChecked(), i % 2 == 0);
            QCOMPARE(tick(w, QStringLiteral("AirF(%1)").arg(i + 5))->isChecked(), i % 2 == 1);
        }
        QCOMPARE(box(w, QStringLiteral("M255(20)"))->text(), QStringLiteral("77"));
        QCOMPARE(box(w, QStringLiteral("M255(21)"))->text(), QStringLiteral("255"));
        QVERIFY(tick(w, QStringLiteral("Disk(0)"))->isChecked());   // byte 136 = 0: may produce
        QVERIFY(!tick(w, QStringLiteral("Disk(1)"))->isChecked());  // byte 140 = 1: barred
        QVERIFY(tick(w, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(box(w, QStringLiteral("TT"))->text(), QStringLiteral("20"));
        QCOMPARE(selectedOption(w), 1);
    }

    void saveWithoutEditsKeepsEveryByte() {
        const QByteArray map = plainMap();
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(readTestFile(path), map);
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(readTestFile(path), map);
        QCOMPARE(f_.ui->messages.size(), 1);
    }

    void typedValuesAreCappedAndStored_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");  // \b is Backspace
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("beeps");
        auto bytes = [](std::initializer_list<int> v) {
            QByteArray b;
            for (int x : v) b.append(static_cast<char>(x));
            return b;
        };
        QTest::newRow("seven-digit money") << "JJJ(0)" << "1234567" << "900000" << 8 << bytes({160, 187, 13}) << 0;
        QTest::newRow("computer money") << "JJJ(1)" << "70000" << "70000" << 12 << bytes({112, 17, 1}) << 0;
        QTest::newRow("research capped") << "YYY(0)" << "99999" << "9900" << 148 << bytes({172, 38, 0}) << 0;
        QTest::newRow("computer research") << "YYY(1)" << "258" << "258" << 152 << bytes({2, 1, 0}) << 0;
        QTest::newRow("bombers capped") << "M255(0)" << "300" << "255" << 20 << bytes({255}) << 0;
        QTest::newRow("computer fighters") << "M255(9)" << "7" << "7" << 72 << bytes({7}) << 0;
        QTest::newRow("UFO attack capped") << "M255(21)" << "999" << "255" << 128 << bytes({255}) << 0;
        QTest::newRow("minutes capped") << "TT" << "300" << "255" << 264 << bytes({255}) << 0;
        QTest::newRow("letters beep") << "JJJ(0)" << "1a2-b.3" << "123" << 8 << bytes({123, 0, 0}) << 4;
        QTest::newRow("backspace to empty shows 0") << "M255(20)" << "5\b" << "0" << 124 << bytes({0}) << 0;
        QTest::newRow("leading zeros") << "YYY(0)" << "0042" << "42" << 148 << bytes({42, 0, 0}) << 0;
    }
    void typedValuesAreCappedAndStored() {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, offset);
        QFETCH(QByteArray, stored);
        QFETCH(int, beeps);
        const QByteArray map = plainMap();
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        QLineEdit* edit = box(window.get(), name);
        edit->clear();
        QCOMPARE(edit->text(), QStringLiteral("0"));
        typeInto(edit, keys);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(f_.ui->beeps, beeps);

        click(window.get(), QStringLiteral("Command2"));
        QByteArray expected = map;
        expected.replace(offset, stored.size(), stored);
        QCOMPARE(readTestFile(path), expected);
    }

    // Moving the cursor and deleting are no typing: they work without a beep. Space, Enter and
    // Escape are characters other than digits: they beep and change nothing.
    void editingKeysWorkOtherKeysBeep() {
        auto window = openWindow(mapFile(QStringLiteral("a.edt"), plainMap()));
        QLineEdit* money = box(window.get(), QStringLiteral("JJJ(0)"));
        QTest::keyClick(money, Qt::Key_Home);
        QTest::keyClick(money, Qt::Key_Delete);
        QTest::keyClick(money, Qt::Key_End);
        QTest::keyClick(money, Qt::Key_Left);
        QTest::keyClick(money, Qt::Key_Backspace);
        QCOMPARE(money->text(), QStringLiteral("2346"));
        QCOMPARE(f_.ui->beeps, 0);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Minus}) QTest::keyClick(money, key);
        QCOMPARE(money->text(), QStringLiteral("2346"));
        QCOMPARE(f_.ui->beeps, 4);
    }

    void mapAboveTheCapsShowsAndSavesTheCaps() {
        QByteArray map = plainMap();
        putBytes(map, 8, {255, 255, 255});
        putBytes(map, 152, {255, 255, 9});
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        QCOMPARE(box(window.get(), QStringLiteral("JJJ(0)"))->text(), QStringLiteral("900000"));
        QCOMPARE(box(window.get(), QStringLiteral("YYY(1)"))->text(), QStringLiteral("9900"));
        click(window.get(), QStringLiteral("Command2"));
        const QByteArray saved = readTestFile(path);
        QCOMPARE(saved.mid(8, 4), QByteArray("\xA0\xBB\x0D", 3) + map.mid(11, 1));
        QCOMPARE(saved.mid(152, 3), QByteArray("\xAC\x26\x00", 3));
    }

    // Text that arrives without the key filter (pasted, dropped, from an input method).
    void pastedTextIsCappedOrRefused_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("negative") << "-5" << "123456" << 1;
        QTest::newRow("fraction") << "1.5" << "123456" << 1;
        QTest::newRow("digits and letters") << "12abc" << "123456" << 1;
        QTest::newRow("blank around") << " 42" << "123456" << 1;
        QTest::newRow("full-width digits") << "４２" << "123456" << 1;
        QTest::newRow("too large") << "99999999999999999999" << "900000" << 0;
        QTest::newRow("in range") << "4096" << "4096" << 0;
    }
    void pastedTextIsCappedOrRefused() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        auto window = openWindow(path);
        QLineEdit* money = box(window.get(), QStringLiteral("JJJ(0)"));
        money->selectAll();
        money->insert(pasted);  // what a paste does
        QCOMPARE(money->text(), shown);
        QCOMPARE(f_.ui->beeps, beeps);
        click(window.get(), QStringLiteral("Command2"));
        const QByteArray saved = readTestFile(path);
        QCOMPARE(byteAt(saved, 8) + 256 * byteAt(saved, 9) + 65536 * byteAt(saved, 10), shown.toInt());
    }

    void timeLimitOffLeavesMinutesEmptyAndSavesZeros() {
        QByteArray map = plainMap();
        putBytes(map, 260, {0});
        putBytes(map, 264, {30});
        putBytes(map, 268, {2});
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        QWidget* w = window.get();
        QLineEdit* minutes = box(w, QStringLiteral("TT"));
        QVERIFY(!tick(w, QStringLiteral("Check1"))->isChecked());
        QVERIFY(!minutes->isEnabled());
        QCOMPARE(minutes->text(), QString());
        QCOMPARE(selectedOption(w), -1);
        for (int i = 0; i < 3; ++i) QVERIFY(!option(w, i)->isEnabled());
        QVERIFY(!child<QLabel>(w, QStringLiteral("Label2"))->isEnabled());
        typeInto(minutes, QStringLiteral("300"));  // a disabled box takes no keys
        QCOMPARE(minutes->text(), QString());

        click(w, QStringLiteral("Command2"));
        const QByteArray saved = readTestFile(path);
        QCOMPARE(byteAt(saved, 260), 0);
        QCOMPARE(byteAt(saved, 264), 0);
        QCOMPARE(byteAt(saved, 268), 0);
    }

    // The time-limit group, ticked by hand on a map without a limit or loaded from a map with one.
    void timeLimitGroup_data() {
        QTest::addColumn<bool>("byHand");
        QTest::addColumn<int>("storedMinutes");
        QTest::addColumn<int>("storedOutcome");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("selected");
        QTest::newRow("ticked, no minutes proposes 5") << true << 0 << 0 << "5" << 0;
        QTest::newRow("ticked, minutes and failure") << true << 30 << 1 << "30" << 1;
        QTest::newRow("ticked, reinforcements") << true << 0 << 2 << "5" << 2;
        QTest::newRow("ticked, outcome above 2") << true << 0 << 7 << "5" << 2;
        QTest::newRow("loaded, no minutes shows 0") << false << 0 << 0 << "0" << 0;
        QTest::newRow("loaded, reinforcements") << false << 45 << 2 << "45" << 2;
        QTest::newRow("loaded, outcome above 2 saves as 2") << false << 10 << 9 << "10" << 2;
    }
    void timeLimitGroup() {
        QFETCH(bool, byHand);
        QFETCH(int, storedMinutes);
        QFETCH(int, storedOutcome);
        QFETCH(QString, shown);
        QFETCH(int, selected);
        QByteArray map = plainMap();
        putBytes(map, 260, {byHand ? 0 : 1});
        putBytes(map, 264, {storedMinutes});
        putBytes(map, 268, {storedOutcome});
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        QWidget* w = window.get();
        if (byHand) tick(w, QStringLiteral("Check1"))->click();
        QVERIFY(box(w, QStringLiteral("TT"))->isEnabled());
        QVERIFY(child<QLabel>(w, QStringLiteral("Label2"))->isEnabled());
        QCOMPARE(box(w, QStringLiteral("TT"))->text(), shown);
        QCOMPARE(selectedOption(w), selected);

        click(w, QStringLiteral("Command2"));
        const QByteArray saved = readTestFile(path);
        QCOMPARE(byteAt(saved, 260), 1);
        QCOMPARE(byteAt(saved, 264), shown.toInt());
        QCOMPARE(byteAt(saved, 268), selected);

        // Unticking empties and clears the group again.
        tick(w, QStringLiteral("Check1"))->click();
        QCOMPARE(box(w, QStringLiteral("TT"))->text(), QString());
        QVERIFY(!box(w, QStringLiteral("TT"))->isEnabled());
        QCOMPARE(selectedOption(w), -1);
    }

    void ufoAndTurretBoxes() {
        QByteArray map = plainMap();
        putBytes(map, 136, {7});  // any non-zero byte bars production
        putBytes(map, 94, {5});   // any non-zero byte is a ticked turret
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        QWidget* w = window.get();
        QVERIFY(!tick(w, QStringLiteral("Disk(0)"))->isChecked());
        QVERIFY(tick(w, QStringLiteral("AirF(2)"))->isChecked());
        tick(w, QStringLiteral("Disk(1)"))->click();  // computer: may produce
        tick(w, QStringLiteral("Disk(1)"))->click();  // ... and unticked again: barred
        tick(w, QStringLiteral("AirF(5)"))->click();  // byte 102 was 0
        tick(w, QStringLiteral("AirF(0)"))->click();  // byte 92 was 1
        click(w, QStringLiteral("Command2"));
        QByteArray expected = map;
        putBytes(expected, 136, {1});
        putBytes(expected, 140, {1});
        putBytes(expected, 94, {1});
        putBytes(expected, 102, {1});
        putBytes(expected, 92, {0});
        QCOMPARE(readTestFile(path), expected);

        tick(w, QStringLiteral("Disk(1)"))->click();
        click(w, QStringLiteral("Command2"));
        QCOMPARE(byteAt(readTestFile(path), 140), 0);
    }

    void openingAnotherMapMovesTheSave() {
        const QString first = mapFile(QStringLiteral("a.edt"), plainMap());
        QByteArray other = plainMap(900);
        putBytes(other, 8, {1, 0, 0});
        const QString second = mapFile(QStringLiteral("b.edt"), other);
        auto window = openWindow(first);
        f_.ui->fileAnswers << second;
        click(window.get(), QStringLiteral("Command1"));
        QCOMPARE(window->path(), second);
        QCOMPARE(box(window.get(), QStringLiteral("JJJ(0)"))->text(), QStringLiteral("1"));
        typeInto(box(window.get(), QStringLiteral("JJJ(0)")), QStringLiteral("0"));
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(readTestFile(first), plainMap());
        QCOMPARE(byteAt(readTestFile(second), 8), 10);
    }

    // A later open that is refused keeps the open map, and "保存" keeps writing that map: never
    // the refused file.
    void refusedOpenKeepsTheOpenMap_data() {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("text");
        QTest::newRow("too small") << "small" << "文件长度太小！";
        QTest::newRow("unreadable") << "folder" << "这是一个文件夹，不是文件！";
    }
    void refusedOpenKeepsTheOpenMap() {
        QFETCH(QString, refused);
        QFETCH(QString, text);
        const QByteArray map = plainMap();
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        const QByteArray small = patternBytes(532);
        const QString refusedPath = refused == QLatin1String("small")
                                        ? mapFile(QStringLiteral("small.edt"), small)
                                        : f_.dir->filePath(QStringLiteral("folder.edt"));
        if (refused == QLatin1String("folder")) QVERIFY(QDir().mkpath(refusedPath));
        auto window = openWindow(path);
        QWidget* w = window.get();
        typeInto(box(w, QStringLiteral("M255(0)")), QStringLiteral("1"));
        const QString edited = box(w, QStringLiteral("M255(0)"))->text();

        f_.ui->answers << 1;  // the edit is not saved first
        f_.ui->fileAnswers << refusedPath;
        click(w, QStringLiteral("Command1"));
        QCOMPARE(f_.ui->messages.last().text, text);
        QCOMPARE(f_.ui->programEnds, 0);
        QCOMPARE(window->path(), path);
        QCOMPARE(box(w, QStringLiteral("SS"))->text(), path);
        QCOMPARE(box(w, QStringLiteral("M255(0)"))->text(), edited);

        click(w, QStringLiteral("Command2"));
        QCOMPARE(byteAt(readTestFile(path), 20), edited.toInt());
        if (refused == QLatin1String("small")) QCOMPARE(readTestFile(refusedPath), small);
        QVERIFY(QFileInfo(refusedPath).isDir() == (refused == QLatin1String("folder")));
    }

    // Another tool (the building editor's rebuild, the side swap) saved the map while this
    // window had it open: a save here writes the header fields and keeps that tool's work.
    void saveKeepsWhatAnotherToolSavedMeanwhile() {
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        auto window = openWindow(path);
        QByteArray rebuilt = plainMap(800);
        putBytes(rebuilt, 300, {99});          // an opaque header byte
        putBytes(rebuilt, 600, {123, 0, 0, 0, 104});
        QVERIFY(!writeTestFile(f_.dir->path(), QStringLiteral("a.edt"), rebuilt).isEmpty());

        QLineEdit* money = box(window.get(), QStringLiteral("JJJ(0)"));
        money->selectAll();
        typeInto(money, QStringLiteral("42"));
        f_.ui->answers << 1;  // changed on disk: overwrite
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(f_.ui->questions.size(), 1);
        QByteArray expected = rebuilt;
        putBytes(expected, 8, {42, 0, 0});
        QCOMPARE(readTestFile(path), expected);
    }

    void cancellingALaterOpenKeepsTheWindow() {
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        auto window = openWindow(path);
        click(window.get(), QStringLiteral("Command1"));
        QCOMPARE(f_.ui->fileRequests.size(), 2);
        QCOMPARE(f_.ui->programEnds, 0);
        QVERIFY(window->isVisible());
        QCOMPARE(window->path(), path);
        QCOMPARE(f_.ui->messages.size(), 1);  // only the warning at load
    }

    // The map shrank below 533 bytes on disk after it was opened: a save asks, and never
    // writes the map as it was opened unless the user says so.
    void shrunkFileAsksBeforeSaving_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("reload") << 0;
        QTest::newRow("overwrite") << 1;
        QTest::newRow("cancel") << 2;
    }
    void shrunkFileAsksBeforeSaving() {
        QFETCH(int, answer);
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        auto window = openWindow(path);
        QLineEdit* money = box(window.get(), QStringLiteral("JJJ(0)"));
        money->selectAll();
        typeInto(money, QStringLiteral("42"));
        const QByteArray shrunk = patternBytes(500);
        QVERIFY(!writeTestFile(f_.dir->path(), QStringLiteral("a.edt"), shrunk).isEmpty());

        f_.ui->answers << answer;
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(f_.ui->questions.size(), 1);
        QCOMPARE(f_.ui->questions[0].buttons,
                 (QStringList{QStringLiteral("重新载入"), QStringLiteral("覆盖"), QStringLiteral("取消")}));
        QByteArray mine = plainMap();
        putBytes(mine, 8, {42, 0, 0});
        QCOMPARE(readTestFile(path), answer == 1 ? mine : shrunk);
        if (answer == 0) QCOMPARE(f_.ui->messages.last().text, QStringLiteral("文件长度太小！"));
        QCOMPARE(money->text(), QStringLiteral("42"));  // a refused reload keeps the window's values
        QCOMPARE(child<QLabel>(window.get(), QStringLiteral("Label1"))->text(),
                 answer == 1 ? QStringLiteral("保存完毕！") : kNotice);
    }

    // Edits not yet saved: closing the window asks first.
    void unsavedEditsAskOnClose_data() { unsavedEditsRows(); }
    void unsavedEditsAskOnClose() {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        auto window = openWindow(path);
        if (edited) tick(window.get(), QStringLiteral("AirF(0)"))->click();  // byte 92: 1 -> 0
        if (answer >= 0) f_.ui->answers << answer;
        QCOMPARE(window->close(), answer != 2);
        QCOMPARE(f_.ui->questions.size(), edited ? 1 : 0);
        if (edited) QCOMPARE(f_.ui->questions[0].text, QStringLiteral("“a.edt”的修改尚未保存，要保存吗？"));
        QCOMPARE(byteAt(readTestFile(path), 92), answer == 0 ? 0 : 1);
    }

    void failedSaveLeavesFileAndWindowAsTheyWere_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("folder gone") << "folder gone";
    }
    void failedSaveLeavesFileAndWindowAsTheyWere() {
        QFETCH(QString, failure);
        const QString folder = f_.dir->filePath(QStringLiteral("maps"));
        const QByteArray map = plainMap();
        const QString path = writeTestFile(folder, QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        QWidget* w = window.get();
        QLineEdit* money = box(w, QStringLiteral("JJJ(1)"));
        money->selectAll();
        typeInto(money, QStringLiteral("777"));

        if (failure == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        } else {
            QVERIFY(QDir(folder).removeRecursively());
            f_.ui->answers << 0 << 0;  // the file is gone: write it anew, now and once the folder is back
        }
        click(w, QStringLiteral("Command2"));
        QCOMPARE(f_.ui->messages.size(), 2);
        QVERIFY2(f_.ui->messages[1].text.startsWith(QStringLiteral("保存失败！文件未被修改。\n")),
                 qPrintable(f_.ui->messages[1].text));
        QVERIFY(f_.ui->messages[1].text.size() > QStringLiteral("保存失败！文件未被修改。\n").size());
        QCOMPARE(f_.ui->messages[1].title.value_or(QString()), QStringLiteral("错误"));
        QCOMPARE(child<QLabel>(w, QStringLiteral("Label1"))->text(), kNotice);
        QCOMPARE(money->text(), QStringLiteral("777"));
        if (failure == QLatin1String("read-only"))
            QCOMPARE(readTestFile(path), map);
        else
            QVERIFY(!QFileInfo::exists(folder));

        // Once the cause is gone, the kept data saves.
        if (failure == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        else
            QVERIFY(QDir().mkpath(folder));
        click(w, QStringLiteral("Command2"));
        const QByteArray saved = readTestFile(path);
        QCOMPARE(byteAt(saved, 12) + 256 * byteAt(saved, 13), 777);
    }

    void savedStatusReturnsToTheNotice() {
        auto window = openWindow(mapFile(QStringLiteral("a.edt"), plainMap()));
        auto* status = child<QLabel>(window.get(), QStringLiteral("Label1"));
        auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(status->text(), QStringLiteral("保存完毕！"));
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 3000);
        timer->setInterval(1);  // no need to wait the three seconds
        QTRY_COMPARE(status->text(), kNotice);
        QVERIFY(!timer->isActive());
    }

    void authorButtonCreditsTheTool() {
        auto window = openWindow(mapFile(QStringLiteral("a.edt"), plainMap()));
        click(window.get(), QStringLiteral("Command3"));
        QCOMPARE(f_.ui->messages.last().title.value_or(QString()), QStringLiteral("作者"));
        QVERIFY(!f_.ui->messages.last().text.isEmpty());
    }
};

QTEST_MAIN(MapSettingsEditorTest)
#include "MapSettingsEditorTest.moc"
