// The unit attribute editor (进阶2) against the in-memory game: the attribute grid, the code
// patches, the air-support key lock and the about frame.
#include "LiveWindowFixture.h"
#include "WindowControls.h"
#include "advanced/ui/UnitAttributeEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include "ui/Tick.h"

#include <algorithm>
#include <memory>
#include <vector>

using torvane::GameAddress;
using torvane::test::pixels;
using Writes = std::vector<std::pair<GameAddress, std::uint8_t>>;

namespace {

// Every test gets a fresh window on a reset fake game, works its controls by object name, and
// inspects the fake's memory, its ordered write log, its count of window lookups and the recorded
// messages. Order matters throughout, because several rows share one address and the last write to
// it wins. The key lock runs on a real timer, so its tests let the event loop run until enough
// ticks have passed, and this deadline bounds the wait.
constexpr int kDeadlineMs = 5000;

// The grid box of a row (1..25) and column (1 血量, 2 攻击, 3 速度, 4 射程).
QString boxName(int row, int column) { return QStringLiteral("Text%1").arg(4 * (row - 1) + column); }

// The bytes a write of value with width bytes puts at address, in order.
Writes bytes(GameAddress address, int width, std::int32_t value) {
    Writes w;
    // The low byte comes first: 920 is 0x398, which gives 0x98 at address and 0x03 at address + 1.
    // The value is made unsigned before the shift so that a negative number yields its plain bit
    // pattern.
    for (int i = 0; i < width; ++i)
        w.emplace_back(address + static_cast<GameAddress>(i), static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return w;
}

// The 2-byte values written at a hit point site, in order.
std::vector<int> valuesWrittenAt(const Writes& writes, GameAddress address) {
    std::vector<int> values;
    // A value counts only when its two bytes are neighbours in the log; the bytes 0x40 and 0x9C
    // give 40000. Writing the bound as i + 1 < size() also keeps an empty log from wrapping
    // around, since the size is unsigned.
    for (std::size_t i = 0; i + 1 < writes.size(); ++i)
        if (writes[i].first == address && writes[i + 1].first == address + 1)
            values.push_back(writes[i].second | writes[i + 1].second << 8);
    return values;
}

}  // namespace

// The window is rebuilt for each test, and for each data row, so no box text, tick or timer state
// passes from one to the next.
class UnitAttributeEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAsLaidOut_data();
    void opensAsLaidOut();
    void columnButtonsAreOutOfReach();
    void hitPointsOfRowOneStandForTheSharingRows();
    void sharedSitesKeepTheLowerRowsValue_data();
    void sharedSitesKeepTheLowerRowsValue();
    void numbersThatDoNotFitAreNotWritten();
    void unitRestoreWritesStockAndReadsBack();
    void restoreAllRunsItsStepsInOrder();
    void absentGameGetsNothingAndBoxesKeepTheirText();
    void choosingAnAirSupportWritesItsCodeOnce();
    void keyFlagIsHeldWhileTicked();
    void keyLockRidesOutTheGameQuitting();
    void aboutButtonsOpenOurPages();

private:
    // Looks a control up in the current window, so a pointer obtained here must not be kept past
    // cleanup().
    template <class T>
    T* child(const QString& name) { return torvane::test::control<T>(window_.get(), name); }
    QLineEdit* box(int row, int column) { return child<QLineEdit>(boxName(row, column)); }
    // The name is taken as UTF-8, which covers the plain ASCII names used here.
    void click(const char* name) { child<QPushButton>(QString::fromUtf8(name))->click(); }
    // Waits until the key lock's timer has ticked n more times.
    bool ticks(int n) {
        // The spy counts from its creation, so ticks that happened before the call do not help to
        // reach n.
        QSignalSpy spy(child<torvane::Tick>(QStringLiteral("Timer1")), &torvane::Tick::timeout);
        // The result is false when the deadline passes first, so callers wrap the call in QVERIFY.
        return QTest::qWaitFor([&] { return spy.count() >= n; }, kDeadlineMs);
    }

