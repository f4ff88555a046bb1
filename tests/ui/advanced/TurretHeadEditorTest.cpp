// The turret-head editors of both editions against the in-memory game.
#include "EditorFixture.h"
#include "advanced/TurretHeadMap.h"
#include "advanced/ui/TurretHeadEditor.h"

#include <QApplication>

#include <memory>

using namespace torvane;
using namespace torvane::test;

// The tests open the editor on a fake game, press its buttons, and check box texts, logged writes
// and messages. Opening already reads the game and raises a warning, so whatever the fixture must
// provide has to be set before the window is built, and message counts start at one. Command5
// reads, Command3 writes and Command1 writes the stock codes. The expected lists all follow the
// order of the box-name table, which is not the numeric order of the names.
Q_DECLARE_METATYPE(torvane::GameEdition)

namespace {

const QString kWarning = QStringLiteral("如果修改后游戏里面弹出错误~直接按住回车键即可！");
// Expected texts and writes are listed in this order, so the third entry belongs to Text5 and the
// last to Text3.
const char* const kBoxes[] = {"Text1", "Text2", "Text5", "Text4", "Text3"};  // visiting order

QStringList boxTexts(const QWidget& window) {
    QStringList texts;
    for (const char* name : kBoxes) texts << box(window, name)->text();
    return texts;
}

void putStockCodes(FakePlatform& game, GameEdition edition) {
    // Both the address and the stock code are dereferenced, so every site in the table must have
    // the two of them.
    for (const CodeSite& site : TurretHeadMap::sites(edition)) game.memory[*site.address] = *site.stock;
}

}  // namespace

class TurretHeadEditorTest : public QObject {
    Q_OBJECT

private slots:
    void openingReadsThenWarns_data();
    void openingReadsThenWarns();
    void restoreThenReadShowsTheStockCodes();
    void failedReads_data();
    void failedReads();
    void writeConvertsEveryBox();
    void creditsNameTheContributor();
};

void TurretHeadEditorTest::openingReadsThenWarns_data() {
    QTest::addColumn<GameEdition>("edition");
    QTest::addColumn<bool>("gameRuns");
    QTest::addColumn<QStringList>("shown");
    const QStringList stock{"109", "110", "113", "112", "111"};
    QTest::newRow("进阶3蓝警2, unmodified game") << GameEdition::WarManiac << true << stock;
    QTest::newRow("进阶3, unmodified game") << GameEdition::Base << true << stock;
    // With no game the opening read leaves five empty boxes rather than zeros.
    QTest::newRow("进阶3, no game") << GameEdition::Base << false << QStringList(5, QString());
}

// The boxes are filled before the warning comes up; the warning comes up in any case.
void TurretHeadEditorTest::openingReadsThenWarns() {
    QFETCH(GameEdition, edition);
    QFETCH(bool, gameRuns);
    QFETCH(QStringList, shown);
    EditorFixture f;
    // This has to precede the construction of the window, which does the reading.
    f.platform.windowPresent = gameRuns;
    putStockCodes(f.platform, edition);
    // The other edition's sites hold other codes, so reading the wrong table shows.
    for (const CodeSite& site : TurretHeadMap::sites(edition == GameEdition::Base ? GameEdition::WarManiac
                                                                                   : GameEdition::Base))
        f.platform.memory[*site.address] = 7;
    // At the warning the window is still being built; it is a top-level widget already.
    QStringList shownAtWarning;
    // The handler is installed before the window exists because the warning is raised inside the
    // constructor.
    f.ui->onMessage = [&](const FakeUiServices::Message&) {
        // The pointer to the new window is not assigned until its constructor returns, so the
        // handler has to find the window through the application.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TurretHeadEditor*>(w)) shownAtWarning = boxTexts(*editor);
    };
    auto window = std::make_unique<TurretHeadEditor>(*f.context, edition);
    QCOMPARE(boxTexts(*window), shown);
    // Without a warning this list would have no entries at all, which differs even from the five
    // empty strings of the row with no game.
    QCOMPARE(shownAtWarning, shown);
    QCOMPARE(f.ui->messages.size(), 1);
    QCOMPARE(f.ui->messages[0].text, kWarning);
    QCOMPARE(f.ui->messages[0].title, std::optional(QStringLiteral("注意")));
    QVERIFY(f.platform.writes.empty());
}

