// The trainer window's 25 lock features against the in-memory game: what each writes on its
// ticks in each edition, how the value boxes are read, and the boxes the window keeps in step.
#include "CommaDecimalLocale.h"
#include "ExpectedGameTables.h"
#include "TrainerWindowFixture.h"

#include <QImage>
#include <QRadioButton>

#include <algorithm>

using namespace torvane;
using namespace torvane::test;
using V = torvane::GameVariable;

// One write of a lock tick: where, how many bytes, what value.
struct ExpectedWrite {
    GameAddress address;
    int width;
    std::int64_t value;
};
using WriteList = std::vector<ExpectedWrite>;
Q_DECLARE_METATYPE(WriteList)

namespace {

// The bytes a list of writes puts into the game, in order.
Writes bytesOf(const WriteList& list) {
    Writes w;
    for (const ExpectedWrite& one : list) {
        const Writes bytes = torvane::test::bytesOf(one.address, one.width, one.value);
        w.insert(w.end(), bytes.begin(), bytes.end());
    }
    return w;
}

// The value boxes a lock feature reads or keeps disabled while it is ticked.
std::vector<int> boxesOf(int feature) {
    switch (feature) {
    case 22: return {23, 24};
    case 23: return {25};
    case 24: return {26};
    case 25: return {27};
    default: return {feature};
    }
}

}  // namespace

class TrainerWindowLocksTest : public TrainerWindowFixture {
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void eachLockWritesOnlyItsOwnVariables_data();
    void eachLockWritesOnlyItsOwnVariables();
    void valueBoxTextDecidesTheWrite_data();
    void valueBoxTextDecidesTheWrite();
    void codeLockPutsBackOnlyChangedSites();
    void timeLockWritesOnlyFilledBoxes_data();
    void timeLockWritesOnlyFilledBoxes();
    void boxSyncFollowsTheCheckBoxes_data();
    void boxSyncFollowsTheCheckBoxes();
    void selfDestructLockSwitchesValueAtTheNextSync();
    void unusableBoxIsMarked();
    void valueBoxesReadPointDecimalsUnderACommaLocale();
};