    torvane::test::LiveWindowFixture f_;
    // The reference is bound once for the whole test object, so f_.platform has to stay the same
    // object when the fixture is reset.
    torvane::test::FakePlatform& platform_ = f_.platform;
    // Declared after the fixture so that it is destroyed before the things it works on.
    std::unique_ptr<torvane::UnitAttributeEditor> window_;
};

void UnitAttributeEditorTest::init() {
    // The fixture is reset while no window exists, and the window is then built on its new
    // context.
    f_.reset();
    window_ = std::make_unique<torvane::UnitAttributeEditor>(*f_.context);
    // Showing the window is needed for the visibility checks, since a child of a hidden window
    // does not count as visible.
    window_->show();
}

void UnitAttributeEditorTest::cleanup() { window_.reset(); }

void UnitAttributeEditorTest::opensAsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");  // twips; the about frame's controls relative to the frame
    const struct {
        const char* name;
        const char* caption;
        int left, top, width, height;
    } rows[] = {
        {"Text1", "0", 840, 360, 855, 270},
        {"Text4", "0", 3360, 360, 855, 270},
        {"Text88", "0", 3360, 5400, 855, 270},  // row 22
        {"Text89", "缺省", 840, 5640, 855, 270},
        {"Text100", "缺省", 3360, 6120, 855, 270},
        {"Command28", "读取", 840, 6360, 3375, 375},
        {"Command5", "修改", 840, 6720, 3375, 375},
        {"Command10", "单位一键还原", 4200, 6600, 1215, 495},
        {"Command27", "全部还原", 4200, 360, 1215, 495},
        {"Command26", "超速度生产", 4200, 840, 1215, 495},
        {"Command25", "超速度生产还原", 4200, 1320, 1215, 495},
        {"Command24", "炮塔间隔为0", 4200, 1800, 1215, 495},
        {"Command23", "炮塔间隔还原", 4200, 2280, 1215, 495},
        {"Command22", "炮塔自爆", 4200, 2760, 1215, 495},
        {"Command21", "炮塔还原", 4200, 3240, 1215, 495},
        {"Command19", "研究增值最大", 4200, 3720, 1215, 495},
        {"Command20", "研究增值还原", 4200, 4200, 1215, 495},
        {"Command17", "金钱增值最大", 4200, 4680, 1215, 495},
        {"Command18", "金钱增值还原", 4200, 5160, 1215, 495},
        {"Command15", "陨石无限", 4200, 5640, 1215, 495},
        {"Command16", "陨石还原", 4200, 6120, 1215, 495},
        {"Frame1", "关于&&说明", 5400, 0, 4695, 7095},
        {"Check1", "空中支援按键锁", 120, 5520, -1, -1},
        {"Option1", "轰炸机", 120, 5760, -1, -1},
        {"Option3", "菊花轰炸", 120, 6000, -1, -1},
        {"Option5", "陨石轰炸", 120, 6240, -1, -1},
        {"Option2", "地毯轰炸", 120, 6480, -1, -1},
        {"Option4", "运输机", 120, 6720, -1, -1},
    };
    // Captions are decoded as UTF-8 because most are Chinese, while the object names are plain
    // ASCII.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.caption)
                              << QRect(r.left, r.top, r.width, r.height);
}

void UnitAttributeEditorTest::opensAsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QCOMPARE(window_->windowTitle(), QStringLiteral("进阶修改Bete2.0 - 单位修改独立版 To 蓝警1"));
    QCOMPARE(window_->size(), pixels(0, 0, 10110, 7155).size());
    QWidget* control = child<QWidget>(name);
    QVERIFY(control);
    QString shown;
    // Each kind of control keeps its caption in a different property; any other kind leaves shown
    // empty and fails the comparison.
    if (auto* e = qobject_cast<QLineEdit*>(control)) shown = e->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(control)) shown = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(control)) shown = g->title();
    QCOMPARE(shown, caption);
    const QRect expected = pixels(place.x(), place.y(), place.width(), place.height());
    // pos() is relative to the parent, which is why a control within a frame is listed by its
    // place in that frame.
    QCOMPARE(control->pos(), expected.topLeft());
    // A width of -1 in the table means that only the position is laid down, so the size is not
    // compared.
    if (place.width() > 0) QCOMPARE(control->size(), expected.size());
    QVERIFY(control->isVisible());

    // Opening state of the key lock: unticked, stopped, no option chosen.
    QVERIFY(!child<QCheckBox>(QStringLiteral("Check1"))->isChecked());
    QVERIFY(!child<torvane::Tick>(QStringLiteral("Timer1"))->isActive());
    for (int n = 1; n <= 5; ++n) QVERIFY(!child<QRadioButton>(QStringLiteral("Option%1").arg(n))->isChecked());
    // Text101 stays hidden yet is in use: choosing an air support puts its code there.
    for (const char* hidden : {"Text101", "Command29", "Command30"}) QVERIFY(!child<QWidget>(QString::fromLatin1(hidden))->isVisible());
}

