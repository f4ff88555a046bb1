// The main trainer window against the in-memory game: the watch, the 25 lock features and
// the tool buttons.
#include "CommaDecimalLocale.h"
#include "ExpectedGameTables.h"
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "app/TrainerWindow.h"
#include "gamelink/MemoryMap.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>
#include <vector>

using torvane::GameAddress;
using torvane::GameEdition;
using torvane::MemoryMap;
using V = torvane::GameVariable;
using Writes = std::vector<std::pair<GameAddress, std::uint8_t>>;

// One write of a lock tick: where, how many bytes, what value.
struct ExpectedWrite {
    GameAddress address;
    int width;
    std::int64_t value;
};
using WriteList = std::vector<ExpectedWrite>;
Q_DECLARE_METATYPE(WriteList)

namespace {

// Long enough for any number of timer ticks the tests wait for on a busy machine; the
// timing itself is checked by counting ticks, never by the clock.
constexpr int kDeadlineMs = 5000;

const QString kRunning = QStringLiteral("已经启动游戏");
const QString kAbsent = QStringLiteral("没有启动游戏");
const QString kUnwritable = QStringLiteral("无法写入游戏");

// A place of the layout tables (twips) in pixels at 96 dpi: 15 twips to the pixel, rounded.
QRect pixels(int left, int top, int width, int height) {
    const auto px = [](int twips) { return (twips * 2 + 15) / 30; };
    return {px(left), px(top), px(width), px(height)};
}

GameAddress addressOf(V variable, GameEdition edition) { return *MemoryMap::address(variable, edition); }

// The bytes a 4-byte write of value puts at address, in order.
Writes write4(GameAddress address, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    Writes w;
    for (GameAddress i = 0; i < 4; ++i) w.emplace_back(address + i, static_cast<std::uint8_t>(u >> (8 * i)));
    return w;
}


// The bytes a list of writes puts into the game, in order.
Writes bytesOf(const WriteList& list) {
    Writes w;
    for (const ExpectedWrite& one : list)
        for (int i = 0; i < one.width; ++i)
            w.emplace_back(one.address + static_cast<GameAddress>(i),
                           static_cast<std::uint8_t>(static_cast<std::uint64_t>(one.value) >> (8 * i)));
    return w;
}

// A window that will not close, as an editor does whose user cancels the question about
// unsaved edits.
class Stubborn final : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

class TrainerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithFeaturesDisabledAndNoGame();
    void lockControlsSitInTheirPlaces_data();
    void lockControlsSitInTheirPlaces();
    void windowControlsSitInTheirPlaces_data();
    void windowControlsSitInTheirPlaces();
    void watchFindsTheGameOnItsNextTick();
    void moneyLockWritesDefaultOnEveryTick();
    void valueBoxTextDecidesTheWrite_data();
    void valueBoxTextDecidesTheWrite();
    void everyFeatureWritesItsVariablesInTheSelectedEdition();
    void turretLockLeavesFlagsAndCount();
    void fireLockWritesAllSitesWithTheirWidths();
    void timeLockWritesOnlyFilledBoxes_data();
    void timeLockWritesOnlyFilledBoxes();
    void boxSyncFollowsTheCheckBoxes_data();
    void boxSyncFollowsTheCheckBoxes();
    void selfDestructLockSwitchesValueAtTheNextSync();
    void quittingTheGameKeepsTicksAndRestartResumes();
    void unreachableGameIsNamedOnce();
    void refusedWritesCountAsUnwritable();
    void buttonsOpenWindowsAndMessagesInOrder_data();
    void buttonsOpenWindowsAndMessagesInOrder();
    void exitAndLinkButtons();
    void exitAsksTheOtherWindowsFirst();
    void helpKeyShowsTheHelp();
    void eachLockWritesOnlyItsOwnVariables_data();
    void eachLockWritesOnlyItsOwnVariables();
    void unusableBoxIsMarked();
    void valueBoxesReadPointDecimalsUnderACommaLocale();
    void watchEnablesTheDebugPrivilegeBeforeEveryLookup();

private:
    template <class T>
    T* child(const QString& name) {
        T* c = window_->findChild<T*>(name);
        if (!c) qWarning("no control %s", qPrintable(name));
        return c;
    }
    QTimer* timer(int n) { return child<QTimer>(QStringLiteral("Timer%1").arg(n)); }
    QCheckBox* check(int n) { return child<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    QLineEdit* text(int n) { return child<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    QString status() { return child<QLabel>(QStringLiteral("Label2"))->text(); }

    // Waits for n more ticks of a timer; the window's own handler has run for each of them.
    bool ticks(QTimer* t, int n = 1) {
        QSignalSpy spy(t, &QTimer::timeout);
        return QTest::qWaitFor([&] { return spy.count() >= n; }, kDeadlineMs);
    }
    // The game appears and the watch has seen it.
    bool startGame() {
        platform_.windowPresent = true;
        return ticks(timer(1)) && status() == kRunning;
    }
    // The bytes written from now until the next tick of a timer has been handled; the tests
    // tick only the features whose writes they look at.
    Writes writesOfNextTick(QTimer* t) {
        const std::size_t before = platform_.writes.size();
        Writes during;
        bool ticked = false;
        const auto connection = connect(t, &QTimer::timeout, this, [&] {
            if (ticked) return;
            ticked = true;
            during.assign(platform_.writes.begin() + static_cast<std::ptrdiff_t>(before), platform_.writes.end());
        });
        const bool inTime = QTest::qWaitFor([&] { return ticked; }, kDeadlineMs);
        disconnect(connection);
        if (!inTime) qWarning("%s did not tick", qPrintable(t->objectName()));
        return during;
    }

    torvane::test::FakePlatform platform_;
    torvane::test::FakeUiServices ui_;
    std::unique_ptr<torvane::WindowRegistry> registry_;
    std::unique_ptr<torvane::AppContext> context_;
    std::unique_ptr<torvane::TrainerWindow> window_;
};

void TrainerWindowTest::init() {
    platform_ = {};
    ui_.messages.clear();
    ui_.openedUrls.clear();
    ui_.programEnds = 0;
    ui_.onMessage = nullptr;
    ui_.questions.clear();
    ui_.answers.clear();
    registry_ = std::make_unique<torvane::WindowRegistry>();
    context_ = std::make_unique<torvane::AppContext>(
        torvane::AppContext{platform_, ui_, *registry_, QString()});
    window_ = std::make_unique<torvane::TrainerWindow>(*context_);
    window_->show();
}

void TrainerWindowTest::cleanup() {
    window_.reset();
    context_.reset();
    registry_.reset();
}

void TrainerWindowTest::opensWithFeaturesDisabledAndNoGame() {
    QCOMPARE(window_->objectName(), QStringLiteral("tyxgq"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("蓝色警戒双版本TorvaneV8.6.2"));
    QCOMPARE(window_->size(), QSize(419, 501));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().isNull());
    QVERIFY(child<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    QVERIFY(!child<QRadioButton>(QStringLiteral("Option2"))->isChecked());

    QCOMPARE(timer(1)->interval(), 500);
    QVERIFY(timer(1)->isActive());
    QCOMPARE(timer(23)->interval(), 500);
    QVERIFY(timer(23)->isActive());

    // Several watch ticks without the game change nothing and write nothing.
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 25; ++i) {
            QVERIFY2(!check(i)->isEnabled(), qPrintable(check(i)->objectName()));
            QVERIFY(!check(i)->isChecked());
        }
        for (int i = 1; i <= 27; ++i)
            if (i != 22) QVERIFY2(!text(i)->isEnabled(), qPrintable(text(i)->objectName()));
        for (int i = 2; i <= 27; ++i) {
            if (i == 23) continue;
            QCOMPARE(timer(i)->interval(), 200);
            QVERIFY2(!timer(i)->isActive(), qPrintable(timer(i)->objectName()));
        }
        QCOMPARE(status(), kAbsent);
        if (round == 0) QVERIFY(ticks(timer(1), 2));
    }
    QVERIFY(!timer(23)->isActive());  // stopped by the first watch tick that found no game
    QCOMPARE(platform_.opens, 0);
}

void TrainerWindowTest::lockControlsSitInTheirPlaces_data() {
    QTest::addColumn<QString>("checkName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("checkPlace");  // twips
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("boxLeft");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("hidden");

    struct Row {
        const char* check;
        const char* caption;
        int left, top, width;
        const char* box;
        int boxLeft;
        const char* text;
        int maxLength;
        bool hidden;
    };
    const Row rows[] = {
        {"Check1", "蓝方金钱", 120, 2400, 1215, "Text1", 1440, "88888", 5, false},
        {"Check2", "蓝方研究", 120, 2760, 1215, "Text2", 1440, "88888", 5, false},
        {"Check3", "陨石轰炸", 120, 3120, 1215, "Text3", 1440, "99", 2, false},
        {"Check4", "地毯轰炸机", 120, 3480, 1215, "Text4", 1440, "99", 2, false},
        {"Check5", "运输机", 120, 3840, 1215, "Text5", 1440, "99", 2, false},
        {"Check6", "菊花轰炸机", 120, 4200, 1215, "Text6", 1440, "99", 2, false},
        {"Check7", "飞弹轰炸机", 120, 4560, 1215, "Text7", 1440, "99", 2, false},
        {"Check8", "绿方金钱", 2160, 2400, 1215, "Text8", 3480, "200", 5, false},
        {"Check9", "绿方研究", 2160, 2760, 1215, "Text9", 3480, "200", 5, false},
        {"Check10", "陨石轰炸", 2160, 3120, 1215, "Text10", 3480, "0", 2, false},
        {"Check11", "地毯轰炸机", 2160, 3480, 1215, "Text11", 3480, "0", 2, false},
        {"Check12", "运输机", 2160, 3840, 1215, "Text12", 3480, "0", 2, false},
        {"Check13", "菊花轰炸机", 2160, 4200, 1215, "Text13", 3480, "0", 2, false},
        {"Check14", "飞弹轰炸机", 2160, 4560, 1215, "Text14", 3480, "0", 2, false},
        {"Check15", "飞碟攻击-蓝", 4200, 2400, 1335, "Text15", 5520, "9999", 4, false},
        {"Check16", "飞碟攻击-绿", 4200, 2760, 1335, "Text16", 5520, "0", 4, false},
        {"Check17", "飞碟再造-蓝", 4200, 3120, 1335, "Text17", 5520, "1", 1, true},
        {"Check18", "飞碟再造-绿", 4200, 3480, 1335, "Text18", 5520, "1", 1, true},
        {"Check19", "生产速度", 4200, 3840, 1215, "Text19", 5520, "2000", 4, false},
        {"Check20", "炮塔自爆", 4200, 4200, 1215, "Text20", 5520, "200", 3, true},
        {"Check21", "炮塔全开", 4200, 4560, 1215, "Text21", 5520, "", 2, true},
        {"Check22", "时间锁定", 120, 4920, 1215, "Text23", 1440, "", 2, false},
        {"Check22", "时间锁定", 120, 4920, 1215, "Text24", 2400, "", 2, false},
        {"Check23", "陨石数量", 120, 5280, 1215, "Text25", 1440, "20", 3, false},
        {"Check24", "飞船速度", 2160, 5280, 1335, "Text26", 3480, "120", 4, false},
        {"Check25", "开火无间隔", 4200, 4920, 1215, "Text27", 5520, "0", 2, true},
    };
    for (const Row& r : rows)
        QTest::newRow(r.box) << QString::fromLatin1(r.check) << QString::fromUtf8(r.caption)
                             << QRect(r.left, r.top, r.width, 255) << QString::fromLatin1(r.box) << r.boxLeft
                             << QString::fromUtf8(r.text) << r.maxLength << r.hidden;
}

void TrainerWindowTest::lockControlsSitInTheirPlaces() {
    QFETCH(QString, checkName);
    QFETCH(QString, caption);
    QFETCH(QRect, checkPlace);
    QFETCH(QString, boxName);
    QFETCH(int, boxLeft);
    QFETCH(QString, defaultText);
    QFETCH(int, maxLength);
    QFETCH(bool, hidden);

    auto* c = child<QCheckBox>(checkName);
    QVERIFY(c);
    QCOMPARE(c->text(), caption);
    QCOMPARE(c->geometry(), pixels(checkPlace.x(), checkPlace.y(), checkPlace.width(), 255));
    auto* box = child<QLineEdit>(boxName);
    QVERIFY(box);
    QCOMPARE(box->geometry(), pixels(boxLeft, checkPlace.y(), 615, 270));
    QCOMPARE(box->text(), defaultText);
    QCOMPARE(box->maxLength(), maxLength);
    QCOMPARE(box->isHidden(), hidden);
}

void TrainerWindowTest::windowControlsSitInTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");  // null: not checked
    QTest::addColumn<QRect>("place");      // twips
    struct Row {
        const char* name;
        const char* caption;
        int left, top, width, height;
    };
    const Row rows[] = {
        {"Image1", nullptr, 0, 0, 6255, 1995},
        {"Image2", nullptr, 0, 0, 6300, 2055},
        {"Option1", "蓝色警戒1：原版", 120, 2080, 1815, 255},
        {"Option2", "蓝色警戒1：战争狂人", 1920, 2080, 2055, 255},
        {"Label1", "游戏状态：", 4080, 2080, 975, 255},
        {"Label2", "没有启动游戏", 4920, 2080, 1215, 255},
        {"Command19", "联系我", 5400, 5280, 855, 255},
        {"Scriptlet2", nullptr, 4200, 5040, 1215, 495},
        {"Command5", "二代地图编辑器", 120, 5640, 1455, 495},
        {"Command6", "敌我置换", 1680, 5640, 1455, 495},
        {"Command7", "地图关卡设置", 3240, 5640, 1455, 495},
        {"Command8", "  游戏设置    (分辨率设置)", 4800, 5640, 1455, 495},
        {"Command9", "蓝警1进阶修改", 120, 6240, 1455, 495},
        {"Command10", "蓝警2进阶修改（未完成）", 1680, 6240, 1455, 495},
        {"Command11", "地图定位器", 3240, 6240, 1455, 495},
        {"Command4", "退 出", 4800, 6240, 1455, 495},
        {"Text22", nullptr, 0, 6840, 6350, 270},
        {"Scriptlet1", nullptr, 4440, 6960, 1815, 495},
        {"Line1", nullptr, 0, 7200, 6240, 15},
        {"Label20", "修改器目前版本：V8.6.2", 0, 7245, 4455, 255},
        {"Command14", "获取最新版本", 2760, 7250, 1575, 255},
        {"Command2", "说 明", 6360, 8400, 975, 375},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name)
                              << (r.caption ? QString::fromUtf8(r.caption) : QString())
                              << QRect(r.left, r.top, r.width, r.height);
}

void TrainerWindowTest::windowControlsSitInTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);

    auto* w = child<QWidget>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), pixels(place.x(), place.y(), place.width(), place.height()));
    if (caption.isNull()) return;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), caption);
    else QCOMPARE(qobject_cast<QLabel*>(w)->text(), caption);
    if (name == QLatin1String("Label20")) QCOMPARE(w->font().pointSizeF(), 11.25);
}

