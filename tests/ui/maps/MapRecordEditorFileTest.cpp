// Opening and saving: what is the editor's own (the header saved elsewhere, a save with no file, failed saves); the flow itself is the file session's.

#include "MapRecordEditorFixture.h"

#include <QDir>
#include <QTimer>

using namespace torvane::maptest;
using torvane::MessageIcon;
using torvane::Question;

class MapRecordEditorFileTest : public QObject {
    Q_OBJECT

private slots:
    void saveKeepsHeaderSavedElsewhere();
    void saveWithoutFileWritesNothing_data();
    void saveWithoutFileWritesNothing();
    void failedSaveKeepsFileAndWindow_data();
    void failedSaveKeepsFileAndWindow();
};

// The map settings editor may save the same file while this window has it open: a save here
// rewrites the records but must not put the header back as it was at open.
void MapRecordEditorFileTest::saveKeepsHeaderSavedElsewhere() {
    Harness h;
    const QByteArray a = building(100, 0), u = unit(1, 0);
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(a + u));
    h.open(file);
    QByteArray elsewhere = mapOf(a + u);
    elsewhere[8] = char(0xA0);  // player money 900000, as the settings editor stores it
    elsewhere[9] = char(0xBB);
    elsewhere[10] = char(0x0D);
    QVERIFY(writeFile(file, elsewhere));

    h.select(QStringLiteral("List1"), 0);
    h.button(QStringLiteral("Command4"))->click();  // mark the building deleted
    h.ui.answers << 1;  // the file changed on disk: overwrite it
    h.save();
    QCOMPARE(h.ui.questions.size(), 1);
    QCOMPARE(readFile(file), elsewhere.left(376) + u + endMarker());
}

void MapRecordEditorFileTest::saveWithoutFileWritesNothing_data() {
    QTest::addColumn<bool>("refusedOpenFirst");
    QTest::newRow("nothing opened") << false;
    QTest::newRow("only a refused open") << true;
}

void MapRecordEditorFileTest::saveWithoutFileWritesNothing() {
    QFETCH(bool, refusedOpenFirst);
    Harness h;
    const QByteArray small(100, 'x');
    if (refusedOpenFirst) {
        h.open(h.writeMap(QStringLiteral("small.edt"), small));
        h.ui.messages.clear();
    }
    h.save();
    QCOMPARE(h.ui.messages.size(), 1);
    QCOMPARE(h.ui.messages[0].text, QStringLiteral("错误！文件没找到！"));
    QCOMPARE(h.ui.messages[0].title, std::optional<QString>(QStringLiteral("错误")));
    QCOMPARE(h.ui.messages[0].icon, MessageIcon::Warning);
    const QStringList files = QDir(h.dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, refusedOpenFirst ? QStringList{QStringLiteral("small.edt")} : QStringList{});
    if (refusedOpenFirst) QCOMPARE(readFile(h.path(QStringLiteral("small.edt"))), small);
}

void MapRecordEditorFileTest::failedSaveKeepsFileAndWindow_data() {
    QTest::addColumn<bool>("readOnlyFile");
    QTest::newRow("file marked read-only") << true;
    QTest::newRow("file replaced by a folder") << false;
}

void MapRecordEditorFileTest::failedSaveKeepsFileAndWindow() {
    QFETCH(bool, readOnlyFile);
    Harness h;
    const QByteArray original = mapOf(building(100, 0) + building(101, 1));
    const QString file = h.writeMap(QStringLiteral("m.edt"), original);
    h.open(file);
    h.save();  // a good save first: its "保存完毕！" must not stay beside the failed one
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), QStringLiteral("保存完毕！"));
    QCOMPARE(readFile(file), original);
    h.button(QStringLiteral("Command4"))->click();
    if (readOnlyFile) {
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else {
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir(h.dir.path()).mkpath(QStringLiteral("m.edt/inside")));
        h.ui.answers << 0 << 0;  // the file is gone: write it anew, now and once the folder is gone
    }

    h.save();
    QCOMPARE(h.ui.messages.size(), 1);
    QVERIFY2(h.ui.messages[0].text.startsWith(QStringLiteral("保存失败！文件未被修改。")), qPrintable(h.ui.messages[0].text));
    QVERIFY(h.ui.messages[0].text.size() > QStringLiteral("保存失败！文件未被修改。").size());  // and why
    QVERIFY2(h.ui.messages[0].text.count(QStringLiteral("保存失败")) == 1, qPrintable(h.ui.messages[0].text));
    QCOMPARE(h.ui.messages[0].title, std::optional<QString>(QStringLiteral("错误")));
    QCOMPARE(h.ui.messages[0].icon, MessageIcon::Warning);
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), kNotice);
    QVERIFY(!h.get<QTimer>(QStringLiteral("Timer1"))->isActive());
    if (readOnlyFile) {
        QCOMPARE(readFile(file), original);
    } else {
        QVERIFY(QFileInfo::exists(h.path(QStringLiteral("m.edt/inside"))));
    }
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("m.edt")});  // no temporary file left behind
    // The window keeps its data: the marked entry is still marked and saves once the file can
    // be written again.
    QCOMPARE(h.line(QStringLiteral("List1"), 0), kDeleted + QStringLiteral("(玩家)基地1"));
    if (readOnlyFile) {
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else {
        QVERIFY(QDir(h.path(QStringLiteral("m.edt"))).removeRecursively());
    }
    h.save();
    QCOMPARE(h.ui.messages.size(), 1);
    QCOMPARE(readFile(file), mapOf(building(101, 1)));
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), QStringLiteral("保存完毕！"));
    auto* timer = h.get<QTimer>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    timer->start(1);  // the status line goes back to the notice when the timer fires
    QTRY_COMPARE(h.label(QStringLiteral("Label3"))->text(), kNotice);
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(MapRecordEditorFileTest)
#include "MapRecordEditorFileTest.moc"