void UnitAttributeEditorTest::columnButtonsAreOutOfReach() {
    // Twelve buttons below the client area: there for the three buttons above, but no mouse
    // or Tab key reaches them.
    const char* const buttons[] = {"Command1", "Command2", "Command3", "Command4", "Command6", "Command7",
                                   "Command8", "Command9", "Command11", "Command12", "Command13", "Command14"};
    for (const char* name : buttons) {
        auto* b = child<QPushButton>(QString::fromLatin1(name));
        QVERIFY(b);
        // A top edge at or below the window's height puts the whole button outside the visible
        // area, though it is not hidden and click() still works on it.
        QVERIFY2(b->geometry().top() >= window_->height(), name);
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(child<QPushButton>(QStringLiteral("Command2"))->text(), QStringLiteral("攻击读取"));
    QCOMPARE(child<QPushButton>(QStringLiteral("Command9"))->text(), QStringLiteral("射程修改"));
    // This button's caption is simply its own object name, and that is what the test expects.
    QCOMPARE(child<QPushButton>(QStringLiteral("Command12"))->text(), QStringLiteral("Command12"));
}

void UnitAttributeEditorTest::hitPointsOfRowOneStandForTheSharingRows() {
    box(1, 1)->setText(QStringLiteral("123"));
    box(4, 1)->setText(QStringLiteral("999"));  // 轻型炮兵
    box(7, 1)->setText(QStringLiteral("777"));  // 轻型坦克
    click("Command6");
    // Rows 1, 4 and 7 each write this site, and all three use the text of row 1.
    QCOMPARE(valuesWrittenAt(platform_.writes, 0x45BDD4), (std::vector<int>{123, 123, 123}));
    // 999 is 0x3E7 and 777 is 0x309, so their low bytes would be 0xE7 and 0x09; neither 123 nor
    // the untouched zeros can produce those.
    for (const auto& w : platform_.writes)
        QVERIFY2(!(w.second == 0xE7 || w.second == 0x09), "the sharing rows' own numbers are never written");
    // The whole column goes out on one attachment to the game.
    QCOMPARE(platform_.lookups, 1);
}

void UnitAttributeEditorTest::sharedSitesKeepTheLowerRowsValue_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("upperRow");
    QTest::addColumn<int>("lowerRow");
    QTest::addColumn<int>("address");
    // Each row names a column, two grid rows and the address they share; the upper row is the one
    // written first.
    QTest::newRow("血量 中型防空/中型特派") << 1 << 2 << 14 << 0x45BE25;
    QTest::newRow("射程 轻型炮兵/轻型坦克") << 4 << 4 << 7 << 0x46A850;
    QTest::newRow("射程 中型炮兵/中型坦克") << 4 << 5 << 8 << 0x46A925;
    QTest::newRow("速度 格林激光/复仇者") << 3 << 17 << 22 << 0x4602B7;
}

