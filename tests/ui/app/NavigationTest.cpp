// Every button that opens another window, pressed in the program's own window registry: each
// opens the right window, pressing again leaves that one window and opens no other, and once
// closed it opens again. What a window says as it opens is tested with that window.
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "MapBuilder.h"
#include "TestFiles.h"
#include "WindowControls.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "app/ToolWindows.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace torvane;

// Runs one test body over a table of source window, button and target window, with init() and
// cleanup() around each row so that no window outlives its row. The body shows the source through
// registry_, clicks the button and judges the result twice: by what the registry finds and by the
// visible top-level widgets Qt itself lists. The windows work on ui_, registry_ and context_, so
// the context is built after the other two and the windows are gone before the next row replaces
// them.
class NavigationTest : public QObject {
    Q_OBJECT

    test::FakePlatform platform_;
    std::unique_ptr<test::FakeUiServices> ui_;
    std::unique_ptr<WindowRegistry> registry_;
    std::unique_ptr<AppContext> context_;
    QTemporaryDir dir_;

    // Asks Qt and not the registry, so a window opened without the registry's knowledge counts
    // too. A closed window can stay in Qt's list until it is deleted, hence the check for
    // visibility.
    static QSet<QWidget*> openWindows() {
        QSet<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) found << w;
        return found;
    }
    static QList<QWidget*> openWindowsNamed(const QString& name) {
        QList<QWidget*> found;
        for (QWidget* w : openWindows())
            if (w->objectName() == name) found << w;
        return found;
    }
    // The map the map settings editor asks for as it opens.
    QString mapFile() const {
        const std::vector<std::uint8_t> b =
            test::MapBuilder().building(100, 0).building(101, 1).unit(9, 0).unit(40, 1).endMarker().bytes();
        return test::writeTestFile(dir_.path(), QStringLiteral("M10.edt"),
                                   QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())));
    }

private slots:
    void init() {
        platform_ = {};
        platform_.windowPresent = true;
        ui_ = std::make_unique<test::FakeUiServices>();
        registry_ = std::make_unique<WindowRegistry>();
        context_ = std::make_unique<AppContext>(AppContext{platform_, *ui_, *registry_, QStringLiteral("/program")});
        registerToolWindows(*context_);
    }
    // Also runs after a failed row. Closing may only schedule a deletion, and no event loop runs
    // here to carry it out, so the deferred deletes are sent by hand; whatever is still left then
    // is deleted directly.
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
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");

    const auto row = [](const char* from, const char* button, const char* opens) {
        QTest::addRow("%s %s → %s", from, button, opens)
            << QString::fromUtf8(from) << QString::fromUtf8(button) << QString::fromUtf8(opens);
    };
    row("tyxgq", "Command5", "BudUni");
    row("tyxgq", "Command6", "Change");
    row("tyxgq", "Command7", "Money2");
    row("tyxgq", "Command8", "Money");
    row("tyxgq", "Command9", "进阶窗口");
    row("tyxgq", "Command10", "进阶窗口2");
    row("tyxgq", "Command11", "dingwei");
    row("BudUni", "Command7", "dingwei");
    row("BudUni", "Command8", "dingwei");
    row("进阶窗口", "Command1", "进阶1");
    row("进阶窗口", "Command2", "进阶2");
    row("进阶窗口", "Command3", "进阶3");
    row("进阶窗口", "Command4", "进阶4");
    row("进阶窗口2", "Command1", "进阶1蓝警2");
    row("进阶窗口2", "Command3", "进阶3蓝警2");
    row("进阶窗口2", "Command4", "进阶4蓝警2");
    // Both of these sources lead to the same 进阶2; there is no separate target for 进阶1蓝警2.
    row("进阶1", "Command6", "进阶2");
    row("进阶1蓝警2", "Command6", "进阶2");
}

void NavigationTest::buttonOpensItsWindowOnce() {
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    QVERIFY(dir_.isValid());
    // Checked before anything is shown, so a missing registration fails with the window's name and
    // not with a null pointer.
    for (const QString& name : {from, opens})
        QVERIFY2(registry_->knows(name), qPrintable(QStringLiteral("the program has no window %1").arg(name)));

    QWidget* source = registry_->show(from);
    QVERIFY(source);
    auto* press = test::control<QPushButton>(source, button);
    // The target must not be up yet, or the count of 1 below would prove nothing about the button.
    QCOMPARE(openWindowsNamed(opens).size(), 0);
    const QSet<QWidget*> before = openWindows();

    // One answer for each click: should the second click wrongly build another editor, it gets a
    // map as well and shows up in the count.
    ui_->fileAnswers = {mapFile(), mapFile()};
    press->click();
    press->click();
    const QList<QWidget*> opened = openWindowsNamed(opens);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(registry_->find(opens), opened[0]);
    // Equality of the sets means that nothing else opened and that no earlier window closed.
    QCOMPARE(openWindows(), before + QSet<QWidget*>{opened[0]});
    QVERIFY(source->isVisible());

    // Closed, it opens again.
    QPointer<QWidget> first = opened[0];
    // Closing may delete the window or just hide it; the QPointer turns null in the first case,
    // and both are accepted.
    QVERIFY(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull() || !first->isVisible());
    ui_->fileAnswers = {mapFile()};
    press->click();
    QCOMPARE(openWindowsNamed(opens).size(), 1);
    // Sizes are compared here, not sets, since the reopened window may be a new object.
    QCOMPARE(openWindows().size(), before.size() + 1);
}

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
