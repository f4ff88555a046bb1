// The settings file: read back as written, typed values that fall back to their default,
// and a file that is no settings file set aside with one plain sentence.
#include "TempFolder.h"
#include "TestFiles.h"
#include "ui/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace torvane::test {

// Writes settings files, either through Preferences or byte by byte, and checks what a new
// Preferences object makes of them. Each test gets a new temporary folder and one path in it.
// Preferences reads its file when built and writes changes when destroyed, so the inner blocks in
// the tests matter: the file may be examined only after the block has ended.
class PreferencesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> folder_;
    QString path_;

    void writeFile(const QByteArray& bytes) {
        const QFileInfo file(path_);
        QVERIFY(!writeTestFile(file.absolutePath(), file.fileName(), bytes).isEmpty());
    }

private slots:
    void init() {
        folder_ = std::make_unique<TempFolder>();
        // The folder "sub" is not created here. The first test leaves that to Preferences; tests
        // that write the file themselves create it beforehand.
        path_ = QString::fromStdString((*folder_ / "sub" / "torvane.ini").string());
    }
    void cleanup() { folder_.reset(); }

    void valuesSurviveARestartWithoutEscaping() {
        {
            Preferences preferences(path_);
            // A file that does not exist yet is a normal first start, not a problem to report.
            QVERIFY(preferences.problem().isEmpty());
            preferences.setText(QStringLiteral("hotkeys"), QStringLiteral("进阶2.Command26"), QStringLiteral("Ctrl+Shift+PgUp"));
            preferences.setFlag(QStringLiteral("general"), QStringLiteral("cue"), false);
            preferences.setPoint(QStringLiteral("windows"), QStringLiteral("进阶2"), QPoint(-20, 300));
            // Kept as it is, the line break would end the value and leave "x" as a line of its
            // own. It becomes a space instead.
            preferences.setText(QStringLiteral("interface"), QStringLiteral("language"), QStringLiteral("en\nx"));
        }  // written as it goes away
        QFile file(path_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("进阶2.Command26=Ctrl+Shift+PgUp\n"));
        Preferences again(path_);
        QCOMPARE(again.text(QStringLiteral("hotkeys"), QStringLiteral("进阶2.Command26")), QStringLiteral("Ctrl+Shift+PgUp"));
        QCOMPARE(again.flag(QStringLiteral("general"), QStringLiteral("cue"), true), false);
        QCOMPARE(again.point(QStringLiteral("windows"), QStringLiteral("进阶2")), QPoint(-20, 300));
        QCOMPARE(again.text(QStringLiteral("interface"), QStringLiteral("language")), QStringLiteral("en x"));  // one line
    }

    void valuesOutOfRangeFallBack_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("hasPoint");
        QTest::newRow("in range") << QByteArray("n=7\nf=true\np=10,20\n") << 7 << true << true;
        // A number outside 0 to 10 gives the default 5, not the nearest limit: 11 does not become
        // 10. "yes" does not count as true, and a point needs two numbers.
        QTest::newRow("above") << QByteArray("n=11\nf=yes\np=10\n") << 5 << false << false;
        QTest::newRow("below") << QByteArray("n=-1\nf=1\np=a,b\n") << 5 << false << false;
        // The second coordinate is a valid number but too large to be accepted, so the whole point
        // is dropped.
        QTest::newRow("not a number") << QByteArray("n=seven\nf=\np=10,20000000\n") << 5 << false << false;
    }
    void valuesOutOfRangeFallBack() {
        QFETCH(QByteArray, line);
        QFETCH(int, number);
        QFETCH(bool, flag);
        QFETCH(bool, hasPoint);
        QDir().mkpath(QFileInfo(path_).absolutePath());
        writeFile("[s]\n" + line);
        const Preferences preferences(path_);
        QCOMPARE(preferences.number(QStringLiteral("s"), QStringLiteral("n"), 0, 10, 5), number);
        QCOMPARE(preferences.flag(QStringLiteral("s"), QStringLiteral("f"), false), flag);
        QCOMPARE(preferences.point(QStringLiteral("s"), QStringLiteral("p")).has_value(), hasPoint);
    }

    void corruptFileIsSetAsideWithADate() {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        // The length is given because the zero bytes would otherwise end the text early: 10 and 15
        // bytes for the two lines, 3 raw bytes and 8 for the rest make 36.
        writeFile(QByteArray("[hotkeys]\nCheck1=Ctrl+F1\n\x00\x00\xff garbage", 36));
        {
            Preferences preferences(path_);
            QVERIFY(preferences.problem().contains(QStringLiteral("已改名为 torvane.ini.broken-")));
            // The readable lines before the damage are not used either; the object starts empty.
            QVERIFY(preferences.text(QStringLiteral("hotkeys"), QStringLiteral("Check1")).isEmpty());
            preferences.setText(QStringLiteral("trainer"), QStringLiteral("edition"), QStringLiteral("base"));
        }
        const QStringList aside = QDir(QFileInfo(path_).absolutePath()).entryList({QStringLiteral("torvane.ini.broken-*")});
        QCOMPARE(aside.size(), 1);
        // Eight digits, a hyphen and six digits must follow the name, with nothing after them.
        QVERIFY(QRegularExpression(QStringLiteral("^torvane\\.ini\\.broken-\\d{8}-\\d{6}$")).match(aside[0]).hasMatch());
        QFile kept(QFileInfo(path_).absolutePath() + QLatin1Char('/') + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.size(), 36);  // kept as it was
        // The value set after the renaming went into a new file under the usual name, which now
        // loads without a problem.
        const Preferences fresh(path_);
        QVERIFY(fresh.problem().isEmpty());
        QCOMPARE(fresh.text(QStringLiteral("trainer"), QStringLiteral("edition")), QStringLiteral("base"));
    }
};

}  // namespace torvane::test

QTEST_MAIN(torvane::test::PreferencesTest)
#include "PreferencesTest.moc"
