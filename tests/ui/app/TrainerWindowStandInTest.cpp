// The main trainer window on the real platform against the stand-in game: the watch finds
// its window on the X display and the money lock reaches its memory. Needs an X display
// (CI runs the tests under xvfb-run).
#include "FakeUiServices.h"
#include "QtSkip.h"
#include "StandInProcess.h"
#include "WindowControls.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "app/TrainerWindow.h"
#include "gamelink/MemoryMap.h"
#include "gamelink/Platform.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

class TrainerWindowStandInTest : public QObject {
    Q_OBJECT

private slots:
    void moneyLockReachesTheStandIn();
};

void TrainerWindowStandInTest::moneyLockReachesTheStandIn() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) TORVANE_QT_CANNOT_RUN("display", "the stand-in game needs an X display");
    torvane::test::StandInProcess game;
    QVERIFY(game.running());
    const auto blueMoney = *torvane::MemoryMap::address(torvane::GameVariable::BlueMoney, torvane::GameEdition::Base);
    QVERIFY(game.poke(blueMoney, {0, 0, 0, 0}));

    auto platform = torvane::makeSystemPlatform();
    torvane::test::FakeUiServices ui;
    torvane::WindowRegistry registry;
    torvane::AppContext context{*platform, ui, registry, QString()};
    torvane::TrainerWindow window(context);
    window.show();
    auto* status = torvane::test::control<QLabel>(&window, QStringLiteral("Label2"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("已经启动游戏"), 5000);

    torvane::test::control<QCheckBox>(&window, QStringLiteral("Check1"))->setChecked(true);
    const std::vector<std::uint8_t> locked{0x38, 0x5B, 0x01, 0x00};
    QTRY_VERIFY_WITH_TIMEOUT(game.peek(blueMoney, 4) == locked, 5000);

    // The game spends money; the lock puts it back.
    QVERIFY(game.poke(blueMoney, {0x10, 0, 0, 0}));
    QTRY_VERIFY_WITH_TIMEOUT(game.peek(blueMoney, 4) == locked, 5000);

    game.stop();
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("没有启动游戏"), 5000);
    QVERIFY(!window.findChild<QCheckBox*>(QStringLiteral("Check1"))->isEnabled());
}

QTEST_MAIN(TrainerWindowStandInTest)
#include "TrainerWindowStandInTest.moc"
