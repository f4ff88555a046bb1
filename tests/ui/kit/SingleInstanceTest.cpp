// "Another copy running": a copy that holds the lock is seen, one that died is not.
#include "ui/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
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

    // The lock file of a copy that died holding it: what the lock writes on this system (the
    // machine as the system names it, which differs between systems), with a dead holder.
    QByteArray lockLeftBy(qint64 pid) {
        QLockFile taken(lockPath());
        if (!taken.tryLock(0)) return {};
        QFile written(lockPath());
        const QByteArray content = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
        written.close();
        taken.unlock();
        const qsizetype firstLineEnd = content.indexOf('\n');
        return firstLineEnd < 0 ? QByteArray() : QByteArray::number(pid) + content.mid(firstLineEnd);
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
            QByteArray content;
            if (before == u"dead holder") {
                const qint64 pid = deadProcessId();
                QVERIFY(pid > 0);
                content = lockLeftBy(pid);
                QVERIFY(!content.isEmpty());
            }
            QFile lock(lockPath());
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(content);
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
