// Linux: the main window on the real platform as an ordinary user. Against a stand-in game of
// another user it says why it can't write, once; with the stand-in started through
// torvane-launch it reaches the game, which it may not open itself, and a lock writes into it.
// Needs an X display, and root to act as the users; fails when it cannot run (see AllowedSkip.h).
#include "FakeUiServices.h"
#include "QtSkip.h"
#include "StandInProcess.h"
#include "TestUsers.h"
#include "WindowControls.h"
#include "app/TrainerWindow.h"
#include "gamelink/LinuxPlatform.h"
#include "gamelink/MemoryMap.h"
#include "ui/AppContext.h"
#include "ui/Tick.h"
#include "ui/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

using torvane::test::StandInProcess;
namespace test = torvane::test;

namespace {

const auto kMoney = *torvane::MemoryMap::address(torvane::GameVariable::BlueMoney, torvane::GameEdition::Base);

// The program as a player starts it: its own window, the real platform with the given ways in.
struct Program {
    explicit Program(const torvane::AccessRoutes& routes)
        : platform(routes), context{platform, ui, registry, QString()}, window(context) {
        window.show();
    }
    QString status() const { return test::control<QLabel>(&window, QStringLiteral("Label2"))->text(); }
    torvane::Tick* watch() const { return test::control<torvane::Tick>(&window, QStringLiteral("Timer1")); }

    torvane::LinuxPlatform platform;
    test::FakeUiServices ui;
    torvane::WindowRegistry registry;
    torvane::AppContext context;
    torvane::TrainerWindow window;
};

// A folder for the test users with the programs they run, the X display shared with them,
// and their runtime folder.
struct Setting {
    Setting() : display(programs.folder()) {
        runtime = programs.folder() + "/run";
        ::mkdir(runtime.c_str(), 0700);
        test::handTo(runtime, test::kPlayer, 0700);
    }
    test::ProgramsForTestUsers programs;
    test::SharedDisplay display;
    std::string runtime;
};

}  // namespace

class TrainerWindowAccessTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void anotherUsersGameIsNamedOnce();
    void gameStartedThroughTheLauncherIsReached();
};

void TrainerWindowAccessTest::init() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        TORVANE_QT_CANNOT_RUN("display", "needs an X display for the stand-in game");
    if (!test::runningAsRoot())
        TORVANE_QT_CANNOT_RUN("root", "needs root to act as an ordinary player and another user: the refusals "
                                      "the kernel gives an ordinary user, the launcher route");
}

void TrainerWindowAccessTest::anotherUsersGameIsNamedOnce() {
    Setting setting;
    QVERIFY2(setting.programs.ok(), setting.programs.error().c_str());
    StandInProcess theirs(StandInProcess::Launch{test::runAs(test::kOtherUser), {}, setting.programs.standIn()});
    QVERIFY(theirs.running());
    QVERIFY(theirs.poke(kMoney, {1, 2, 3, 4}));

    const test::ActingAs player(test::kPlayer);
    QVERIFY(player.ok());
    // Every way is tried: the direct open, the launchers (none), the helper.
    Program program({setting.programs.helper(), setting.programs.launcher(), setting.runtime});
    QTRY_COMPARE_WITH_TIMEOUT(program.status(), QStringLiteral("无法写入游戏"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(program.ui.messages.size(), 1, 5000);
    const auto& message = program.ui.messages.front();
    QCOMPARE(message.title, std::optional<QString>(QStringLiteral("无法写入游戏")));
    QVERIFY2(message.text.contains(QStringLiteral("另一个用户（64011）运行，而 Torvane 由用户 64010 运行")),
             qPrintable(message.text));

    // A ticked lock changes nothing, and the box does not come again.
    test::control<QCheckBox>(&program.window, QStringLiteral("Check1"))->setChecked(true);
    QSignalSpy watchTicks(program.watch(), &torvane::Tick::timeout);
    QVERIFY(QTest::qWaitFor([&] { return watchTicks.count() >= 3; }, 5000));
    QCOMPARE(program.status(), QStringLiteral("无法写入游戏"));
    QCOMPARE(program.ui.messages.size(), 1);
    QCOMPARE(theirs.peek(kMoney, 4), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

void TrainerWindowAccessTest::gameStartedThroughTheLauncherIsReached() {
    Setting setting;
    QVERIFY2(setting.programs.ok(), setting.programs.error().c_str());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(setting.runtime));
    std::vector<std::string> through = test::runAs(test::kPlayerOtherGroup);
    through.push_back(setting.programs.launcher());
    StandInProcess game(StandInProcess::Launch{through, {}, setting.programs.standIn()});
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    QVERIFY(game.running());
    QVERIFY(game.poke(kMoney, {0, 0, 0, 0}));

    const test::ActingAs player(test::kPlayer);
    QVERIFY(player.ok());
    const int own = ::open(("/proc/" + std::to_string(game.pid()) + "/mem").c_str(), O_RDWR | O_CLOEXEC);
    if (own >= 0) ::close(own);
    QVERIFY2(own < 0, "the player's program could open the game itself: the launcher would not be needed");

    Program program({"", setting.programs.launcher(), setting.runtime});
    QTRY_COMPARE_WITH_TIMEOUT(program.status(), QStringLiteral("已经启动游戏"), 5000);
    test::control<QCheckBox>(&program.window, QStringLiteral("Check1"))->setChecked(true);
    const std::vector<std::uint8_t> locked{0x38, 0x5B, 0x01, 0x00};
    QTRY_VERIFY_WITH_TIMEOUT(game.peek(kMoney, 4) == locked, 5000);
    QCOMPARE(program.status(), QStringLiteral("已经启动游戏"));
    QVERIFY(program.ui.messages.isEmpty());
}

QTEST_MAIN(TrainerWindowAccessTest)
#include "TrainerWindowAccessTest.moc"
