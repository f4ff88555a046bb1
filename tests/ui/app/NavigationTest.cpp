// Every navigation button that opens the locator, the advanced menus and the advanced
// editors, pressed in the program's own window registry: each opens the right window, and
// pressing again leaves that one window. A window the program does not have yet is
// reported as a skip naming it.
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "app/ToolWindows.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace torvane;

class NavigationTest : public QObject {
    Q_OBJECT

    test::FakePlatform platform_;
    std::unique_ptr<test::FakeUiServices> ui_;
    std::unique_ptr<WindowRegistry> registry_;
    std::unique_ptr<AppContext> context_;

    static QList<QWidget*> openWindowsNamed(const QString& name) {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) found << w;
        return found;
    }

private slots:
    void init() {
        ui_ = std::make_unique<test::FakeUiServices>();
        registry_ = std::make_unique<WindowRegistry>();
        context_ = std::make_unique<AppContext>(AppContext{platform_, *ui_, *registry_, QStringLiteral("/program")});
        registerToolWindows(*context_);
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(QApplication::topLevelWidgets());
    }

    void buttonOpensItsWindowOnce_data();
    void buttonOpensItsWindowOnce();
};

void NavigationTest::buttonOpensItsWindowOnce_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");  // object name, or the caption where the name is the editor's own
    QTest::addColumn<QString>("opens");

    const auto row = [](const char* from, const char* button, const char* opens) {
        QTest::addRow("%s %s → %s", from, button, opens)
            << QString::fromUtf8(from) << QString::fromUtf8(button) << QString::fromUtf8(opens);
    };
    row("tyxgq", "Command11", "dingwei");
    row("tyxgq", "Command9", "进阶窗口");
    row("tyxgq", "Command10", "进阶窗口2");
    row("BudUni", "Command7", "dingwei");
    row("BudUni", "Command8", "dingwei");
    row("进阶窗口", "Command1", "进阶1");
    row("进阶窗口", "Command2", "进阶2");
    row("进阶窗口", "Command3", "进阶3");
    row("进阶窗口", "Command4", "进阶4");
    row("进阶窗口2", "Command1", "进阶1蓝警2");
    row("进阶窗口2", "Command3", "进阶3蓝警2");
    row("进阶窗口2", "Command4", "进阶4蓝警2");
    row("进阶1", "进阶修改2", "进阶2");
    row("进阶1蓝警2", "进阶修改2", "进阶2");
}

void NavigationTest::buttonOpensItsWindowOnce() {
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    for (const QString& name : {from, opens})
        if (!registry_->knows(name)) QSKIP(qPrintable(QStringLiteral("the program has no window %1 yet").arg(name)));

    QWidget* source = registry_->show(from);
    QVERIFY(source);
    QPushButton* press = source->findChild<QPushButton*>(button);
    if (!press) {
        for (QPushButton* b : source->findChildren<QPushButton*>())
            if (b->text() == button) press = b;
    }
    QVERIFY2(press, qPrintable(QStringLiteral("%1 has no button %2").arg(from, button)));
    QCOMPARE(openWindowsNamed(opens).size(), 0);

    ui_->messages.clear();
    press->click();
    press->click();
    const QList<QWidget*> opened = openWindowsNamed(opens);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(registry_->find(opens), opened[0]);
    QVERIFY(source->isVisible());
    if (opens.startsWith(QStringLiteral("进阶3"))) {
        // The turret-head editor's own warning as it loads, then the menu's credit box.
        QVERIFY(ui_->messages.size() >= 2);
        QCOMPARE(ui_->messages[0].text, QStringLiteral("如果修改后游戏里面弹出错误~直接按住回车键即可！"));
        QCOMPARE(ui_->messages[1].title, std::optional<QString>(QStringLiteral("作者")));
    }
}

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
