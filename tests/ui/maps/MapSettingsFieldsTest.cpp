// The map settings editor's fields: what they show of the header, what they accept, and what a save stores.
#include "MapSettingsEditorFixture.h"

#include <QTest>

#include <memory>

using namespace torvane;
using namespace torvane::test;

// Checks both directions between header bytes and controls: crafted maps go in, the boxes show
// them, and a click on Command2 writes them back for a comparison with the file. Numbers are
// capped at 900000 for money, 9900 for research and 255 for the one-byte fields. The file holds
// the longer numbers with the lowest byte first. plainMap() is the base, whose values the editor
// stores back unchanged, so a test overwrites just the bytes it is about, and does so before the
// window opens.
class MapSettingsFieldsTest : public QObject, private MapSettingsEditorFixture {
    Q_OBJECT

private slots:
    void init() {
        f_.reset();
        QVERIFY(f_.dir->isValid());
    }

    void showsTheHeaderFields() {
        QByteArray map = plainMap();
        // Each step of i moves 12 bytes on: 20 and 24 for i = 0, up to 68 and 72 for i = 4. The
        // values 10 to 14 and 200 to 204 are all different, so a box that reads its neighbour's
        // byte shows a wrong number.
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
            // plainMap() sets the flags at 92 to 1, 0, 1, 0, 1 and those at 102 to the reverse, so
            // the first five boxes are ticked at even i and the last five at odd i.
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
        // The second save works on a file that the window itself has just written. The single
        // message counted below is the warning at load, so neither save reported a failure.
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
        // 900000 is 160 + 256 * 187 + 65536 * 13, which gives the three bytes expected at offset
        // 8.
        QTest::newRow("seven-digit money") << "JJJ(0)" << "1234567" << "900000" << 8 << bytes({160, 187, 13}) << 0;
        QTest::newRow("computer money") << "JJJ(1)" << "70000" << "70000" << 12 << bytes({112, 17, 1}) << 0;
        QTest::newRow("research capped") << "YYY(0)" << "99999" << "9900" << 148 << bytes({172, 38, 0}) << 0;
        QTest::newRow("computer research") << "YYY(1)" << "258" << "258" << 152 << bytes({2, 1, 0}) << 0;
        QTest::newRow("bombers capped") << "M255(0)" << "300" << "255" << 20 << bytes({255}) << 0;
        QTest::newRow("computer fighters") << "M255(9)" << "7" << "7" << 72 << bytes({7}) << 0;
        QTest::newRow("UFO attack capped") << "M255(21)" << "999" << "255" << 128 << bytes({255}) << 0;
        // TT takes input here because plainMap() has the time limit switched on.
        QTest::newRow("minutes capped") << "TT" << "300" << "255" << 264 << bytes({255}) << 0;
        // The a, the minus, the b and the dot are turned down one by one, which makes four beeps
        // and leaves 123.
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
        // clear() leaves 0 in the box and not an empty text. That 0 must vanish once digits are
        // typed: the key 7 gives 7 and not 07.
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
        // From 123456, Home and Delete give 23456; End, Left and Backspace then remove the 5
        // before the 6, which leaves 2346.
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
        // 255, 255, 255 is 16777215, above the money cap, and 255, 255, 9 is 655359, above the
        // research cap.
        putBytes(map, 8, {255, 255, 255});
        putBytes(map, 152, {255, 255, 9});
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        QCOMPARE(box(window.get(), QStringLiteral("JJJ(0)"))->text(), QStringLiteral("900000"));
        QCOMPARE(box(window.get(), QStringLiteral("YYY(1)"))->text(), QStringLiteral("9900"));
        // Nothing is typed before this save, yet the file changes: the capped numbers on show
        // replace the larger ones.
        click(window.get(), QStringLiteral("Command2"));
        const QByteArray saved = readTestFile(path);
        // The money field ends after three bytes, so byte 11 has to keep its pattern value.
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
        // A refused text leaves the old number whole. It is not cut down to its digits, so 12abc
        // does not become 12.
        QTest::newRow("digits and letters") << "12abc" << "123456" << 1;
        QTest::newRow("blank around") << " 42" << "123456" << 1;
        // QChar::isDigit() is true for these characters too, yet the box accepts only 0 to 9.
        QTest::newRow("full-width digits") << "４２" << "123456" << 1;
        // Twenty nines do not fit in 64 bits, so this row also shows that a number of such length
        // is capped and not refused.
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
        // The file holds 30 minutes and outcome 2, but with byte 260 at 0 they are not shown, and
        // the save sets both to 0 although nobody edited them.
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
        // Ticking by hand proposes 5 when the stored minutes are 0, while a map loaded with the
        // limit on shows its 0 as it is.
        QTest::newRow("ticked, no minutes proposes 5") << true << 0 << 0 << "5" << 0;
        // Minutes and outcome stored under a switched-off limit are still there after the load:
        // ticking the box brings up 30 and 1.
        QTest::newRow("ticked, minutes and failure") << true << 30 << 1 << "30" << 1;
        QTest::newRow("ticked, reinforcements") << true << 0 << 2 << "5" << 2;
        // There are three options, 0 to 2, so a stored 7 selects the last one and is saved as 2.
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
        // Byte 260 switches the limit. A row by hand starts with 0, so the click below ticks the
        // box; a loaded row starts with 1 and needs no click.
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
        // A save writes plain 0 or 1: the 7 at 136 and the 5 at 94 become 1 although their boxes
        // were not clicked. Byte 140 is 1 again after two clicks.
        putBytes(expected, 136, {1});
        putBytes(expected, 140, {1});
        putBytes(expected, 94, {1});
        putBytes(expected, 102, {1});
        putBytes(expected, 92, {0});
        QCOMPARE(readTestFile(path), expected);

        // The tick is the inverse of the byte: ticking Disk(1) turns byte 140 from 1 to 0.
        tick(w, QStringLiteral("Disk(1)"))->click();
        click(w, QStringLiteral("Command2"));
        QCOMPARE(byteAt(readTestFile(path), 140), 0);
    }
};

QTEST_MAIN(MapSettingsFieldsTest)
#include "MapSettingsFieldsTest.moc"
