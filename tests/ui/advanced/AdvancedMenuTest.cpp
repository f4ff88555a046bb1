// The two advanced menus: their layout, and what their buttons say: the turret-head editor's
// credit box after it, the missing unit attribute editor of 蓝警2.
#include "FileToolFixture.h"

#include "advanced/ui/AdvancedMenu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace torvane;
using namespace torvane::test;

namespace {

// Opens each edition's menu, compares its geometry and texts with fixed values, and presses its
// buttons while a recording service collects the message boxes. The real editors are replaced by
// plain widgets whose factories count how often they run. Each test starts with openMenu, which
// gives it an empty registry; registerEditors fills that only when the test calls for it. After
// each row, cleanup deletes the menu and whatever editors were opened.
const QString kTurretWarning = QStringLiteral("如果修改后游戏里面弹出错误~直接按住回车键即可！");

// Serves both registration and cleanup, so a name added here is also deleted after each row. There
// is no 进阶2蓝警2, which is why 蓝警2's second button has a test of its own.
const QStringList kEditors{"进阶1", "进阶2", "进阶3", "进阶4", "进阶1蓝警2", "进阶3蓝警2", "进阶4蓝警2"};

}  // namespace

class AdvancedMenuTest : public QObject {
    Q_OBJECT

    FileToolFixture f_;
    // Turns null by itself if the menu is closed and deletes itself, so the delete in cleanup then
    // has nothing to do.
    QPointer<QWidget> menu_;
    int made_ = 0;  // editors made by the registry

    // Leaves the registry without factories, so a button pressed before registerEditors finds no
    // editor to open.
    void openMenu(GameEdition edition) {
        f_.reset();
        f_.windows = WindowRegistry{};
        made_ = 0;
        menu_ = new AdvancedMenu(*f_.context, edition);
        menu_->setAttribute(Qt::WA_DeleteOnClose);
        menu_->show();
    }
    // Stand-ins for the editors; the turret-head editors warn while they load, as they do.
    void registerEditors() {
        for (const QString& name : kEditors)
            f_.windows.registerFactory(name, [this, name] {
                // Counts factory runs, not presses: it stays at 1 when a second press brings back
                // the open editor.
                ++made_;
                auto* editor = new QWidget;
                editor->setObjectName(name);
                // The prefix covers 进阶3 and 进阶3蓝警2. The message is raised inside the factory, so
                // it is recorded before anything the menu says once the editor is open.
                if (name.startsWith(QStringLiteral("进阶3"))) f_.ui->message(editor, kTurretWarning, std::nullopt, MessageIcon::None);
                return editor;
            });
    }

private slots:
    void cleanup() {
        delete menu_;
        // For an editor that the row never opened, find yields null and the delete does nothing.
        for (const QString& name : kEditors) delete f_.windows.find(name);
    }

    void layout_data();
    void layout();
    void buttonsSayWhatTheyShould_data();
    void buttonsSayWhatTheyShould();
    void warManiacHasNoUnitAttributeEditor();
};

void AdvancedMenuTest::layout_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("clientWidth");
    QTest::newRow("蓝警1") << int(GameEdition::Base) << "进阶窗口" << "蓝色警戒-进阶修改" << 6225;
    QTest::newRow("蓝警2") << int(GameEdition::WarManiac) << "进阶窗口2" << "战争狂人-进阶修改" << 6195;
}