// Each lock on its own, ticked alone: every write of one tick in each edition, by address,
// width and value, written out here. A feature that writes a neighbour's variable, misses
// one, or writes in the wrong edition shows.
void TrainerWindowLocksTest::eachLockWritesOnlyItsOwnVariables_data() {
    QTest::addColumn<int>("feature");
    QTest::addColumn<int>("timerNumber");
    QTest::addColumn<WriteList>("base");
    QTest::addColumn<WriteList>("warManiac");
    const auto add = [](int feature, int timerNumber, WriteList base, WriteList warManiac) {
        QTest::addRow("Check%d", feature) << feature << timerNumber << base << warManiac;
    };
    add(1, 2, {{0x70B18C, 4, 88888}}, {{0x707590, 4, 88888}});
    add(2, 3, {{0x70B180, 4, 88888}}, {{0x707584, 4, 88888}});
    add(3, 4, {{0x6B9604, 4, 99}}, {{0x6B5A48, 4, 99}});
    add(4, 5, {{0x6B9600, 4, 99}}, {{0x6B5A4C, 4, 99}});
    add(5, 6, {{0x6B9608, 4, 99}}, {{0x6B5A50, 4, 99}});
    add(6, 7, {{0x6B960C, 4, 99}}, {{0x6B5A54, 4, 99}});
    add(7, 8, {{0x6B9610, 4, 99}}, {{0x6B5A58, 4, 99}});
    add(8, 9, {{0x70B190, 4, 200}}, {{0x707598, 4, 200}});
    add(9, 10, {{0x70B184, 4, 200}}, {{0x707588, 4, 200}});
    add(10, 11, {{0x6BA26C, 4, 0}}, {{0x6B66B4, 4, 0}});
    add(11, 12, {{0x6BA268, 4, 0}}, {{0x6B66B0, 4, 0}});
    add(12, 13, {{0x6BA270, 4, 0}}, {{0x6B66B8, 4, 0}});
    add(13, 14, {{0x6BA274, 4, 0}}, {{0x6B66BC, 4, 0}});
    add(14, 15, {{0x6BA278, 4, 0}}, {{0x6B66C0, 4, 0}});
    add(15, 16, {{0x70BDB0, 4, 9999}}, {{0x7081B0, 4, 9999}});
    add(16, 17, {{0x70BDB4, 4, 0}}, {{0x7081B4, 4, 0}});
    add(17, 18, {{0x70BDA4, 4, 0}}, {{0x7081A4, 4, 0}});
    add(18, 19, {{0x70BDA8, 4, 0}}, {{0x7081A8, 4, 0}});
    add(19, 20, {{0x40A174, 4, 2000}}, {{0x409EC4, 4, 2000}});
    add(20, 21, {{0x45BE5B, 4, 0}}, {});  // its hidden box reads "0" once the box sync has seen the tick
    // A byte group: written address by address with four-byte values, each spilling into the
    // next addresses, it reaches the game as one write of what those leave behind: five 1s
    // and the last value's three high bytes.
    add(21, 22,
        {{0x6B9695, 1, 1}, {0x6B9696, 1, 1}, {0x6B9697, 1, 1}, {0x6B9698, 1, 1}, {0x6B9699, 4, 1}, {0x6B96A8, 4, 5}},
        {{0x6B5ADD, 1, 1}, {0x6B5ADE, 1, 1}, {0x6B5ADF, 1, 1}, {0x6B5AE0, 1, 1}, {0x6B5AE1, 4, 1}, {0x6B5AF0, 4, 5}});
    add(22, 24, {{0x70BDA0, 4, 12}, {0x70BD9C, 4, 34}}, {{0x7081A0, 4, 12}, {0x70819C, 4, 34}});  // 12 分 34 秒
    add(23, 25, {{0x459548, 4, 20}}, {});
    add(24, 26, {{0x45932C, 4, 120}}, {});
    // Code sites: the game's code holds other bytes there at first (see below); the second
    // write at 0x46B539 finds its byte put in place by the first and is not made.
    WriteList fire;
    for (const auto& site : torvane::test::kExpectedFireIntervalSites)
        if (site.address != 0x46B539 || site.bytes != 1) fire.push_back({site.address, site.bytes, 0});
    add(25, 27, fire, {});
}

namespace {
// The fire intervals the game's code holds where the code lock writes 0.
void putFireIntervals(FakePlatform& game) {
    for (const auto& site : torvane::test::kExpectedFireIntervalSites)
        for (int i = 0; i < site.bytes; ++i) game.memory[site.address + static_cast<GameAddress>(i)] = 0x1E;
}
}  // namespace

// The lock's own boxes keep their default texts (the time lock's get 12 and 34); every other
// box holds a 7, so a lock that reads a neighbour's box shows. Each lock writes on every tick
// with its boxes disabled, and stops once unticked, its boxes usable again. The code lock
// (Check25) writes once: its next ticks find their bytes in place.
void TrainerWindowLocksTest::eachLockWritesOnlyItsOwnVariables() {
    QFETCH(int, feature);
    QFETCH(int, timerNumber);
    QFETCH(WriteList, base);
    QFETCH(WriteList, warManiac);
    QVERIFY(startGame());
    putFireIntervals(platform_);
    const std::vector<int> own = boxesOf(feature);
    for (int i = 1; i <= 27; ++i)
        if (i != 22 && std::find(own.begin(), own.end(), i) == own.end()) text(i)->setText(QStringLiteral("7"));
    if (feature == 22) {
        text(23)->setText(QStringLiteral("12"));
        text(24)->setText(QStringLiteral("34"));
    }
    check(feature)->setChecked(true);
    if (feature == 20) QVERIFY(ticks(timer(23)));  // the box sync has seen the tick
    for (const bool baseEdition : {true, false}) {
        child<QRadioButton>(baseEdition ? QStringLiteral("Option1") : QStringLiteral("Option2"))->click();
        const Writes expected = bytesOf(baseEdition ? base : warManiac);
        QCOMPARE(writesOfNextTick(timer(timerNumber)), expected);
        if (baseEdition) QCOMPARE(writesOfNextTick(timer(timerNumber)), feature == 25 ? Writes{} : expected);
        for (int box : own) QVERIFY2(!text(box)->isEnabled(), qPrintable(text(box)->objectName()));
    }
    QCOMPARE(platform_.opens, 1);  // the watch opened the game once; every write went through that handle
    QCOMPARE(platform_.openHandles, 1);

    check(feature)->setChecked(false);
    QVERIFY(writesOfNextTick(timer(timerNumber)).empty());
    if (feature == 21) QVERIFY(ticks(timer(1)));  // its hidden box comes back with the watch, not its own tick
    for (int box : own) QVERIFY2(text(box)->isEnabled(), qPrintable(text(box)->objectName()));
}

