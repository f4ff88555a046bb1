// "Another copy running": a copy that holds the lock is seen, one that died is not.
#include "ui/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace torvane;

class SingleInstanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString lockPath() const { return folder_.filePath(QStringLiteral("torvane.lock")); }

    // The process id of a program that has ended.
    static qint64 deadProcessId() {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
        if (!p.waitForStarted()) return 0;
        const qint64 pid = p.processId();
        p.waitForFinished();
        return pid;
    }

private slots:
    void cleanup() { QFile::remove(lockPath()); }

    void seesOnlyALiveHolder_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("anotherCopy");
        QTest::newRow("first copy") << QStringLiteral("nothing") << false;
        QTest::newRow("a copy holds the lock") << QStringLiteral("holder") << true;
        QTest::newRow("lock left by a crashed copy") << QStringLiteral("dead holder") << false;
        QTest::newRow("lock half-written by a crashed copy") << QStringLiteral("empty lock") << false;
    }
    void seesOnlyALiveHolder() {
        QFETCH(QString, before);
        QFETCH(bool, anotherCopy);
        std::unique_ptr<SingleInstance> holder;
        if (before == u"holder") {
            holder = std::make_unique<SingleInstance>(lockPath());
            QVERIFY(!holder->anotherCopyRunning());
        } else if (before != u"nothing") {
            QFile lock(lockPath());
            QVERIFY(lock.open(QIODevice::WriteOnly));
            if (before == u"dead holder") {
                const qint64 pid = deadProcessId();
                QVERIFY(pid > 0);
                lock.write(QByteArray::number(pid) + "\ntorvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            }
        }

        const SingleInstance second(lockPath());
        QCOMPARE(second.anotherCopyRunning(), anotherCopy);
    }

    // Asking must not take the lock away: while the first copy runs, every later copy sees it;
    // once it ends, the next copy is the first again.
    void lockLastsAsLongAsItsHolder() {
        auto first = std::make_unique<SingleInstance>(lockPath());
        QVERIFY(!first->anotherCopyRunning());
        QVERIFY(SingleInstance(lockPath()).anotherCopyRunning());
        QVERIFY(SingleInstance(lockPath()).anotherCopyRunning());
        first.reset();
        QVERIFY(!SingleInstance(lockPath()).anotherCopyRunning());
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
