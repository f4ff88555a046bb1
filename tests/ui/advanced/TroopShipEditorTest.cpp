// The troop-ship editors of both editions against the in-memory game.
#include "EditorFixture.h"
#include "advanced/ui/TroopShipEditor.h"

using namespace torvane;
using namespace torvane::test;

// Each test builds a fresh fixture, opens the editor window on it, drives it with typed keys and
// button presses, and compares the fake game's memory and write log with the expected values.
// Command13 sends the boxes to the game and Command12 fills them from it. Both rely on one table
// of addresses whose order is also the order of the boxes, so a swapped pair shows up as a wrong
// number or a wrong sequence. The tests that take an edition run the same checks on both windows.
Q_DECLARE_METATYPE(torvane::GameEdition)

namespace {

// The nineteen sites in slot order, the same in both editions.
constexpr GameAddress kSlots[] = {0x45AE74, 0x45AEB5, 0x45AEBF, 0x45AECC, 0x45AEDE, 0x45AEEB, 0x45AEF8,
                                  0x45AF0D, 0x45AF15, 0x45AF1D, 0x45AF25, 0x45AF44, 0x45AF51, 0x45AF5E,
                                  0x45AF70, 0x45AF92, 0x45AF9F, 0x45AFAC, 0x45AFCE};

QLineEdit* slotBox(const QWidget& window, int slot) {
    // Slots count from 1, so slot 1 is Text28 and slot 19 is Text46.
    return box(window, (QByteArray("Text") + QByteArray::number(27 + slot)).constData());
}

}  // namespace

class TroopShipEditorTest : public QObject {
    Q_OBJECT

private slots:
    void writeRightAfterOpening_data();
    void writeRightAfterOpening();
    void readFillsEverySlot_data();
    void readFillsEverySlot();
    void typedCodesTakeTwoCharacters();
};

void TroopShipEditorTest::writeRightAfterOpening_data() {
    QTest::addColumn<GameEdition>("edition");
    QTest::addColumn<QString>("slot1");
    QTest::addColumn<int>("written");
    for (GameEdition edition : {GameEdition::Base, GameEdition::WarManiac}) {
        const char* name = edition == GameEdition::Base ? "进阶4" : "进阶4蓝警2";
        QTest::addRow("%s, all empty", name) << edition << QString() << 0;
        QTest::addRow("%s, slot 1 is 41", name) << edition << QStringLiteral("41") << 41;
    }
}

// Every box starts empty and an empty box writes 0; both windows write the same sites.
void TroopShipEditorTest::writeRightAfterOpening() {
    QFETCH(GameEdition, edition);
    QFETCH(QString, slot1);
    QFETCH(int, written);
    EditorFixture f;
    // A nonzero value sits at every site, so the empty boxes checked below also show that opening
    // does not read the game.
    for (GameAddress a : kSlots) f.platform.memory[a] = 5;
    TroopShipEditor window(*f.context, edition);
    for (int slot = 1; slot <= 19; ++slot) QVERIFY(slotBox(window, slot)->text().isEmpty());
    QTest::keyClicks(box(window, "Text28"), slot1);
    press(window, "Command13");
    Writes expected;
    for (GameAddress a : kSlots) expected.emplace_back(a, 0);
    // Only the first site depends on the data row: with "41" typed it gets 41, and the other
    // eighteen still get 0.
    expected[0].second = static_cast<std::uint8_t>(written);
    QVERIFY(f.platform.writes == expected);
}

void TroopShipEditorTest::readFillsEverySlot_data() {
    QTest::addColumn<GameEdition>("edition");
    QTest::newRow("进阶4") << GameEdition::Base;
    QTest::newRow("进阶4蓝警2") << GameEdition::WarManiac;
}

void TroopShipEditorTest::readFillsEverySlot() {
    QFETCH(GameEdition, edition);
    EditorFixture f;
    // Each site holds its own slot number, so a box tied to the wrong address shows the wrong
    // number.
    for (std::size_t i = 0; i < std::size(kSlots); ++i) f.platform.memory[kSlots[i]] = static_cast<std::uint8_t>(i + 1);
    f.platform.memory[kSlots[18]] = 200;  // more digits than a box takes typed
    f.platform.unreadable = {kSlots[0]};  // a failed read, even the first, shows 0 and stops nothing
    TroopShipEditor window(*f.context, edition);
    // The 9 is there to be replaced: the 0 expected later can then come only from the failed read.
    slotBox(window, 1)->setText(QStringLiteral("9"));
    press(window, "Command12");
    QCOMPARE(slotBox(window, 1)->text(), QStringLiteral("0"));
    for (int slot = 2; slot <= 18; ++slot) QCOMPARE(slotBox(window, slot)->text(), QString::number(slot));
    QCOMPARE(box(window, "Text46")->text(), QStringLiteral("200"));
    QVERIFY(f.platform.writes.empty());
}

void TroopShipEditorTest::typedCodesTakeTwoCharacters() {
    EditorFixture f;
    TroopShipEditor window(*f.context, GameEdition::Base);
    QLineEdit* slot2 = box(window, "Text29");
    // Real key events are used because the limit applies to typing; the third key is dropped and
    // 45 remains.
    QTest::keyClicks(slot2, QStringLiteral("456"));
    QCOMPARE(slot2->text(), QStringLiteral("45"));
    press(window, "Command13");
    QCOMPARE(f.platform.byte(0x45AEB5), std::uint8_t{45});
}

QTEST_MAIN(TroopShipEditorTest)
#include "TroopShipEditorTest.moc"