void UnitAttributeEditorTest::sharedSitesKeepTheLowerRowsValue() {
    QFETCH(int, column);
    QFETCH(int, upperRow);
    QFETCH(int, lowerRow);
    QFETCH(int, address);
    // Hit points take two bytes, while the other shared columns tested here take one.
    const int width = column == 1 ? 2 : 1;
    box(upperRow, column)->setText(QStringLiteral("77"));
    box(lowerRow, column)->setText(QStringLiteral("66"));
    click("Command5");
    const GameAddress site = static_cast<GameAddress>(address);
    QCOMPARE(platform_.byte(site), std::uint8_t{66});
    // Only the first byte of each write is collected, so a two-byte site also contributes one
    // entry per row.
    Writes atSite;
    for (const auto& w : platform_.writes)
        if (w.first == site) atSite.push_back(w);
    // Both rows do write, in ascending order, and this is what leaves 66 in the game.
    QCOMPARE(atSite, (Writes{{site, 77}, {site, 66}}));

    // A read shows the one number in both boxes.
    click("Command28");
    QCOMPARE(box(upperRow, column)->text(), QStringLiteral("66"));
    QCOMPARE(box(lowerRow, column)->text(), QStringLiteral("66"));
    // 66 fits in one byte, so the upper byte of a two-byte site must have become 0.
    if (width == 2) QCOMPARE(platform_.byte(site + 1), std::uint8_t{0});
}

void UnitAttributeEditorTest::numbersThatDoNotFitAreNotWritten() {
    // 40000 is above 32767, the top of a signed 16-bit number, so this site refuses it while the
    // one of row 12 takes it.
    box(1, 1)->setText(QStringLiteral("40000"));   // 轻型防空, a signed site
    box(12, 1)->setText(QStringLiteral("40000"));  // 重型喷火, the site shown 0..65535
    box(1, 2)->setText(QStringLiteral("300"));     // fits 16 bits: its low byte
    click("Command5");
    QVERIFY2(valuesWrittenAt(platform_.writes, 0x45BDD4).empty(), "nor for the rows that share its site");
    QCOMPARE(valuesWrittenAt(platform_.writes, 0x45BE13), (std::vector<int>{40000}));
    // 300 is 0x12C, whose low byte 0x2C is 44.
    QCOMPARE(platform_.byte(0x46A41E), std::uint8_t{44});
    // Refused numbers are gathered into a single message instead of one for each row.
    QCOMPARE(f_.ui->messages.size(), 1);
    QVERIFY(f_.ui->messages[0].text.contains(QStringLiteral("轻型防空 血量：40000")));
    QVERIFY(!f_.ui->messages[0].text.contains(QStringLiteral("重型喷火")));
    QVERIFY(!f_.ui->messages[0].title);
}

void UnitAttributeEditorTest::unitRestoreWritesStockAndReadsBack() {
    // No read produces a question mark, so any box that still shows one was not refreshed.
    for (int row = 1; row <= 22; ++row)
        for (int column = 1; column <= 4; ++column) box(row, column)->setText(QStringLiteral("?"));
    click("Command10");
    const Writes& w = platform_.writes;
    // The sequence must occur as one unbroken run, so a stray write between its bytes counts as
    // not found.
    const auto at = [&w](const Writes& sequence) { return std::search(w.begin(), w.end(), sequence.begin(), sequence.end()) != w.end(); };
    // 阿基里斯's attack stock value two bytes wide; the unseen sites in their places.
    QVERIFY(at(bytes(0x46B534, 2, 920)));
    // The expected run is three one-byte writes in a row: 69, 85 and 20.
    Writes sixToSeven = bytes(0x46A93D, 1, 69);
    for (const auto& b : bytes(0x46AAE3, 1, 85)) sixToSeven.push_back(b);
    for (const auto& b : bytes(0x46ABA8, 1, 20)) sixToSeven.push_back(b);
    QVERIFY(at(sixToSeven));
    Writes sixteenToSeventeen{{0x46B109, 75}, {0x46B17A, 18}, {0x46B4CE, 7}};
    QVERIFY(at(sixteenToSeventeen));

    // The four restores in one write, then four reads, each attaching on its own (one window
    // lookup each).
    QCOMPARE(platform_.lookups, 1 + 4);
    QCOMPARE(box(19, 2)->text(), QStringLiteral("152"));  // the low byte of 920
    // Rows 2 and 14 share one hit point site, so both show the same 430.
    QCOMPARE(box(2, 1)->text(), QStringLiteral("430"));
    QCOMPARE(box(14, 1)->text(), QStringLiteral("430"));
    QCOMPARE(box(1, 1)->text(), QStringLiteral("180"));
    QCOMPARE(box(4, 1)->text(), QStringLiteral("与轻型防空共用"));
    QCOMPARE(box(4, 1)->cursorPosition(), 0);  // the notice is wider than its box: its beginning shows
    QCOMPARE(box(18, 1)->text(), QStringLiteral("缺省"));
    // Sites without a stock value are left alone.
    for (const auto& write : w) QVERIFY(write.first != 0x46A789 && write.first != 0x46AF01);
}