// Once the code lock's bytes are in place its ticks write nothing, until something changes a
// site: then that site alone is written again.
void TrainerWindowLocksTest::codeLockPutsBackOnlyChangedSites() {
    QVERIFY(startGame());
    putFireIntervals(platform_);
    check(25)->setChecked(true);
    QVERIFY(!writesOfNextTick(timer(27)).empty());
    QCOMPARE(writesOfNextTick(timer(27)), Writes{});
    for (GameAddress a = 0x46B16F; a < 0x46B173; ++a) platform_.memory[a] = 0x1E;
    QCOMPARE(writesOfNextTick(timer(27)), bytesOf(WriteList{{0x46B16F, 4, 0}}));
    QCOMPARE(writesOfNextTick(timer(27)), Writes{});
}

void TrainerWindowLocksTest::valueBoxTextDecidesTheWrite_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<int>("value");
    QTest::newRow("minus one") << "-1" << true << -1;
    QTest::newRow("blanks around") << " 12 " << true << 12;
    QTest::newRow("half to even down") << "2.5" << true << 2;
    QTest::newRow("half to even up") << "3.5" << true << 4;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("not a number") << "12ab" << false << 0;
    QTest::newRow("out of range") << "9e99" << false << 0;
}

void TrainerWindowLocksTest::valueBoxTextDecidesTheWrite() {
    QFETCH(QString, typed);
    QFETCH(bool, writes);
    QFETCH(int, value);
    QVERIFY(startGame());
    text(1)->setText(typed);
    check(1)->setChecked(true);
    const Writes w = writesOfNextTick(timer(2));
    if (writes) QCOMPARE(w, write4(addressOf(V::BlueMoney, GameEdition::Base), value));
    else QVERIFY2(w.empty(), "a box without a usable number writes nothing");
    QVERIFY(!text(1)->isEnabled());  // locked all the same
}

void TrainerWindowLocksTest::timeLockWritesOnlyFilledBoxes_data() {
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("both empty, as at the start") << "" << "";
    QTest::newRow("minutes only") << "5" << "";
    QTest::newRow("seconds only") << "" << "30";
}

void TrainerWindowLocksTest::timeLockWritesOnlyFilledBoxes() {
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QVERIFY(startGame());
    text(23)->setText(minutes);
    text(24)->setText(seconds);
    check(22)->setChecked(true);
    Writes expected;
    if (!minutes.isEmpty()) expected = write4(addressOf(V::TimeLeftMinutes, GameEdition::Base), minutes.toInt());
    if (!seconds.isEmpty()) {
        const Writes s = write4(addressOf(V::TimeLeftSeconds, GameEdition::Base), seconds.toInt());
        expected.insert(expected.end(), s.begin(), s.end());
    }
    QCOMPARE(writesOfNextTick(timer(24)), expected);
    QVERIFY(!text(23)->isEnabled());
    QVERIFY(!text(24)->isEnabled());
}

void TrainerWindowLocksTest::boxSyncFollowsTheCheckBoxes_data() {
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("unticked");
    QTest::newRow("UFO rebuild blue") << 17 << "0" << "1";
    QTest::newRow("UFO rebuild green") << 18 << "0" << "1";
    QTest::newRow("turret self-destruct") << 20 << "0" << "200";
}

void TrainerWindowLocksTest::boxSyncFollowsTheCheckBoxes() {
    QFETCH(int, feature);
    QFETCH(QString, ticked);
    QFETCH(QString, unticked);
    QVERIFY(startGame());
    check(feature)->setChecked(true);
    QVERIFY(ticks(timer(23)));
    QCOMPARE(text(feature)->text(), ticked);
    check(feature)->setChecked(false);
    QVERIFY(ticks(timer(23)));
    QCOMPARE(text(feature)->text(), unticked);
}

