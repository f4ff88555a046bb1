// Every write of the advanced editors into the game, refused at each of its sites in turn:
// the game's bytes end as they were before the click, and the user is told once, in the box
// the main window uses for a game it cannot write.
#include "EditorFixture.h"
#include "app/ToolWindows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPointer>
#include <QSignalSpy>
#include "ui/Tick.h"

using namespace torvane;
using namespace torvane::test;

namespace {

const QString kUnwritable = QStringLiteral("无法写入游戏");

bool saysUnwritableOnce(const FakeUiServices& ui) {
    return ui.messages.size() == 1 && ui.messages[0].title == kUnwritable &&
           ui.messages[0].icon == MessageIcon::Warning &&
           ui.messages[0].text == QStringLiteral("写入游戏失败，这部分修改不会生效。");
}

}  // namespace

class RefusedWritesTest : public QObject {
    Q_OBJECT

private slots:
    void refusedAtAnySiteLeavesTheGameAsItWas_data();
    void refusedAtAnySiteLeavesTheGameAsItWas();
    void unreadableSiteWritesNothing();
    void keyLockSaysItOnceWhileRefused();
};

void RefusedWritesTest::refusedAtAnySiteLeavesTheGameAsItWas_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("writes");  // write calls of one click into a game that takes them all
    QTest::newRow("进阶1 修改") << "进阶1" << "Command2" << 29;
    QTest::newRow("进阶1蓝警2 修改") << "进阶1蓝警2" << "Command2" << 6;
    QTest::newRow("进阶3 修改") << "进阶3" << "Command3" << 5;
    QTest::newRow("进阶3 还原") << "进阶3" << "Command1" << 5;
    QTest::newRow("进阶3蓝警2 还原") << "进阶3蓝警2" << "Command1" << 5;
    QTest::newRow("进阶4 修改") << "进阶4" << "Command13" << 19;
    QTest::newRow("进阶4蓝警2 修改") << "进阶4蓝警2" << "Command13" << 19;
    QTest::newRow("进阶2 修改") << "进阶2" << "Command5" << 18 + 15 + 21 + 17;
    QTest::newRow("进阶2 血量修改") << "进阶2" << "Command6" << 18;
    QTest::newRow("进阶2 攻击还原") << "进阶2" << "Command12" << 15;
    QTest::newRow("进阶2 单位一键还原") << "进阶2" << "Command10" << 18 + 15 + 21 + 17;
    QTest::newRow("进阶2 全部还原") << "进阶2" << "Command27" << 20 + 18 + 15 + 21 + 17;
    QTest::newRow("进阶2 炮塔间隔为0") << "进阶2" << "Command24" << 5;
    QTest::newRow("进阶2 金钱增值还原") << "进阶2" << "Command18" << 5;
    QTest::newRow("进阶2 陨石无限") << "进阶2" << "Command15" << 3;
    QTest::newRow("进阶2 超速度生产") << "进阶2" << "Command26" << 1;
    QTest::newRow("进阶2 轰炸机") << "进阶2" << "Option1" << 1;
    QTest::newRow("进阶2 按键锁") << "进阶2" << "Command29" << 1;
}

void RefusedWritesTest::refusedAtAnySiteLeavesTheGameAsItWas() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, writes);
    EditorFixture f;
    registerToolWindows(*f.context);
    QPointer<QWidget> editor = f.windows->show(window);
    QVERIFY(editor);
    auto* press = control<QAbstractButton>(editor.data(), button);

    // A first click finds the sites; they then hold bytes unlike anything the editors write.
    press->click();
    QCOMPARE(f.platform.writeCalls, writes);
    for (const auto& [address, value] : f.platform.writes)
        f.platform.memory[address] = static_cast<std::uint8_t>(0xA0 + (address & 0x0F));
    const std::map<GameAddress, std::uint8_t> before = f.platform.memory;
    f.ui->messages.clear();

    for (int refused = 1; refused <= writes; ++refused) {
        f.platform.writeCalls = 0;
        f.platform.refuseWriteNumber = refused;
        press->click();
        QVERIFY2(f.platform.holdsTheBytesOf(before), qPrintable(QStringLiteral("refused write %1").arg(refused)));
        QVERIFY2(saysUnwritableOnce(*f.ui), qPrintable(QStringLiteral("refused write %1").arg(refused)));
        f.ui->messages.clear();
    }
    delete editor;
}

// A site that cannot be read cannot be put back: nothing is written, and the user is told.
void RefusedWritesTest::unreadableSiteWritesNothing() {
    EditorFixture f;
    registerToolWindows(*f.context);
    QPointer<QWidget> editor = f.windows->show(QStringLiteral("进阶4"));
    QVERIFY(editor);
    f.platform.unreadable = {0x45AF15};  // slot 9
    press(*editor, "Command13");
    QCOMPARE(f.platform.writeCalls, 0);
    QVERIFY(saysUnwritableOnce(*f.ui));
    delete editor;
}

// The key lock rewrites its flag on every tick: a refusal is said once, and again only after
// a write went through in between.
void RefusedWritesTest::keyLockSaysItOnceWhileRefused() {
    EditorFixture f;
    registerToolWindows(*f.context);
    QPointer<QWidget> editor = f.windows->show(QStringLiteral("进阶2"));
    QVERIFY(editor);
    auto* timer = control<Tick>(editor.data(), QStringLiteral("Timer1"));
    const auto ticks = [timer](int n) {
        QSignalSpy spy(timer, &Tick::timeout);
        return QTest::qWaitFor([&] { return spy.count() >= n; }, 5000);
    };
    f.platform.writeFails = true;
    control<QCheckBox>(editor.data(), QStringLiteral("Check1"))->setChecked(true);
    QVERIFY(ticks(3));
    QVERIFY(saysUnwritableOnce(*f.ui));
    f.platform.writeFails = false;
    QVERIFY(ticks(2));
    QCOMPARE(f.ui->messages.size(), 1);
    f.platform.writeFails = true;
    QVERIFY(ticks(2));
    QCOMPARE(f.ui->messages.size(), 2);
    delete editor;
}

QTEST_MAIN(RefusedWritesTest)
#include "RefusedWritesTest.moc"