void UnitAttributeEditorTest::restoreAllRunsItsStepsInOrder() {
    for (int row = 1; row <= 22; ++row)
        for (int column = 1; column <= 4; ++column) box(row, column)->setText(QStringLiteral("?"));
    click("Command27");
    // The six patch restores, in the order of the column from the top, then the units.
    const Writes patches{
        {0x40A174, 30}, {0x40A175, 0},
        {0x46B757, 70}, {0x46B529, 36}, {0x46B62B, 15}, {0x46B695, 39}, {0x46B57C, 180},
        {0x45BE5B, 200},
        {0x41E003, 2}, {0x41E008, 3}, {0x41E00D, 4}, {0x41E012, 5}, {0x41E017, 6},
        {0x41E08E, 2}, {0x41E093, 3}, {0x41E098, 4}, {0x41E09D, 5}, {0x41E0A2, 6},
        {0x45A385, 0x74}, {0x45A365, 0x70}, {0x45A366, 0x18}};
    // This check must come first: with a shorter log the iterator range below would run past its
    // end.
    QVERIFY(platform_.writes.size() > patches.size());
    QCOMPARE(Writes(platform_.writes.begin(), platform_.writes.begin() + static_cast<std::ptrdiff_t>(patches.size())), patches);
    // The unit restore starts with the hit points of row 1; 180 is the low byte of that two-byte
    // value.
    QCOMPARE(platform_.writes[patches.size()], (std::pair<GameAddress, std::uint8_t>{0x45BDD4, 180}));
    QCOMPARE(platform_.lookups, 1 + 4);  // the restores in one write, then the four reads
    // All four columns freshly read: no box of rows 1..22 keeps its old text.
    for (int row = 1; row <= 22; ++row)
        for (int column = 1; column <= 4; ++column) QVERIFY(box(row, column)->text() != QStringLiteral("?"));
    QCOMPARE(box(1, 4)->text(), QStringLiteral("9"));
    QCOMPARE(box(22, 3)->text(), QStringLiteral("15"));
}

void UnitAttributeEditorTest::absentGameGetsNothingAndBoxesKeepTheirText() {
    // The game goes away only after init() has opened the window.
    platform_.windowPresent = false;
    box(3, 3)->setText(QStringLiteral("abc"));
    // The list mixes a read, a write, both restores, two patches and an air-support choice, so
    // each kind of action meets the missing game.
    for (const char* name : {"Command28", "Command5", "Command10", "Command27", "Command26", "Command15", "Option4"})
        child<QAbstractButton>(QString::fromLatin1(name))->click();
    QVERIFY(platform_.writes.empty());
    QCOMPARE(box(3, 3)->text(), QStringLiteral("abc"));
    QCOMPARE(box(1, 1)->text(), QStringLiteral("0"));
    // A missing game is passed over silently, unlike a number out of range.
    QVERIFY(f_.ui->messages.isEmpty());
}

void UnitAttributeEditorTest::choosingAnAirSupportWritesItsCodeOnce() {
    child<QRadioButton>(QStringLiteral("Option4"))->click();  // 运输机
    QCOMPARE(platform_.writes, (Writes{{0x70B5CC, 31}}));
    // The hidden box follows the chosen option.
    QCOMPARE(child<QLineEdit>(QStringLiteral("Text101"))->text(), QStringLiteral("31"));
    child<QRadioButton>(QStringLiteral("Option3"))->click();  // 菊花轰炸
    // The log is not cleared between the two choices, so it also shows that changing the option
    // adds exactly one write.
    QCOMPARE(platform_.writes, (Writes{{0x70B5CC, 31}, {0x70B5CC, 33}}));

    // The lock's ticks write the flag only, never the code again.
    platform_.clearWrites();
    child<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    QVERIFY(ticks(3));
    child<QCheckBox>(QStringLiteral("Check1"))->setChecked(false);
    // Without this the loop below would pass on an empty log.
    QVERIFY(!platform_.writes.empty());
    for (const auto& w : platform_.writes) QCOMPARE(w, (std::pair<GameAddress, std::uint8_t>{0x70B5D0, 1}));
}

