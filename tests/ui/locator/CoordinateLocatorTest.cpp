// The coordinate locator against the in-memory game: the number texts of both editions, the
// reads that find nothing, and the continuous reads with their start and end.
#include "FileToolFixture.h"

#include "locator/ui/CoordinateLocator.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "ui/Tick.h"

using namespace torvane;
using namespace torvane::test;

namespace {

constexpr int kDeadlineMs = 5000;

// CameraX and CameraY of each edition.
struct CameraSites {
    GameAddress x, y;
};
constexpr CameraSites kBase{0x70B430, 0x70B434};
constexpr CameraSites kWarManiac{0x707830, 0x707834};

void put16(FakePlatform& game, GameAddress at, int value) {
    game.memory[at] = static_cast<std::uint8_t>(value);
    game.memory[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

class CoordinateLocatorTest : public QObject {
    Q_OBJECT

    FileToolFixture f_;
    QPointer<QWidget> window_;

    QWidget* window() const { return window_; }
    QLineEdit* text(int i) const { return control<QLineEdit>(window_, QStringLiteral("Text%1").arg(i)); }
    QCheckBox* check(int i) const { return control<QCheckBox>(window_, QStringLiteral("Check%1").arg(i)); }
    Tick* timer(int i) const { return control<Tick>(window_, QStringLiteral("Timer%1").arg(i)); }
    void press(const char* button) const { control<QPushButton>(window_, QLatin1String(button))->click(); }
    QStringList texts() const { return {text(1)->text(), text(2)->text(), text(3)->text(), text(4)->text()}; }
    // The window lookups made while waiting long enough for a running read to look again.
    int lookupsWhileWaiting() {
        const int before = f_.platform.lookups;
        QTest::qWait(static_cast<int>(3 * GameLink::kLookupReuse.count()));
        return f_.platform.lookups - before;
    }

private slots:
    void init() {
        f_.platform = FakePlatform{};
        f_.platform.windowPresent = true;
        f_.reset();
        f_.windows.registerFactory(QStringLiteral("dingwei"), [this] { return new CoordinateLocator(*f_.context); });
        window_ = f_.windows.show(QStringLiteral("dingwei"));
        QVERIFY(window_);
    }
    void cleanup() { delete window_; }

    void layoutAndCaptions();
    void numberTexts_data();
    void numberTexts();
    void readsThatFindNothing();
    void continuousReadsFollowTheGameUntilUntickedOrClosed();
};

void CoordinateLocatorTest::layoutAndCaptions() {
    QCOMPARE(window()->windowTitle(), QStringLiteral("蓝警坐标定位器"));
    QVERIFY(!(window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Client area 5145 x 4065 twips below the menu bar, the banner over its top 2085.
    const QWidget* client = control<QWidget>(window(), QStringLiteral("client"));
    QCOMPARE(client->size(), QSize(343, 271));
    QCOMPARE(control<QLabel>(window(), QStringLiteral("Picture1"))->geometry(), QRect(0, 0, 343, 139));

    const QList<QPair<QString, QString>> captions{
        {"Label1", "16进制X轴"}, {"Label2", "16进制Y轴"}, {"Label3", "10进制X轴"}, {"Label4", "10进制Y轴"},
        {"Check1Label", "连续读取蓝警1坐标"}, {"Check2Label", "连续读取蓝警2坐标"}};
    for (const auto& [name, caption] : captions) QCOMPARE(control<QLabel>(window(), name)->text(), caption);
    QCOMPARE(control<QPushButton>(window(), "Command1")->text(), QStringLiteral("读取蓝警1坐标"));
    QCOMPARE(control<QPushButton>(window(), "Command2")->text(), QStringLiteral("读取蓝警2坐标"));
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(text(i)->text().isEmpty());
        QVERIFY(text(i)->geometry().bottom() < client->height());
    }
    for (int i = 1; i <= 2; ++i) QVERIFY(!timer(i)->isActive());

    // "作者" opens the about window, once.
    auto* author = window()->findChild<QAction*>(QStringLiteral("作者"));
    QVERIFY(author);
    author->trigger();
    author->trigger();
    const QList<QWidget*> abouts = window()->findChildren<QWidget*>(QStringLiteral("About"));
    QCOMPARE(abouts.size(), 1);
    QVERIFY(abouts[0]->isVisible() && abouts[0]->isWindow());
}

void CoordinateLocatorTest::numberTexts_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("x");  // the 16-bit values in the game
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("shown");

    for (const char* button : {"Command1", "Command2"}) {
        const QByteArray edition = button == QByteArrayView("Command1") ? "蓝警1 " : "蓝警2 ";
        QTest::newRow(edition + "1000, 200") << button << 1000 << 200
                                             << QStringList{"Ox003E8", "Ox00C8", "1000", "200"};
        QTest::newRow(edition + "zero") << button << 0 << 0 << QStringList{"Ox000", "Ox000", "0", "0"};
        QTest::newRow(edition + "40000 reads as -25536")
            << button << 40000 << 0xFFFF << QStringList{"Ox009C40", "Ox00FFFF", "-25536", "-1"};
        QTest::newRow(edition + "the largest positive") << button << 32767 << 0x10
                                                        << QStringList{"Ox007FFF", "Ox0010", "32767", "16"};
    }
}

void CoordinateLocatorTest::numberTexts() {
    QFETCH(QString, button);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QStringList, shown);

    // The other edition's camera holds something else, so a read of the wrong addresses shows.
    const bool base = button == QLatin1String("Command1");
    const CameraSites read = base ? kBase : kWarManiac;
    const CameraSites other = base ? kWarManiac : kBase;
    put16(f_.platform, read.x, x);
    put16(f_.platform, read.y, y);
    put16(f_.platform, other.x, 1234);
    put16(f_.platform, other.y, 4321);
    // Bytes beyond the two read hold something too: a wider read would show them.
    f_.platform.memory[read.x + 2] = 0x77;
    f_.platform.memory[read.y + 2] = 0x77;

    press(button.toLatin1().constData());
    QCOMPARE(texts(), shown);
    QVERIFY(f_.platform.writes.empty());
}

void CoordinateLocatorTest::readsThatFindNothing() {
    put16(f_.platform, kBase.x, 1000);
    put16(f_.platform, kBase.y, 200);

    // No game: nothing happens, no process is opened.
    f_.platform.windowPresent = false;
    press("Command1");
    QCOMPARE(texts(), QStringList({"", "", "", ""}));
    QCOMPARE(f_.platform.opens, 0);

    // CameraY alone unreadable: it shows as 0.
    f_.platform.windowPresent = true;
    f_.platform.unreadable = {kBase.y};
    press("Command1");
    QCOMPARE(texts(), QStringList({"Ox003E8", "Ox000", "1000", "0"}));

    // CameraX unreadable: the boxes keep what they show.
    f_.platform.unreadable = {kBase.x};
    put16(f_.platform, kBase.y, 300);
    press("Command1");
    QCOMPARE(texts(), QStringList({"Ox003E8", "Ox000", "1000", "0"}));

    // The process cannot be opened (a game that came back under rights we lack): as no game.
    f_.platform.unreadable.clear();
    f_.platform.quitGame();
    f_.platform.windowPresent = true;
    f_.platform.openFails = true;
    press("Command1");
    QCOMPARE(texts(), QStringList({"Ox003E8", "Ox000", "1000", "0"}));
}

void CoordinateLocatorTest::continuousReadsFollowTheGameUntilUntickedOrClosed() {
    put16(f_.platform, kBase.x, 1000);
    put16(f_.platform, kBase.y, 200);
    put16(f_.platform, kWarManiac.x, 7);
    put16(f_.platform, kWarManiac.y, 9);

    // Ticking by the words beside the box works as on the box itself.
    QTest::mouseClick(control<QLabel>(window(), "Check1Label"), Qt::LeftButton);
    QVERIFY(check(1)->isChecked());
    QVERIFY(timer(1)->isActive());
    QCOMPARE(timer(1)->interval(), 10);
    QTRY_COMPARE_WITH_TIMEOUT(text(3)->text(), QStringLiteral("1000"), kDeadlineMs);
    // The view moves in the game; the boxes follow without a press.
    put16(f_.platform, kBase.x, 1032);
    put16(f_.platform, kBase.y, 40000);
    QTRY_COMPARE_WITH_TIMEOUT(texts(), QStringList({"Ox00408", "Ox009C40", "1032", "-25536"}), kDeadlineMs);
    // A hundred reads a second do not open the game a hundred times a second.
    QCOMPARE(f_.platform.opens, 1);
    // Nor is the game read on every tick: only as often as a reading can be shown (each read
    // looks for the game here, whose clock makes every lookup old).
    QElapsedTimer waited;
    waited.start();
    const int lookups = f_.platform.lookups;
    QTest::qWait(350);
    QVERIFY(f_.platform.lookups - lookups <= waited.elapsed() / CoordinateLocator::kShowIntervalMs + 2);

    // Both editions at once: the boxes show one edition's reading, then the other's, again and again.
    QStringList shownX;
    connect(text(3), &QLineEdit::textChanged, this, [&shownX](const QString& x) { shownX << x; });
    check(2)->click();
    QVERIFY(timer(2)->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(shownX.count(QStringLiteral("7")) >= 2 && shownX.count(QStringLiteral("1032")) >= 2,
                             kDeadlineMs);
    // The game goes away meanwhile: the boxes keep the last reading instead of going on
    // taking turns with old ones.
    f_.platform.quitGame();
    QTest::qWait(3 * CoordinateLocator::kTurnIntervalMs);  // the readings taken before it went show out
    const qsizetype changes = shownX.size();
    QTest::qWait(3 * CoordinateLocator::kTurnIntervalMs);
    QCOMPARE(shownX.size(), changes);
    f_.platform.windowPresent = true;  // and comes back
    QTRY_VERIFY_WITH_TIMEOUT(shownX.size() > changes + 2, kDeadlineMs);

    // Back to one edition just after its turn began: it follows the view as often as a lone
    // edition does, not at the pace of the turns.
    QTRY_COMPARE_WITH_TIMEOUT(text(3)->text(), QStringLiteral("1032"), kDeadlineMs);
    check(2)->click();
    put16(f_.platform, kBase.x, 1100);
    QElapsedTimer followed;
    followed.start();
    QTRY_COMPARE_WITH_TIMEOUT(text(3)->text(), QStringLiteral("1100"), kDeadlineMs);
    QVERIFY2(followed.elapsed() < CoordinateLocator::kTurnIntervalMs / 2, qPrintable(QString::number(followed.elapsed())));

    // Unticked, the reads stop.
    check(1)->click();
    QVERIFY(!timer(1)->isActive() && !timer(2)->isActive());
    const QStringList shown = texts();
    put16(f_.platform, kBase.x, 5);
    put16(f_.platform, kWarManiac.x, 5);
    QCOMPARE(lookupsWhileWaiting(), 0);
    QCOMPARE(texts(), shown);

    // Closing the window (it goes away, as every tool window does) ends them too.
    check(1)->click();
    QVERIFY(lookupsWhileWaiting() > 0);
    QVERIFY(window()->close());
    QTRY_VERIFY_WITH_TIMEOUT(window_.isNull(), kDeadlineMs);
    QCOMPARE(lookupsWhileWaiting(), 0);
    QCOMPARE(f_.platform.openHandles, 0);
}

QTEST_MAIN(CoordinateLocatorTest)
#include "CoordinateLocatorTest.moc"