void TrainerWindowTest::watchFindsTheGameOnItsNextTick() {
    QVERIFY(ticks(timer(1)));  // the game is still absent
    platform_.windowPresent = true;
    QVERIFY(ticks(timer(1)));
    // Right after the first watch tick that sees the game window, at most 500 ms later:
    QCOMPARE(status(), kRunning);
    for (int i = 1; i <= 25; ++i) QVERIFY2(check(i)->isEnabled(), qPrintable(check(i)->objectName()));
    for (int i = 1; i <= 27; ++i)
        if (i != 22) QVERIFY2(text(i)->isEnabled(), qPrintable(text(i)->objectName()));
    for (int i = 2; i <= 27; ++i) QVERIFY2(timer(i)->isActive(), qPrintable(timer(i)->objectName()));
    // Nothing is ticked, nothing is written; the watch opened the game once to see that it can.
    QVERIFY(platform_.writes.empty());
    QCOMPARE(platform_.opens, 1);
    QCOMPARE(platform_.openHandles, 0);
    QVERIFY(ticks(timer(1), 2));
    QCOMPARE(platform_.opens, 1);
    QVERIFY(ui_.messages.isEmpty());
}

void TrainerWindowTest::moneyLockWritesDefaultOnEveryTick() {
    QVERIFY(startGame());
    check(1)->setChecked(true);
    const GameAddress blueMoney = addressOf(V::BlueMoney, GameEdition::Base);
    for (int tick = 0; tick < 3; ++tick) {
        const Writes w = writesOfNextTick(timer(2));
        QCOMPARE(w, (Writes{{blueMoney, 0x38}, {blueMoney + 1, 0x5B}, {blueMoney + 2, 0x01}, {blueMoney + 3, 0x00}}));
        QVERIFY(!text(1)->isEnabled());
    }
    QCOMPARE(platform_.openHandles, 0);  // every write closed its process again

    // The watch keeps the locked box disabled: no blinking, no half-typed value taken in.
    bool boxEverEnabled = false;
    connect(timer(1), &QTimer::timeout, this, [&] { boxEverEnabled |= text(1)->isEnabled(); });
    QVERIFY(ticks(timer(1), 2));
    QVERIFY(!boxEverEnabled);

    // Unticked, the box is usable again and the value stays as last written.
    check(1)->setChecked(false);
    QVERIFY(writesOfNextTick(timer(2)).empty());
    QVERIFY(text(1)->isEnabled());
    QCOMPARE(platform_.value32(blueMoney), 88888);
}

