// The six editors, opened by name as the program registers them, on the real platform against
// the stand-in game: one read and one write each, checked in the stand-in's own memory. Needs
// an X display (CI runs the tests under xvfb-run).
#include "FakeUiServices.h"
#include "QtSkip.h"
#include "StandInProcess.h"
#include "WindowControls.h"
#include "app/ToolWindows.h"
#include "gamelink/Platform.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Runs each editor's read and write buttons against a separate game process and compares the boxes
// with that process's memory. The process is started once before the rows and ended after the last
// one, so all rows share it. Each row builds its own platform, registry and window, reads a known
// byte into one box, types a new value and writes it back.
class AdvancedEditorsStandInTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readAndWriteReachTheGame_data();
    void readAndWriteReachTheGame();

private:
    std::unique_ptr<torvane::test::StandInProcess> game_;
};

// A failed check here keeps the rows from running, so none of them has to ask again whether the
// process exists.
void AdvancedEditorsStandInTest::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) TORVANE_QT_CANNOT_RUN("display", "the stand-in game needs an X display");
    game_ = std::make_unique<torvane::test::StandInProcess>();
    QVERIFY(game_->running());
}

void AdvancedEditorsStandInTest::cleanupTestCase() { game_.reset(); }

void AdvancedEditorsStandInTest::readAndWriteReachTheGame_data() {
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("box");
    QTest::addColumn<uint>("site");
    QTest::addColumn<int>("stock");  // what the stand-in holds there from the start
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");
    QTest::newRow("进阶1") << "Command1" << "Command2" << "Text41" << 0x46A861u << 3 << "12" << 12;
    // The box accepts 300, but the site is one byte: 300 - 256 = 44 is what arrives.
    QTest::newRow("进阶1蓝警2") << "Command1" << "Command2" << "Text1" << 0x4582DEu << 18 << "300" << 44;
    QTest::newRow("进阶3") << "Command5" << "Command3" << "Text5" << 0x407ABFu << 113 << "120" << 120;
    QTest::newRow("进阶3蓝警2") << "Command5" << "Command3" << "Text4" << 0x407885u << 112 << "99" << 99;
    QTest::newRow("进阶4") << "Command12" << "Command13" << "Text28" << 0x45AE74u << 1 << "41" << 41;
    QTest::newRow("进阶4蓝警2") << "Command12" << "Command13" << "Text46" << 0x45AFCEu << 45 << "7" << 7;
}

void AdvancedEditorsStandInTest::readAndWriteReachTheGame() {
    QFETCH(QString, read);
    QFETCH(QString, write);
    QFETCH(QString, box);
    QFETCH(uint, site);
    QFETCH(int, stock);
    QFETCH(QString, typed);
    QFETCH(int, written);
    const QString name = QString::fromUtf8(QTest::currentDataTag());

    auto platform = torvane::makeSystemPlatform();
    torvane::test::FakeUiServices ui;
    torvane::WindowRegistry registry;
    torvane::AppContext context{*platform, ui, registry, QString()};
    torvane::registerToolWindows(context);
    // Declared after the platform, the services, the registry and the context, so the window is
    // destroyed before the things it was built on.
    std::unique_ptr<QWidget> window(registry.show(name));
    QVERIFY(window);
    QCOMPARE(window->objectName(), name);

    // Earlier rows have written into the same process, so this confirms that the site still holds
    // its starting value before the read is judged by it.
    QCOMPARE(game_->peek(site, 1), std::vector<std::uint8_t>{static_cast<std::uint8_t>(stock)});
    auto* b = torvane::test::control<QLineEdit>(window.get(), box);
    // Emptied first, so that the number found after the click must have been put there by the read
    // button.
    b->clear();
    torvane::test::control<QPushButton>(window.get(), read)->click();
    QCOMPARE(b->text(), QString::number(stock));

    b->setText(typed);
    torvane::test::control<QPushButton>(window.get(), write)->click();
    QCOMPARE(game_->peek(site, 1), std::vector<std::uint8_t>{static_cast<std::uint8_t>(written)});
}

QTEST_MAIN(AdvancedEditorsStandInTest)
#include "AdvancedEditorsStandInTest.moc"