void UnitAttributeEditorTest::keyFlagIsHeldWhileTicked() {
    auto* check = child<QCheckBox>(QStringLiteral("Check1"));
    auto* timer = child<torvane::Tick>(QStringLiteral("Timer1"));
    // The click lands near the left edge at half height, where the check mark is, instead of at
    // the centre of the control.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QVERIFY(check->isChecked());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);
    QVERIFY(ticks(1));
    QCOMPARE(platform_.byte(0x70B5D0), std::uint8_t{1});
    // The game clears the flag when the key is used; the lock sets it again.
    platform_.memory[0x70B5D0] = 0;
    // The flag was put back to 0 by hand, so a 1 afterwards can come only from a later tick.
    QVERIFY(ticks(2));
    QCOMPARE(platform_.byte(0x70B5D0), std::uint8_t{1});

    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QVERIFY(!timer->isActive());
    // Clearing after the timer has stopped leaves the log to show only what comes later; the 50 ms
    // that follow would hold about five ticks of a running timer.
    platform_.clearWrites();
    QTest::qWait(50);
    QVERIFY(platform_.writes.empty());

    // Closing the window ends the lock.
    check->setChecked(true);
    QVERIFY(timer->isActive());
    // The window must outlive close(), since the timer it owns is examined next and cleanup()
    // destroys it later.
    window_->close();
    QVERIFY(!timer->isActive());
}

void UnitAttributeEditorTest::keyLockRidesOutTheGameQuitting() {
    child<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    QVERIFY(ticks(2));
    platform_.windowPresent = false;
    QVERIFY(ticks(1));  // the tick under way when the game went away
    // That last tick may still have written something, so the log is cleared after it.
    platform_.clearWrites();
    QVERIFY(ticks(5));
    QVERIFY(platform_.writes.empty());
    // Five ticks without a game must not pile up handles; one kept from before is allowed.
    QVERIFY(platform_.openHandles <= 1);
    // Still answering the user meanwhile.
    box(1, 2)->setText(QStringLiteral("5"));
    // The read finds no game, so the 5 stays in its box.
    click("Command28");
    QCOMPARE(box(1, 2)->text(), QStringLiteral("5"));

    platform_.windowPresent = true;
    platform_.memory[0x70B5D0] = 0;
    // The check box was never touched again, so the lock has to find the returned game by itself.
    QVERIFY(ticks(2));
    QCOMPARE(platform_.byte(0x70B5D0), std::uint8_t{1});
    QVERIFY(platform_.openHandles <= 1);
}

void UnitAttributeEditorTest::aboutButtonsOpenOurPages() {
    // Command31 to Command35 each open one address; Command36, clicked further down, shows a
    // message instead.
    for (int n = 31; n <= 35; ++n) child<QPushButton>(QStringLiteral("Command%1").arg(n))->click();
    QCOMPARE(f_.ui->openedUrls.size(), 5);
    // Only the scheme is checked, so the pages may move without breaking the test.
    for (const QString& url : f_.ui->openedUrls) QVERIFY2(url.startsWith(QStringLiteral("https://")), qPrintable(url));
    QVERIFY(f_.ui->messages.isEmpty());
    click("Command36");
    QCOMPARE(f_.ui->messages.size(), 1);
    QVERIFY(child<QLabel>(QStringLiteral("Label28"))->text().contains(QStringLiteral("血量最多也就65535。")));
    QCOMPARE(child<QLabel>(QStringLiteral("Label34"))->text(), QStringLiteral("注意：过多的修改会使程序错误！娱乐为主~请慎用！"));
    QVERIFY(child<QLabel>(QStringLiteral("Label30"))->text().startsWith(QStringLiteral("模块合作：")));
    // A null pixmap would mean that the picture did not load.
    QVERIFY(!child<QLabel>(QStringLiteral("Image1"))->pixmap().isNull());
}

QTEST_MAIN(UnitAttributeEditorTest)
#include "UnitAttributeEditorTest.moc"
