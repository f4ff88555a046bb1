// Fast timers started through the steps run in step with the running timers of their
// interval, and leave every other timer as it is.
#include "ui/TimerSteps.h"

#include <QTest>
#include <QTimer>

#include <memory>

class TimerStepsTest : public QObject {
    Q_OBJECT

private slots:
    void startingOneRestartsTheRunningOnesOfItsInterval();
};

void TimerStepsTest::startingOneRestartsTheRunningOnesOfItsInterval() {
    torvane::TimerSteps steps;
    QTimer keyLock, stopped, slow;
    auto gone = std::make_unique<QTimer>();
    keyLock.setInterval(10);
    stopped.setInterval(10);
    gone->setInterval(10);
    slow.setInterval(2000);
    slow.setTimerType(Qt::PreciseTimer);
    for (QTimer* t : {&keyLock, &stopped, gone.get(), &slow}) steps.start(*t);
    stopped.stop();
    gone.reset();
    QTest::qWait(60);
    // Half way through the key lock's period, so that a timer left out of step shows.
    const auto halfWay = [&keyLock] { return keyLock.remainingTime() >= 4 && keyLock.remainingTime() <= 6; };
    for (int i = 0; i < 5000 && !halfWay(); ++i) QTest::qWait(1);
    QVERIFY(halfWay());

    QTimer locator;
    locator.setInterval(10);
    steps.start(locator);
    QVERIFY(locator.isActive());
    QVERIFY(keyLock.isActive());
    QVERIFY(qAbs(keyLock.remainingTime() - locator.remainingTime()) <= 1);  // the same phase: one wakeup
    QVERIFY2(!stopped.isActive(), "a timer that was stopped stays stopped");
    QVERIFY2(slow.remainingTime() < 1950, "a timer of another interval keeps its rhythm");

}

QTEST_MAIN(TimerStepsTest)
#include "TimerStepsTest.moc"
