// The coordinate locator on the real platform against the stand-in game, whose view drifts
// over the map in the base edition: what the boxes show is checked against the stand-in's
// own memory. Needs an X display (CI runs the tests under xvfb-run).
#include "FakeUiServices.h"
#include "QtSkip.h"
#include "StandInProcess.h"
#include "WindowControls.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"
#include "locator/ui/CoordinateLocator.h"
#include "gamelink/Platform.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace torvane;

namespace {

constexpr int kDeadlineMs = 10000;
constexpr GameAddress kBaseX = 0x70B430, kBaseY = 0x70B434;
constexpr GameAddress kWarManiacX = 0x707830;

}  // namespace

class CoordinateLocatorStandInTest : public QObject {
    Q_OBJECT

private slots:
    void readsFollowTheStandInsView();
};

void CoordinateLocatorStandInTest::readsFollowTheStandInsView() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) TORVANE_QT_CANNOT_RUN("display", "the stand-in game needs an X display");
    test::StandInProcess game;
    QVERIFY(game.running());
    auto platform = makeSystemPlatform();
    test::FakeUiServices ui;
    WindowRegistry registry;
    AppContext context{*platform, ui, registry, QString()};
    CoordinateLocator window(context);
    window.show();
    const auto box = [&window](int i) { return test::control<QLineEdit>(&window, QStringLiteral("Text%1").arg(i)); };
    const auto shown = [&] { return QStringList{box(1)->text(), box(2)->text(), box(3)->text(), box(4)->text()}; };
    // The texts of the camera as the stand-in holds it, 16-bit little-endian signed values.
    const auto expected = [&game](GameAddress x, GameAddress y) {
        const auto value = [&game](GameAddress at) {
            const std::vector<std::uint8_t> bytes = game.peek(at, 2);
            return bytes.size() == 2 ? static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) : std::int16_t{0};
        };
        const std::int16_t vx = value(x), vy = value(y);
        const auto hex = [](std::int16_t v) {
            return QStringLiteral("Ox00") + QString::number(static_cast<std::uint16_t>(v), 16).toUpper();
        };
        return QStringList{hex(vx), hex(vy), QString::number(vx), QString::number(vy)};
    };

    // One read of the base edition: the view may drift between two looks at the stand-in, so
    // a read counts when the camera held still around it.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QStringList before = expected(kBaseX, kBaseY);
        test::control<QPushButton>(&window, QStringLiteral("Command1"))->click();
        if (expected(kBaseX, kBaseY) == before && !box(1)->text().isEmpty()) {
            QCOMPARE(shown(), before);
            break;
        }
        QVERIFY2(clock.elapsed() < kDeadlineMs, "no read matched the stand-in's camera");
        QTest::qWait(20);
    }

    // The other edition's camera stands still; 40000 there reads as -25536.
    QVERIFY(game.poke(kWarManiacX, {0x40, 0x9C}));
    test::control<QPushButton>(&window, QStringLiteral("Command2"))->click();
    QCOMPARE(shown(), QStringList({"Ox009C40", "Ox00C8", "-25536", "200"}));

    // Continuous reads follow the drifting view.
    QSet<QString> readings;
    connect(box(3), &QLineEdit::textChanged, this, [&readings](const QString& text) { readings.insert(text); });
    test::control<QCheckBox>(&window, QStringLiteral("Check1"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(readings.size() >= 3, kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), expected(kBaseX, kBaseY), kDeadlineMs);
    test::control<QCheckBox>(&window, QStringLiteral("Check1"))->click();
    const QStringList last = shown();
    QTest::qWait(300);  // three drift steps of the stand-in
    QCOMPARE(shown(), last);
    QVERIFY(expected(kBaseX, kBaseY) != last);
}

QTEST_MAIN(CoordinateLocatorStandInTest)
#include "CoordinateLocatorStandInTest.moc"