void TrainerWindowTest::valueBoxTextDecidesTheWrite_data() {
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

void TrainerWindowTest::valueBoxTextDecidesTheWrite() {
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

void TrainerWindowTest::everyFeatureWritesItsVariablesInTheSelectedEdition() {
    // What each ticked feature leaves in the game: the variable and its value; the value
    // boxes get values of their own so that a crossed wire shows.
    struct Expect {
        int textBox;  // 0: no box typed into
        const char* typed;
        V variable;
        std::int32_t value;
        bool baseOnly;
    };
    const Expect expects[] = {
        {1, "11111", V::BlueMoney, 11111, false},
        {2, "22222", V::BlueResearch, 22222, false},
        {3, "33", V::BlueMeteorStrike, 33, false},
        {4, "44", V::BlueCarpetBomber, 44, false},
        {5, "55", V::BlueTransport, 55, false},
        {6, "66", V::BlueChrysanthemumBomber, 66, false},
        {7, "77", V::BlueMissileBomber, 77, false},
        {8, "8888", V::GreenMoney, 8888, false},
        {9, "9999", V::GreenResearch, 9999, false},
        {10, "10", V::GreenMeteorStrike, 10, false},
        {11, "11", V::GreenCarpetBomber, 11, false},
        {12, "12", V::GreenTransport, 12, false},
        {13, "13", V::GreenChrysanthemumBomber, 13, false},
        {14, "14", V::GreenMissileBomber, 14, false},
        {15, "1515", V::BlueUfoAttack, 1515, false},
        {16, "1616", V::GreenUfoAttack, 1616, false},
        {0, nullptr, V::BlueUfoRebuild, 0, false},
        {0, nullptr, V::GreenUfoRebuild, 0, false},
        {19, "1919", V::ProductionSpeed, 1919, false},
        {0, nullptr, V::TurretSelfDestruct, 0, true},  // its hidden box follows the tick
        {0, nullptr, V::BlueTurretCount, 5, false},
        {23, "23", V::TimeLeftMinutes, 23, false},
        {24, "24", V::TimeLeftSeconds, 24, false},
        {25, "125", V::MeteorCount, 125, true},
        {26, "1260", V::ShipSpeed, 1260, true},
    };
    QVERIFY(startGame());
    for (const Expect& e : expects)
        if (e.textBox) text(e.textBox)->setText(QString::fromLatin1(e.typed));
    for (int i = 1; i <= 25; ++i) check(i)->setChecked(true);
    QVERIFY(ticks(timer(23)));  // the synced hidden boxes now hold their ticked texts

    for (const GameEdition edition : {GameEdition::Base, GameEdition::WarManiac}) {
        const bool base = edition == GameEdition::Base;
        child<QRadioButton>(base ? QStringLiteral("Option1") : QStringLiteral("Option2"))->click();
        platform_.clearWrites();
        platform_.memory.clear();
        // Poison what the features must write, so that a missing write shows.
        for (const Expect& e : expects)
            if (const auto a = MemoryMap::address(e.variable, edition))
                for (GameAddress i = 0; i < 4; ++i) platform_.memory[*a + i] = 0xEE;
        for (const auto& site : MemoryMap::FireIntervalSites(edition)) platform_.memory[site.address] = 0xEE;
        // Every lock timer ticks at least once in the chosen edition.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int t = 2; t <= 27; ++t)
            if (t != 23) spies.push_back(std::make_unique<QSignalSpy>(timer(t), &QTimer::timeout));
        QVERIFY(QTest::qWaitFor(
            [&] { return std::all_of(spies.begin(), spies.end(), [](const auto& s) { return s->count() > 0; }); },
            kDeadlineMs));

        std::set<GameAddress> expected;  // every byte the edition's features may touch
        const auto expect4 = [&](GameAddress a) {
            for (GameAddress i = 0; i < 4; ++i) expected.insert(a + i);
        };
        for (const Expect& e : expects) {
            const auto address = MemoryMap::address(e.variable, edition);
            QCOMPARE(address.has_value(), base || !e.baseOnly);
            if (!address) continue;
            QVERIFY2(platform_.value32(*address) == e.value, MemoryMap::entry(e.variable).name.data());
            expect4(*address);
        }
        const GameAddress flags = addressOf(V::BlueTurretFlags, edition);
        for (GameAddress i = 0; i < 5; ++i) {
            QCOMPARE(platform_.byte(flags + i), std::uint8_t{1});
            expect4(flags + i);
        }
        for (const auto& site : MemoryMap::FireIntervalSites(edition)) {
            QCOMPARE(platform_.byte(site.address), std::uint8_t{0});
            for (int i = 0; i < site.bytes; ++i) expected.insert(site.address + static_cast<GameAddress>(i));
        }
        QCOMPARE(MemoryMap::FireIntervalSites(edition).empty(), !base);

        // Nothing lands anywhere else, in particular not at the other edition's addresses.
        for (const auto& [address, byte] : platform_.writes)
            QVERIFY2(expected.count(address), qPrintable(QString::number(address, 16)));
    }
}

void TrainerWindowTest::turretLockLeavesFlagsAndCount() {
    QVERIFY(startGame());
    const GameAddress flags = 0x6B9695;
    for (GameAddress a = flags; a < flags + 8; ++a) platform_.memory[a] = 0xAA;
    check(21)->setChecked(true);
    Writes expected;
    for (GameAddress i = 0; i < 5; ++i) {
        const Writes one = write4(flags + i, 1);
        expected.insert(expected.end(), one.begin(), one.end());
    }
    const Writes count = write4(0x6B96A8, 5);
    expected.insert(expected.end(), count.begin(), count.end());
    QCOMPARE(writesOfNextTick(timer(22)), expected);
    for (GameAddress a = 0x6B9695; a <= 0x6B9699; ++a) QCOMPARE(platform_.byte(a), std::uint8_t{1});
    for (GameAddress a = 0x6B969A; a <= 0x6B969C; ++a) QCOMPARE(platform_.byte(a), std::uint8_t{0});
    QCOMPARE(platform_.value32(0x6B96A8), 5);
    QVERIFY(!text(21)->isEnabled());
}

void TrainerWindowTest::fireLockWritesAllSitesWithTheirWidths() {
    QVERIFY(startGame());
    check(25)->setChecked(true);
    const Writes w = writesOfNextTick(timer(27));
    Writes expected;
    std::vector<int> widthsAt46B539;
    for (const auto& site : MemoryMap::FireIntervalSites(GameEdition::Base)) {
        for (int i = 0; i < site.bytes; ++i) expected.emplace_back(site.address + static_cast<GameAddress>(i), 0);
        if (site.address == 0x46B539) widthsAt46B539.push_back(site.bytes);
    }
    QCOMPARE(MemoryMap::FireIntervalSites(GameEdition::Base).size(), std::size_t{26});
    QCOMPARE(w, expected);
    QCOMPARE(widthsAt46B539, (std::vector<int>{4, 1}));

    child<QRadioButton>(QStringLiteral("Option2"))->click();
    QVERIFY(writesOfNextTick(timer(27)).empty());
    QVERIFY(!text(27)->isEnabled());
}

void TrainerWindowTest::timeLockWritesOnlyFilledBoxes_data() {
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("both empty, as at the start") << "" << "";
    QTest::newRow("minutes only") << "5" << "";
    QTest::newRow("seconds only") << "" << "30";
    QTest::newRow("both") << "12" << "59";
}

void TrainerWindowTest::timeLockWritesOnlyFilledBoxes() {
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

void TrainerWindowTest::boxSyncFollowsTheCheckBoxes_data() {
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("unticked");
    QTest::newRow("UFO rebuild blue") << 17 << "0" << "1";
    QTest::newRow("UFO rebuild green") << 18 << "0" << "1";
    QTest::newRow("turret self-destruct") << 20 << "0" << "200";
}

void TrainerWindowTest::boxSyncFollowsTheCheckBoxes() {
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

void TrainerWindowTest::selfDestructLockSwitchesValueAtTheNextSync() {
    QVERIFY(startGame());
    const GameAddress site = addressOf(V::TurretSelfDestruct, GameEdition::Base);
    // The value each lock tick left, and whether a box sync had come since the box was ticked.
    std::vector<std::pair<std::int32_t, bool>> seen;
    bool synced = false;
    connect(timer(23), &QTimer::timeout, this, [&] { synced = true; });
    connect(timer(21), &QTimer::timeout, this, [&] {
        if (check(20)->isChecked()) seen.emplace_back(platform_.value32(site), synced);
    });
    QVERIFY(ticks(timer(23)));  // tick the box right after a sync: two lock ticks come before the next
    check(20)->setChecked(true);
    synced = false;
    QVERIFY(QTest::qWaitFor([&] { return !seen.empty() && seen.back().second && seen.size() >= 4; }, kDeadlineMs));
    const auto firstAfterSync = std::find_if(seen.begin(), seen.end(), [](const auto& s) { return s.second; });
    QVERIFY(firstAfterSync != seen.begin());  // some ticks came before the sync
    for (auto it = seen.begin(); it != seen.end(); ++it) QCOMPARE(it->first, it < firstAfterSync ? 200 : 0);
}

void TrainerWindowTest::quittingTheGameKeepsTicksAndRestartResumes() {
    QVERIFY(startGame());
    check(1)->setChecked(true);
    check(23)->setChecked(true);
    QVERIFY(!writesOfNextTick(timer(2)).empty());

    platform_.windowPresent = false;
    QVERIFY(ticks(timer(1)));
    // Right after the first watch tick without the game:
    QCOMPARE(status(), kAbsent);
    for (int i = 1; i <= 25; ++i) QVERIFY(!check(i)->isEnabled());
    QVERIFY(check(1)->isChecked());
    QVERIFY(check(23)->isChecked());
    for (int i = 2; i <= 24; ++i) QVERIFY2(!timer(i)->isActive(), qPrintable(timer(i)->objectName()));
    for (int i = 25; i <= 27; ++i) QVERIFY2(timer(i)->isActive(), qPrintable(timer(i)->objectName()));
    platform_.clearWrites();
    QVERIFY(ticks(timer(25), 2));  // the meteor lock ticks on, with no game to write to
    QVERIFY(platform_.writes.empty());
    // Unticked while the game is away, its box stays disabled on the ticks that go on.
    check(23)->setChecked(false);
    bool boxEverEnabled = false;
    connect(timer(25), &QTimer::timeout, this, [&] { boxEverEnabled |= text(25)->isEnabled(); });
    QVERIFY(ticks(timer(25), 2));
    QVERIFY(!boxEverEnabled);

    // The game comes back: the money lock writes again without anyone touching the window.
    platform_.windowPresent = true;
    QVERIFY(ticks(timer(1)));
    QCOMPARE(status(), kRunning);
    QCOMPARE(writesOfNextTick(timer(2)), write4(addressOf(V::BlueMoney, GameEdition::Base), 88888));
}

void TrainerWindowTest::unreachableGameIsNamedOnce() {
    platform_.openFails = true;
    platform_.problem = "游戏由另一个用户（bob）运行。";
    platform_.windowPresent = true;
    QVERIFY(ticks(timer(1)));
    QCOMPARE(status(), kUnwritable);
    QVERIFY(ui_.messages.isEmpty());  // it may be a game that is just ending
    QVERIFY(ticks(timer(1)));
    QCOMPARE(ui_.messages.size(), 1);
    QCOMPARE(ui_.messages[0].text, QString::fromStdString(platform_.problem));
    QCOMPARE(ui_.messages[0].title, std::optional<QString>(QStringLiteral("无法写入游戏")));
    QCOMPARE(ui_.messages[0].icon, torvane::MessageIcon::Warning);
    QCOMPARE(platform_.problemsAsked, std::vector<torvane::AccessFailure>{torvane::AccessFailure::Open});
    QVERIFY(check(1)->isEnabled());  // the game is there: a fix takes effect without a restart

    QVERIFY(ticks(timer(1), 3));
    QCOMPARE(status(), kUnwritable);
    QCOMPARE(ui_.messages.size(), 1);  // once, not on every tick

    // Put right meanwhile (setcap, sysctl): the next tick says so.
    platform_.openFails = false;
    QVERIFY(ticks(timer(1)));
    QCOMPARE(status(), kRunning);

    // Wrong again, seen by a lock this time: the status says so, the box does not come again.
    platform_.openFails = true;
    check(1)->setChecked(true);
    QVERIFY(ticks(timer(2)));
    QVERIFY(ticks(timer(1)));
    QCOMPARE(status(), kUnwritable);
    QCOMPARE(ui_.messages.size(), 1);
}

void TrainerWindowTest::refusedWritesCountAsUnwritable() {
    QVERIFY(startGame());
    platform_.writeFails = true;  // as the kernel refuses writes into the game's code
    check(1)->setChecked(true);
    QVERIFY(ticks(timer(2)));
    QVERIFY(ticks(timer(1)));
    QCOMPARE(status(), kUnwritable);
    QVERIFY(ticks(timer(1)));
    QCOMPARE(platform_.problemsAsked, std::vector<torvane::AccessFailure>{torvane::AccessFailure::Write});
    // The platform names no cause here: the window's own words.
    QCOMPARE(ui_.messages.size(), 1);
    QVERIFY2(ui_.messages[0].text.startsWith(QStringLiteral("写入游戏失败")), qPrintable(ui_.messages[0].text));

    // Nothing refused any more once the lock is off.
    check(1)->setChecked(false);
    QVERIFY(ticks(timer(1), 2));
    QCOMPARE(status(), kRunning);
    QCOMPARE(ui_.messages.size(), 1);
}

void TrainerWindowTest::buttonsOpenWindowsAndMessagesInOrder_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");      // empty: opens none
    QTest::addColumn<QString>("message");     // empty: shows none
    QTest::addColumn<QString>("title");       // null: the plain box (application title)
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("windowFirst");    // the window is up while the message shows

    const int none = int(torvane::MessageIcon::None);
    const QString plain;
    QTest::newRow("map editor") << "Command5" << "BudUni" << "" << plain << none << false;
    QTest::newRow("map settings") << "Command7" << "Money2" << "" << plain << none << false;
    QTest::newRow("game settings") << "Command8" << "Money" << "" << plain << none << false;
    QTest::newRow("advanced 1") << "Command9" << "进阶窗口" << "" << plain << none << false;
    QTest::newRow("locator") << "Command11" << "dingwei" << "" << plain << none << false;
    QTest::newRow("side swap: warning, then window")
        << "Command6" << "Change" << "注意~敌我置换会直接改写所选的地图文件~请先备份~" << plain << none << false;
    QTest::newRow("advanced 2: window, then warning")
        << "Command10" << "进阶窗口2" << "本功能区为测试版本，如出现数据丢失，与本人(作者)无关！" << "备注" << none
        << true;
    QTest::newRow("help") << "Command2" << "" << "先选择游戏对应的版本，然后开启游戏，之后就可以切出来修改了！"
                          << "使用帮助" << int(torvane::MessageIcon::Question) << false;
}

void TrainerWindowTest::buttonsOpenWindowsAndMessagesInOrder() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(bool, windowFirst);

    // A button whose window nobody registered stays quiet.
    child<QPushButton>(button)->click();
    QCOMPARE(ui_.messages.size(), message.isEmpty() ? 0 : 1);
    ui_.messages.clear();

    const QStringList names{"BudUni", "Change", "Money2", "Money", "进阶窗口", "进阶窗口2", "dingwei"};
    for (const QString& name : names)
        registry_->registerFactory(name, [name] {
            auto* w = new QWidget;
            w->setObjectName(name);
            return w;
        });
    bool windowUpDuringMessage = false;
    ui_.onMessage = [&](const auto&) {
        QWidget* w = registry_->find(window);
        windowUpDuringMessage = w && w->isVisible();
    };
    child<QPushButton>(button)->click();

    for (const QString& name : names) {
        QWidget* w = registry_->find(name);
        QCOMPARE(w != nullptr && w->isVisible(), name == window);
    }
    if (message.isEmpty()) {
        QVERIFY(ui_.messages.isEmpty());
        return;
    }
    QCOMPARE(ui_.messages.size(), 1);
    QCOMPARE(ui_.messages[0].text, message);
    QCOMPARE(ui_.messages[0].title.has_value(), !title.isNull());
    if (!title.isNull()) QCOMPARE(*ui_.messages[0].title, title);
    QCOMPARE(int(ui_.messages[0].icon), icon);
    QCOMPARE(windowUpDuringMessage, windowFirst);
}

void TrainerWindowTest::exitAndLinkButtons() {
    child<QPushButton>(QStringLiteral("Command14"))->click();
    child<QPushButton>(QStringLiteral("Command19"))->click();
    QCOMPARE(ui_.openedUrls.size(), 2);
    QVERIFY(ui_.openedUrls[0] != ui_.openedUrls[1]);
    for (const QString& url : ui_.openedUrls) QVERIFY2(url.startsWith(QLatin1String("https://")), qPrintable(url));
    QCOMPARE(ui_.programEnds, 0);
    child<QPushButton>(QStringLiteral("Command4"))->click();
    QCOMPARE(ui_.programEnds, 1);
    QVERIFY(ui_.messages.isEmpty());
}

// "退 出" asks every other window to close first; one that refuses (an editor whose user
// cancels) keeps the program running, the main window and its locks included.
void TrainerWindowTest::exitAsksTheOtherWindowsFirst() {
    QPointer<QWidget> stubborn;
    QPointer<QWidget> willing;
    registry_->registerFactory(QStringLiteral("BudUni"), [&stubborn] { return stubborn = new Stubborn; });
    registry_->registerFactory(QStringLiteral("Money"), [&willing] { return willing = new QWidget; });
    child<QPushButton>(QStringLiteral("Command8"))->click();
    child<QPushButton>(QStringLiteral("Command5"))->click();
    QVERIFY(stubborn && willing);

    child<QPushButton>(QStringLiteral("Command4"))->click();
    QCOMPARE(ui_.programEnds, 0);
    QVERIFY(stubborn->isVisible());
    QVERIFY(window_->isVisible());
    QVERIFY(timer(1)->isActive());

    delete stubborn.data();
    if (!willing) child<QPushButton>(QStringLiteral("Command8"))->click();
    child<QPushButton>(QStringLiteral("Command4"))->click();
    QCOMPARE(ui_.programEnds, 1);
    QVERIFY(!willing || !willing->isVisible());
}

void TrainerWindowTest::helpKeyShowsTheHelp() {
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(ui_.messages.size(), 1);
    QCOMPARE(ui_.messages[0].text, QStringLiteral("先选择游戏对应的版本，然后开启游戏，之后就可以切出来修改了！"));
    QCOMPARE(ui_.messages[0].title, std::optional<QString>(QStringLiteral("使用帮助")));
    QCOMPARE(ui_.messages[0].icon, torvane::MessageIcon::Question);
}

// Each lock on its own, ticked alone: every write of one tick in each edition, by address,
// width and value, written out here. A feature that writes a neighbour's variable, misses
// one, or writes in the wrong edition shows.
void TrainerWindowTest::eachLockWritesOnlyItsOwnVariables_data() {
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
    add(21, 22,
        {{0x6B9695, 4, 1}, {0x6B9696, 4, 1}, {0x6B9697, 4, 1}, {0x6B9698, 4, 1}, {0x6B9699, 4, 1}, {0x6B96A8, 4, 5}},
        {{0x6B5ADD, 4, 1}, {0x6B5ADE, 4, 1}, {0x6B5ADF, 4, 1}, {0x6B5AE0, 4, 1}, {0x6B5AE1, 4, 1}, {0x6B5AF0, 4, 5}});
    add(22, 24, {{0x70BDA0, 4, 12}, {0x70BD9C, 4, 34}}, {{0x7081A0, 4, 12}, {0x70819C, 4, 34}});  // 12 分 34 秒
    add(23, 25, {{0x459548, 4, 20}}, {});
    add(24, 26, {{0x45932C, 4, 120}}, {});
    WriteList fire;
    for (const auto& site : torvane::test::kExpectedFireIntervalSites) fire.push_back({site.address, site.bytes, 0});
    add(25, 27, fire, {});
}

void TrainerWindowTest::eachLockWritesOnlyItsOwnVariables() {
    QFETCH(int, feature);
    QFETCH(int, timerNumber);
    QFETCH(WriteList, base);
    QFETCH(WriteList, warManiac);
    QVERIFY(startGame());
    text(23)->setText(QStringLiteral("12"));
    text(24)->setText(QStringLiteral("34"));
    check(feature)->setChecked(true);
    if (feature == 20) QVERIFY(ticks(timer(23)));  // the box sync has seen the tick
    for (const bool baseEdition : {true, false}) {
        child<QRadioButton>(baseEdition ? QStringLiteral("Option1") : QStringLiteral("Option2"))->click();
        QCOMPARE(writesOfNextTick(timer(timerNumber)), bytesOf(baseEdition ? base : warManiac));
    }
}

// A value box the lock cannot use shows it: a red frame and the accepted range as its
// tooltip, gone as soon as the text is usable; its writes are skipped and no message shows.
void TrainerWindowTest::unusableBoxIsMarked() {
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
void TrainerWindowTest::valueBoxesReadPointDecimalsUnderACommaLocale() {
    const torvane::test::CommaDecimalLocale comma;
    QVERIFY2(comma.found(), torvane::test::CommaDecimalLocale::missing);
    QVERIFY(startGame());
    text(1)->setText(QStringLiteral("3.5"));
    check(1)->setChecked(true);
    QCOMPARE(writesOfNextTick(timer(2)), write4(0x70B18C, 4));
    text(1)->setText(QStringLiteral("1.5e2"));  // five characters, as many as the box takes
    QCOMPARE(writesOfNextTick(timer(2)), write4(0x70B18C, 150));
}

// Every watch tick enables the debug privilege, then looks for the game.
void TrainerWindowTest::watchEnablesTheDebugPrivilegeBeforeEveryLookup() {
    QVERIFY(ticks(timer(1)));
    platform_.calls.clear();
    QVERIFY(ticks(timer(1), 3));
    platform_.windowPresent = true;
    QVERIFY(ticks(timer(1), 2));
    QVERIFY(platform_.calls.size() >= 10);
    for (std::size_t i = 0; i < platform_.calls.size(); ++i)
        QCOMPARE(platform_.calls[i], std::string(i % 2 == 0 ? "enableDebugPrivilege" : "windowProcess"));
}

QTEST_MAIN(TrainerWindowTest)
#include "TrainerWindowTest.moc"