void TrainerWindowLocksTest::selfDestructLockSwitchesValueAtTheNextSync() {
    QVERIFY(startGame());
    const GameAddress site = addressOf(V::TurretSelfDestruct, GameEdition::Base);
    // The value each lock tick left, and whether a box sync had come since the box was ticked.
    std::vector<std::pair<std::int32_t, bool>> seen;
    bool synced = false;
    connect(timer(23), &Tick::timeout, this, [&] { synced = true; });
    connect(timer(21), &Tick::timeout, this, [&] {
        if (check(20)->isChecked()) seen.emplace_back(platform_.value32(site), synced);
    });
    QVERIFY(ticks(timer(23)));  // tick the box right after a sync: two lock ticks come before the next
    check(20)->setChecked(true);
    synced = false;
    QVERIFY(runUntil([&] { return !seen.empty() && seen.back().second && seen.size() >= 4; }));
    const auto firstAfterSync = std::find_if(seen.begin(), seen.end(), [](const auto& s) { return s.second; });
    QVERIFY(firstAfterSync != seen.begin());  // some ticks came before the sync
    for (auto it = seen.begin(); it != seen.end(); ++it) QCOMPARE(it->first, it < firstAfterSync ? 200 : 0);
}

// A value box the lock cannot use shows it: a red frame and the accepted range as its
// tooltip, gone as soon as the text is usable; its writes are skipped and no message shows.
void TrainerWindowLocksTest::unusableBoxIsMarked() {
    const auto redFrame = [](QLineEdit* box) {
        const QImage image = box->grab().toImage();
        const QColor edge = image.pixelColor(0, image.height() / 2);
        return edge.red() > 180 && edge.green() < 80 && edge.blue() < 80;
    };
    const QString range = QStringLiteral("只能填写 -2147483648 到 2147483647 之间的数字；现在的内容不会写入游戏。");
    QVERIFY(startGame());
    QVERIFY(!redFrame(text(1)));
    QVERIFY(text(1)->toolTip().isEmpty());

    text(1)->setText(QStringLiteral("abc12"));
    QVERIFY(redFrame(text(1)));
    QCOMPARE(text(1)->toolTip(), range);
    check(1)->setChecked(true);
    QVERIFY(writesOfNextTick(timer(2)).empty());
    QVERIFY(redFrame(text(1)));  // disabled while locked, still marked
    check(1)->setChecked(false);
    text(1)->setText(QStringLiteral("12"));
    QVERIFY(!redFrame(text(1)));
    QVERIFY(text(1)->toolTip().isEmpty());
    text(1)->setText(QStringLiteral("9e99"));  // a number, but out of range
    QCOMPARE(text(1)->toolTip(), range);

    // The time lock's boxes start empty: marked only once the lock is ticked.
    QVERIFY(!redFrame(text(23)));
    check(22)->setChecked(true);
    QVERIFY(redFrame(text(23)));
    QVERIFY(redFrame(text(24)));
    text(23)->setText(QStringLiteral("5"));
    QVERIFY(!redFrame(text(23)));
    QVERIFY(redFrame(text(24)));
    check(22)->setChecked(false);
    QVERIFY(!redFrame(text(24)));
    QVERIFY(ui_.messages.isEmpty());
}

// A box's number is read the same under every locale: "3.5" is 4 (half to even), not 3,
// also where the locale writes decimals with a comma.
void TrainerWindowLocksTest::valueBoxesReadPointDecimalsUnderACommaLocale() {
    const torvane::test::CommaDecimalLocale comma;
    QVERIFY2(comma.found(), torvane::test::CommaDecimalLocale::missing);
    QVERIFY(startGame());
    text(1)->setText(QStringLiteral("3.5"));
    check(1)->setChecked(true);
    QCOMPARE(writesOfNextTick(timer(2)), write4(0x70B18C, 4));
    text(1)->setText(QStringLiteral("1.5e2"));  // five characters, as many as the box takes
    QCOMPARE(writesOfNextTick(timer(2)), write4(0x70B18C, 150));
}

QTEST_MAIN(TrainerWindowLocksTest)
#include "TrainerWindowLocksTest.moc"
