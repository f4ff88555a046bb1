// The seven editors as the program registers them by name, and the turret-head editor as its
// menu opens it.
#include "EditorFixture.h"
#include "app/ToolWindows.h"

#include <QPointer>

#include <memory>

using namespace torvane;
using namespace torvane::test;

// Opens the editors through the window registry, as the program does, and checks what comes up.
// The data functions list the rows. One test takes each window's registered name from the row's
// tag; the other starts at a menu and follows its button to the editor. Each test builds its own
// fixture, registers the factories on its context, and deletes the windows before that fixture
// ends.
class AdvancedEditorsRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void eachEditorOpensOnceByName_data();
    void eachEditorOpensOnceByName();
    void turretHeadEditorFromTheMenu_data();
    void turretHeadEditorFromTheMenu();
};

void AdvancedEditorsRegistryTest::eachEditorOpensOnceByName_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("进阶1") << "进阶修改Beta2.0 攻击类型修改 To 蓝警1";
    QTest::newRow("进阶2") << "进阶修改Bete2.0 - 单位修改独立版 To 蓝警1";
    QTest::newRow("进阶1蓝警2") << "进阶修改Beta2.0 - 攻击类型修改 To 战争狂人";
    QTest::newRow("进阶3") << "进阶修改器Beta2.0 炮塔炮台进阶修改 To 蓝警1";
    QTest::newRow("进阶3蓝警2") << "进阶修改Beta2.0 -炮台修改 To 战争狂人";
    QTest::newRow("进阶4") << "进阶修改器Beta2.0 运兵飞船修改 To 蓝警1";
    QTest::newRow("进阶4蓝警2") << "进阶修改器Beta2.0 运兵飞船修改 To 战争狂人";
}

void AdvancedEditorsRegistryTest::eachEditorOpensOnceByName() {
    QFETCH(QString, title);
    // The row's tag doubles as the registered name, so a new row needs the exact name there and
    // the window title in its column.
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    EditorFixture f;
    registerToolWindows(*f.context);
    QPointer<QWidget> window = f.windows->show(name);
    QVERIFY(window);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), title);
    // A second show must hand back the window already open instead of building another.
    QCOMPARE(f.windows->show(name), window.data());
    delete window;
}

void AdvancedEditorsRegistryTest::turretHeadEditorFromTheMenu_data() {
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<uint>("firstTurretSite");
    QTest::newRow("进阶窗口") << "进阶窗口" << "" << 0x407A92u;
    QTest::newRow("进阶窗口2") << "进阶窗口2" << "蓝警2" << 0x407830u;
}

// "炮塔炮头修改" brings up the editor of the menu's edition with the codes read from the game,
// its warning while it loads, and then the credit box.
void AdvancedEditorsRegistryTest::turretHeadEditorFromTheMenu() {
    QFETCH(QString, menuName);
    QFETCH(QString, suffix);
    QFETCH(uint, firstTurretSite);
    EditorFixture f;
    registerToolWindows(*f.context);
    // Set before the menu opens the editor: no read button is pressed below, so the 109 in Text1
    // must come from the editor's own read on opening.
    f.platform.memory[firstTurretSite] = 109;
    QWidget* menu = f.windows->show(menuName);
    QVERIFY(menu);

    press(*menu, "Command3");
    // With an empty suffix this is 进阶3, with 蓝警2 it is 进阶3蓝警2, so a menu that opened the other
    // edition's editor fails here.
    QWidget* turretHeads = f.windows->find(QStringLiteral("进阶3") + suffix);
    QVERIFY(turretHeads && turretHeads->isVisible());
    QCOMPARE(box(*turretHeads, "Text1")->text(), QStringLiteral("109"));
    QCOMPARE(f.ui->messages.size(), 2);
    QCOMPARE(f.ui->messages[0].title, std::optional(QStringLiteral("注意")));
    QCOMPARE(f.ui->messages[1].title, std::optional(QStringLiteral("作者")));

    for (QWidget* w : {turretHeads, menu}) delete w;
}

QTEST_MAIN(AdvancedEditorsRegistryTest)
#include "AdvancedEditorsRegistryTest.moc"
