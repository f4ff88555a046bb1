// The Qt side of the one scheduler: ticks as windows use them, the manual clock of the tests,
// and the wakeups it sets for itself.
#include "ui/Tick.h"
#include "ui/TickScheduler.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using torvane::Tick;
using torvane::TickScheduler;

class TickSchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void ticksRunOnTheManualClock();
    void aTickGoesWithItsOwner();
    void wakesUpByItself();
};

void TickSchedulerTest::ticksRunOnTheManualClock() {
    TickScheduler scheduler;
    scheduler.useManualClock();
    QObject owner;
    QStringList order;
    Tick* slow = scheduler.every(500ms, &owner, [&] { order << "slow"; }, QStringLiteral("Timer1"));
    Tick* fast = scheduler.every(200ms, &owner, [&] { order << "fast"; });
    QCOMPARE(slow->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(slow->interval(), 500);
    QVERIFY(slow->isActive() && fast->isActive());

    scheduler.advance(999ms);
    QCOMPARE(order, QStringList({"fast", "fast", "slow", "fast", "fast"}));
    order.clear();
    scheduler.advance(1ms);  // both due: the one started first runs first
    QCOMPARE(order, QStringList({"slow", "fast"}));

    // Stopped, it runs no more; started again, a full period from now.
    order.clear();
    fast->stop();
    QVERIFY(!fast->isActive());
    scheduler.advance(1000ms);
    QCOMPARE(order, QStringList({"slow", "slow"}));
    fast->start();
    order.clear();
    QVERIFY(scheduler.runNext());
    QCOMPARE(order, QStringList({"fast"}));
    // A new interval on a running tick starts it afresh.
    fast->setInterval(300);
    QVERIFY(fast->isActive());
    order.clear();
    scheduler.advance(299ms);
    QVERIFY(order.isEmpty());  // not 200 ms after its last run
    scheduler.advance(1ms);
    QCOMPARE(order, QStringList({"slow", "fast"}));
}

void TickSchedulerTest::aTickGoesWithItsOwner() {
    TickScheduler scheduler;
    scheduler.useManualClock();
    auto owner = std::make_unique<QObject>();
    int runs = 0;
    QPointer<Tick> tick = scheduler.every(10ms, owner.get(), [&] { ++runs; });
    // A tick may delete its own owner while it runs.
    Tick* other = scheduler.every(10ms, owner.get(), [&] { owner.reset(); });
    Q_UNUSED(other);
    QVERIFY(scheduler.runNext());
    QCOMPARE(runs, 1);
    QVERIFY(tick.isNull());
    QVERIFY(!scheduler.runNext());  // nothing is left to run
    scheduler.advance(100ms);
    QCOMPARE(runs, 1);
}

void TickSchedulerTest::wakesUpByItself() {
    TickScheduler scheduler;
    QObject owner;
    Tick* first = scheduler.every(10ms, &owner, [] {});
    Tick* second = scheduler.every(10ms, &owner, [] {});
    QSignalSpy firstRuns(first, &Tick::timeout);
    QSignalSpy secondRuns(second, &Tick::timeout);
    QVERIFY(QTest::qWaitFor([&] { return firstRuns.count() >= 3 && secondRuns.count() >= 3; }, 5000));
    first->stop();
    second->stop();
    const auto before = firstRuns.count() + secondRuns.count();
    QTest::qWait(50);
    QCOMPARE(firstRuns.count() + secondRuns.count(), before);
}

QTEST_MAIN(TickSchedulerTest)
#include "TickSchedulerTest.moc"
