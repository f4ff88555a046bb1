// The trainer window's watch for the game: what it enables and starts when the game comes and
// goes, the status it shows, and what it says when the game cannot be reached or written.
#include "TrainerWindowFixture.h"

#include <QRadioButton>

using namespace torvane;
using namespace torvane::test;
using V = torvane::GameVariable;

class TrainerWindowWatchTest : public TrainerWindowFixture {
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void opensWithFeaturesDisabledAndNoGame();
    void watchFindsTheGameOnItsNextTick();
    void watchKeepsALockedBoxDisabled();
    void quittingTheGameKeepsTicksAndRestartResumes();
    void unreachableGameIsNamedOnce();
    void refusedWritesCountAsUnwritable();
    void watchEnablesTheDebugPrivilegeBeforeEveryLookup();
};

void TrainerWindowWatchTest::opensWithFeaturesDisabledAndNoGame() {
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

void TrainerWindowWatchTest::watchFindsTheGameOnItsNextTick() {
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
    QCOMPARE(platform_.openHandles, 1);  // and keeps that handle for the locks
    QVERIFY(ticks(timer(1), 2));
    QCOMPARE(platform_.opens, 1);
    QVERIFY(ui_.messages.isEmpty());
}

// The watch leaves a locked box disabled: no blinking, no half-typed value taken in.
void TrainerWindowWatchTest::watchKeepsALockedBoxDisabled() {
    QVERIFY(startGame());
    check(1)->setChecked(true);
    QVERIFY(!boxEnabledOnTicks(text(1), timer(1), 2));
}

void TrainerWindowWatchTest::quittingTheGameKeepsTicksAndRestartResumes() {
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
    QVERIFY(!boxEnabledOnTicks(text(25), timer(25), 2));

    // The game comes back: the money lock writes again without anyone touching the window.
    platform_.windowPresent = true;
    QVERIFY(ticks(timer(1)));
    QCOMPARE(status(), kRunning);
    QCOMPARE(writesOfNextTick(timer(2)), write4(addressOf(V::BlueMoney, GameEdition::Base), 88888));
}

void TrainerWindowWatchTest::unreachableGameIsNamedOnce() {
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

    // Wrong again, seen by a lock this time: the game started anew under the same id and its
    // process cannot be opened. The status says so, the box does not come again.
    platform_.openFails = true;
    platform_.quitGame();
    platform_.windowPresent = true;
    check(1)->setChecked(true);
    QVERIFY(ticks(timer(2)));
    QVERIFY(ticks(timer(1)));
    QCOMPARE(status(), kUnwritable);
    QCOMPARE(ui_.messages.size(), 1);
}

void TrainerWindowWatchTest::refusedWritesCountAsUnwritable() {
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

// Every watch tick enables the debug privilege, then looks for the game.
void TrainerWindowWatchTest::watchEnablesTheDebugPrivilegeBeforeEveryLookup() {
    QVERIFY(ticks(timer(1)));
    platform_.calls.clear();
    QVERIFY(ticks(timer(1), 3));
    platform_.windowPresent = true;
    QVERIFY(ticks(timer(1), 2));
    QVERIFY(platform_.calls.size() >= 10);
    for (std::size_t i = 0; i < platform_.calls.size(); ++i)
        QCOMPARE(platform_.calls[i], std::string(i % 2 == 0 ? "enableDebugPrivilege" : "windowProcess"));
}

QTEST_MAIN(TrainerWindowWatchTest)
#include "TrainerWindowWatchTest.moc"
