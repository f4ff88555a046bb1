// The unit attribute editor on the real platform against the stand-in game: a column write
// and restore, a patch on and off and the key lock, each checked in the stand-in's own
// memory. Needs an X display (CI runs the tests under xvfb-run).
#include "FakeUiServices.h"
#include "QtSkip.h"
#include "StandInProcess.h"
#include "WindowControls.h"
#include "advanced/ui/UnitAttributeEditor.h"
#include "gamelink/Platform.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using Bytes = std::vector<std::uint8_t>;

class UnitAttributeStandInTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void columnWriteAndRestoreReachTheGame();
    void patchOnAndOff();
    void keyLockHoldsTheFlag();

private:
    template <class T>
    T* child(const QString& name) { return torvane::test::control<T>(window_.get(), name); }
    void click(const char* name) { child<QPushButton>(QString::fromLatin1(name))->click(); }

    std::unique_ptr<torvane::test::StandInProcess> game_;
    std::unique_ptr<torvane::Platform> platform_;
    torvane::test::FakeUiServices ui_;
    torvane::WindowRegistry registry_;
    std::unique_ptr<torvane::AppContext> context_;
    // Declared last so that it is destroyed first, ahead of the context and the platform it was
    // built on.
    std::unique_ptr<torvane::UnitAttributeEditor> window_;
};

void UnitAttributeStandInTest::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) TORVANE_QT_CANNOT_RUN("display", "the stand-in game needs an X display");
    game_ = std::make_unique<torvane::test::StandInProcess>();
    // A failure here ends setup, and Qt Test then skips the test functions, so none of them meets
    // a missing process.
    QVERIFY(game_->running());
    platform_ = torvane::makeSystemPlatform();
    context_ = std::make_unique<torvane::AppContext>(torvane::AppContext{*platform_, ui_, registry_, QString()});
    window_ = std::make_unique<torvane::UnitAttributeEditor>(*context_);
    window_->show();
}

void UnitAttributeStandInTest::cleanupTestCase() {
    // The window goes before the game, so no timer or read of it is left to run against a process
    // that has ended.
    window_.reset();
    game_.reset();
}

void UnitAttributeStandInTest::columnWriteAndRestoreReachTheGame() {
    auto* kodiakHitPoints = child<QLineEdit>(QStringLiteral("Text61"));  // row 16, 血量
    // Opening does not fill the grid, so the stock value has to be read before it can be compared.
    click("Command28");
    QCOMPARE(kodiakHitPoints->text(), QStringLiteral("1100"));

    kodiakHitPoints->setText(QStringLiteral("1500"));
    click("Command5");
    // 1500 is 0x05DC, stored as DC 05.
    QCOMPARE(game_->peek(0x45BE40, 2), (Bytes{0xDC, 0x05}));

    click("Command10");
    // The restore brings back 1100, which is 0x044C, and below it 920, which is 0x0398.
    QCOMPARE(game_->peek(0x45BE40, 2), (Bytes{0x4C, 0x04}));
    QCOMPARE(game_->peek(0x46B534, 2), (Bytes{0x98, 0x03}));
    QCOMPARE(kodiakHitPoints->text(), QStringLiteral("1100"));
    // The attack box shows only the low byte of 920: 0x98 is 152.
    QCOMPARE(child<QLineEdit>(QStringLiteral("Text74"))->text(), QStringLiteral("152"));
}

void UnitAttributeStandInTest::patchOnAndOff() {
    click("Command26");  // 超速度生产
    // The patch sets the two bytes to 2000, or 0x07D0, and the next click returns them to 30.
    QCOMPARE(game_->peek(0x40A174, 2), (Bytes{0xD0, 0x07}));
    click("Command25");
    QCOMPARE(game_->peek(0x40A174, 2), (Bytes{0x1E, 0x00}));
}

void UnitAttributeStandInTest::keyLockHoldsTheFlag() {
    // The flag starts at 0, so the 1 awaited below has to come from the lock.
    QVERIFY(game_->poke(0x70B5D0, {0}));
    child<QRadioButton>(QStringLiteral("Option4"))->click();  // 运输机
    QCOMPARE(game_->peek(0x70B5CC, 1), (Bytes{31}));

    auto* check = child<QCheckBox>(QStringLiteral("Check1"));
    check->setChecked(true);
    // The macro keeps the event loop running while it retries, which the lock's timer needs in
    // order to tick.
    QTRY_COMPARE_WITH_TIMEOUT(game_->peek(0x70B5D0, 1), (Bytes{1}), 5000);
    // Clearing the flag a second time shows that the lock keeps setting it, not just once when it
    // is ticked.
    QVERIFY(game_->poke(0x70B5D0, {0}));
    QTRY_COMPARE_WITH_TIMEOUT(game_->peek(0x70B5D0, 1), (Bytes{1}), 5000);

    check->setChecked(false);
    QVERIFY(game_->poke(0x70B5D0, {0}));
    // The wait gives a timer that was still running time to set the flag again; it must stay 0.
    QTest::qWait(100);
    QCOMPARE(game_->peek(0x70B5D0, 1), (Bytes{0}));
}

QTEST_MAIN(UnitAttributeStandInTest)
#include "UnitAttributeStandInTest.moc"
