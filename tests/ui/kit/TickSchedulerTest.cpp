// The Qt side of the one scheduler: ticks as windows use them, the manual clock of the tests,
// and the wakeups it sets for itself.
#include "ui/Tick.h"
#include "ui/TickScheduler.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <QThread>

#include <atomic>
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
    void offThreadWorkWakesNoWindow_data();
    void offThreadWorkWakesNoWindow();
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

    // Stopped, it runs no more; started again, at the next point of its grid (2200 ms).
    order.clear();
    fast->stop();
    QVERIFY(!fast->isActive());
    scheduler.advance(1000ms);
    QCOMPARE(order, QStringList({"slow", "slow"}));
    fast->start();
    order.clear();
    QVERIFY(scheduler.runNext());
    QCOMPARE(order, QStringList({"fast"}));
    // A new interval on a running tick starts it afresh on the grid of that interval: at
    // 2400 ms, not 200 ms after its last run, and with the 500 ms tick at 3000 ms.
    fast->setInterval(300);
    QVERIFY(fast->isActive());
    order.clear();
    scheduler.advance(199ms);
    QVERIFY(order.isEmpty());
    scheduler.advance(1ms);
    QCOMPARE(order, QStringList({"fast"}));
    order.clear();
    scheduler.advance(600ms);
    QCOMPARE(order, QStringList({"slow", "fast", "slow", "fast"}));  // 2500, 2700, 3000 twice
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

void TickSchedulerTest::offThreadWorkWakesNoWindow_data() {
    QTest::addColumn<bool>("workerThread");
    QTest::newRow("the program: on the worker thread") << true;
    QTest::newRow("the tests' windows: on the GUI thread") << false;
}

// With a worker thread the work is done there and the GUI thread hears nothing of it; without
// one the same tick does its work on the GUI thread, and then says timeout as any tick does.
void TickSchedulerTest::offThreadWorkWakesNoWindow() {
    QFETCH(bool, workerThread);
    TickScheduler scheduler;
    if (workerThread) scheduler.useWorkerThread();
    QObject owner;
    auto* tick = new Tick(scheduler, &owner);
    std::atomic<int> runs{0};
    std::atomic<bool> onGuiThread{false};
    tick->setOffThreadWork([&] {
        if (QThread::currentThread() == qApp->thread()) onGuiThread = true;
        ++runs;
    });
    QSignalSpy timeouts(tick, &Tick::timeout);
    tick->setInterval(10);
    tick->start();
    QVERIFY(tick->isActive());
    QVERIFY(QTest::qWaitFor([&] { return runs >= 3; }, 5000));
    QCOMPARE(onGuiThread.load(), !workerThread);
    QCOMPARE(timeouts.count() > 0, !workerThread);
    tick->stop();
    QVERIFY(!tick->isActive());
    const int stopped = runs;
    QTest::qWait(50);
    QCOMPARE(runs.load(), stopped);
    delete tick;  // waits for work under way, on either thread
}

QTEST_MAIN(TickSchedulerTest)
#include "TickSchedulerTest.moc"