void AdvancedMenuTest::layout() {
    QFETCH(int, edition);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(int, clientWidth);
    openMenu(GameEdition(edition));
    QCOMPARE(menu_->objectName(), name);
    QCOMPARE(AdvancedMenu::windowName(GameEdition(edition)), name);
    QCOMPARE(menu_->windowTitle(), title);
    QCOMPARE(menu_->size(), pixels(0, 0, clientWidth, 4230).size());
    const auto* picture = control<QLabel>(menu_, QStringLiteral("Picture1"));
    QCOMPARE(picture->geometry(), pixels(0, 0, 3075, 4125));
    QVERIFY(!picture->pixmap().isNull());

    const QStringList frames{"进阶修改①-修改开火类型", "进阶修改②-可修改伤害速度等", "进阶修改③-可修改炮台",
                             "进阶修改④-运兵飞船单位修改"};
    const QStringList buttons{"开火类型修改", "坦克单位属性修改", "炮塔炮头修改", "运兵单位修改"};
    for (int i = 0; i < 4; ++i) {
        const auto* frame = control<QGroupBox>(menu_, QStringLiteral("Frame%1").arg(i + 1));
        QCOMPARE(frame->title(), frames[i]);
        // The frames start at 0, 1080, 2160 and 3240; the last ends at 3240 + 975 = 4215, within
        // the menu's height of 4230.
        QCOMPARE(frame->geometry(), pixels(3120, 1080 * i, 3015, 975));
        const auto* button = control<QPushButton>(menu_, QStringLiteral("Command%1").arg(i + 1));
        // The button's geometry is relative to its parent, so all four can share the place 600,
        // 360 only while each sits inside its own frame.
        QCOMPARE(button->parentWidget(), frame);
        QCOMPARE(button->text(), buttons[i]);
        QCOMPARE(button->geometry(), pixels(600, 360, 1815, 375));
    }
}

void AdvancedMenuTest::buttonsSayWhatTheyShould_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("credit");  // the credit box "作者" follows the editor

    // The edition travels through the table as an int and is cast back in the test, so the enum
    // needs no metatype here.
    const int base = int(GameEdition::Base), warManiac = int(GameEdition::WarManiac);
    QTest::newRow("蓝警1 fire types") << base << "Command1" << false;
    QTest::newRow("蓝警1 unit attributes") << base << "Command2" << false;
    QTest::newRow("蓝警1 turret heads") << base << "Command3" << true;
    QTest::newRow("蓝警1 troop ship") << base << "Command4" << false;
    QTest::newRow("蓝警2 fire types") << warManiac << "Command1" << false;
    QTest::newRow("蓝警2 turret heads") << warManiac << "Command3" << true;
    QTest::newRow("蓝警2 troop ship") << warManiac << "Command4" << false;
}

// The editors open quietly, but for the turret heads: the editor's own warning while it
// loads, then the credit after each press. An editor that did not open gets no credit.
void AdvancedMenuTest::buttonsSayWhatTheyShould() {
    QFETCH(int, edition);
    QFETCH(QString, button);
    QFETCH(bool, credit);
    openMenu(GameEdition(edition));
    auto* press = control<QPushButton>(menu_, button);

    // No factory is registered yet, so the press opens nothing, and the turret-head button must
    // hold back its credit too.
    press->click();
    QVERIFY(f_.ui->messages.isEmpty());

    registerEditors();
    press->click();
    press->click();
    QCOMPARE(made_, 1);
    QStringList seen;
    for (const auto& m : f_.ui->messages) seen << m.title.value_or(QStringLiteral("(plain)")) + ": " + m.text;
    if (!credit) {
        QVERIFY2(f_.ui->messages.isEmpty(), qPrintable(seen.join(QLatin1String("; "))));
        return;
    }
    // Two presses give three messages: one warning from the single time the editor is made, then
    // one credit for each press.
    QVERIFY2(f_.ui->messages.size() == 3, qPrintable(seen.join(QLatin1String("; "))));
    QCOMPARE(f_.ui->messages[0].text, kTurretWarning);
    for (int i : {1, 2}) {
        QCOMPARE(f_.ui->messages[i].title, std::optional<QString>(QStringLiteral("作者")));
        QVERIFY(!f_.ui->messages[i].text.isEmpty() && !f_.ui->messages[i].text.contains(u'\n'));
    }
}

// 蓝警2 has no unit attribute editor: the user is told so in a plain box.
void AdvancedMenuTest::warManiacHasNoUnitAttributeEditor() {
    openMenu(GameEdition::WarManiac);
    registerEditors();
    control<QPushButton>(menu_, QStringLiteral("Command2"))->click();
    QCOMPARE(f_.ui->messages.size(), 1);
    QVERIFY(f_.ui->messages[0].text.contains(QStringLiteral("蓝警1")));
    QVERIFY(!f_.ui->messages[0].title.has_value());
    QCOMPARE(int(f_.ui->messages[0].icon), int(MessageIcon::None));
    // 进阶2 is registered at this point, so a zero shows that the button does not fall back on the
    // other edition's editor.
    QCOMPARE(made_, 0);
}

QTEST_MAIN(AdvancedMenuTest)
#include "AdvancedMenuTest.moc"