void TurretHeadEditorTest::restoreThenReadShowsTheStockCodes() {
    EditorFixture f;
    TurretHeadEditor window(*f.context, GameEdition::WarManiac);
    for (const char* name : kBoxes) box(window, name)->setText(QStringLiteral("55"));
    press(window, "Command3");
    // Writing leaves the boxes as they were.
    QCOMPARE(boxTexts(window), QStringList(5, QStringLiteral("55")));
    // The five writes of 55 are dropped so that the next comparison sees the restore alone.
    f.platform.clearWrites();

    press(window, "Command1");
    // The last two addresses are not ascending, because Text4 is visited before Text3.
    const Writes stock{{0x407830, 109}, {0x407845, 110}, {0x40785C, 113}, {0x407885, 112}, {0x40786E, 111}};
    QVERIFY(f.platform.writes == stock);
    // The boxes still hold 55 here, so the stock codes can reach them only by this read.
    press(window, "Command5");
    QCOMPARE(boxTexts(window), (QStringList{"109", "110", "113", "112", "111"}));
}

void TurretHeadEditorTest::failedReads_data() {
    QTest::addColumn<uint>("unreadable");
    QTest::addColumn<QStringList>("shown");
    // The first site decides whether the read goes on at all; 0x407AE9 in the next row belongs to
    // Text4, the fourth box visited, and its failure costs that box alone.
    QTest::newRow("first site: the boxes keep their text") << 0x407A92u << QStringList(5, QStringLiteral("55"));
    QTest::newRow("another site: that box shows 0") << 0x407AE9u << QStringList{"109", "110", "113", "0", "111"};
}

void TurretHeadEditorTest::failedReads() {
    QFETCH(uint, unreadable);
    QFETCH(QStringList, shown);
    EditorFixture f;
    putStockCodes(f.platform, GameEdition::Base);
    TurretHeadEditor window(*f.context, GameEdition::Base);
    // This comes after the opening read, which has already filled the boxes with the stock codes;
    // 55 then tells a kept text from a fresh one.
    for (const char* name : kBoxes) box(window, name)->setText(QStringLiteral("55"));
    f.platform.unreadable = {unreadable};
    press(window, "Command5");
    QCOMPARE(boxTexts(window), shown);
}

// Three characters can be typed, enough for any byte; an empty box writes 0, and a number
// beyond 16 bits is left out.
void TurretHeadEditorTest::writeConvertsEveryBox() {
    EditorFixture f;
    // Opening without a game leaves the boxes empty, so the keys typed below are their whole text.
    f.platform.windowPresent = false;
    TurretHeadEditor window(*f.context, GameEdition::Base);
    f.platform.windowPresent = true;
    QTest::keyClicks(box(window, "Text1"), QStringLiteral("2555"));
    // The three texts show how numbers are understood: -1 is written as its low byte 255, &H7 is
    // hexadecimal 7, and 1e2 is 100.
    QTest::keyClicks(box(window, "Text2"), QStringLiteral("-1"));
    QTest::keyClicks(box(window, "Text4"), QStringLiteral("&H7"));
    QTest::keyClicks(box(window, "Text3"), QStringLiteral("1e2"));
    QCOMPARE(box(window, "Text1")->text(), QStringLiteral("255"));
    press(window, "Command3");
    const Writes expected{{0x407A92, 255}, {0x407AA6, 255}, {0x407ABF, 0}, {0x407AE9, 7}, {0x407AD0, 100}};
    QVERIFY(f.platform.writes == expected);

    QTest::keyClicks(box(window, "Text5"), QStringLiteral("9e9"));
    f.platform.clearWrites();
    press(window, "Command3");
    // The refused number takes only its own site out of the sequence; the other four are written
    // as before.
    const Writes withoutText5{{0x407A92, 255}, {0x407AA6, 255}, {0x407AE9, 7}, {0x407AD0, 100}};
    QVERIFY(f.platform.writes == withoutText5);
    QCOMPARE(f.ui->messages.size(), 2);  // the opening warning, then the refusal
    QCOMPARE(f.ui->messages[1].text, QStringLiteral("以下数值超出范围，没有写入游戏：\n集束炮炮台：9e9"));
}

void TurretHeadEditorTest::creditsNameTheContributor() {
    EditorFixture f;
    TurretHeadEditor window(*f.context, GameEdition::Base);
    press(window, "Command4");
    press(window, "Command2");
    // One message is the opening warning, and each of the two buttons adds one.
    QCOMPARE(f.ui->messages.size(), 3);
    for (int i : {1, 2}) {
        QCOMPARE(f.ui->messages[i].title, std::optional(QStringLiteral("作者")));
        // The wording is left open; the text only has to be a single line that is not empty.
        QVERIFY(!f.ui->messages[i].text.isEmpty() && !f.ui->messages[i].text.contains(QLatin1Char('\n')));
    }
}

QTEST_MAIN(TurretHeadEditorTest)
#include "TurretHeadEditorTest.moc"
