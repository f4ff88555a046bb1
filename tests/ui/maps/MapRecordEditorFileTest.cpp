// Opening and saving: refused files, failed saves, unsaved edits, files changed on disk.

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
    void refusedOpenKeepsTheOpenMap_data();
    void refusedOpenKeepsTheOpenMap();
    void saveWithoutFileWritesNothing_data();
    void saveWithoutFileWritesNothing();
    void failedSaveKeepsFileAndWindow_data();
    void failedSaveKeepsFileAndWindow();
    void unsavedEditsAsk_data();
    void unsavedEditsAsk();
    void fileChangedOnDiskAsks_data();
    void fileChangedOnDiskAsks();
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

void MapRecordEditorFileTest::refusedOpenKeepsTheOpenMap_data() {
    QTest::addColumn<QString>("refused");  // what the second open is given
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("too small") << "small.edt" << "文件长度太小！" << "错误";
    QTest::newRow("a folder") << "folder.edt" << "这是一个文件夹，不是文件！" << "错误";
    QTest::newRow("missing") << "gone.edt" << "文件不存在！" << "错误";
    QTest::newRow("dialog cancelled") << "" << "" << "";
}

void MapRecordEditorFileTest::refusedOpenKeepsTheOpenMap() {
    QFETCH(QString, refused);
    QFETCH(QString, message);
    QFETCH(QString, title);
    Harness h;
    const QString first = h.writeMap(QStringLiteral("first.edt"), mapOf(building(100, 0) + unit(1, 0)));
    const QByteArray small = mapOf({}).left(379);
    const QString smallFile = h.writeMap(QStringLiteral("small.edt"), small);
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("folder.edt")));
    h.open(first);

    h.open(refused.isEmpty() ? QString() : h.path(refused));
    if (message.isEmpty()) {
        QVERIFY(h.ui.messages.isEmpty());
    } else {
        QCOMPARE(h.ui.messages.size(), 1);
        QCOMPARE(h.ui.messages[0].text, message);
        QCOMPARE(h.ui.messages[0].title, std::optional<QString>(title));
        QCOMPARE(h.ui.messages[0].icon, MessageIcon::Warning);
    }
    // The first map is still the window's: its lines, its path; a Save writes it to its own
    // file and leaves the refused one alone.
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)基地1"));
    QCOMPARE(h.label(QStringLiteral("SS"))->text(), QDir::toNativeSeparators(first));
    h.button(QStringLiteral("Command4"))->click();
    h.save();
    QCOMPARE(h.ui.messages.size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(readFile(first), mapOf(unit(1, 0)));
    QCOMPARE(readFile(smallFile), small);
    QVERIFY(QFileInfo(h.path(QStringLiteral("folder.edt"))).isDir());
    QVERIFY(!QFile::exists(h.path(QStringLiteral("gone.edt"))));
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

// Edits not yet saved: closing the window or opening another map asks first.
void MapRecordEditorFileTest::unsavedEditsAsk_data() {
    QTest::addColumn<QString>("action");  // "close" or "open"
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");      // 0 save, 1 discard, 2 cancel
    for (const char* action : {"close", "open"}) {
        QTest::addRow("%s without edits", action) << action << false << -1;
        QTest::addRow("%s, save", action) << action << true << 0;
        QTest::addRow("%s, discard", action) << action << true << 1;
        QTest::addRow("%s, cancel", action) << action << true << 2;
    }
}

void MapRecordEditorFileTest::unsavedEditsAsk() {
    QFETCH(QString, action);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    Harness h;
    const QByteArray original = mapOf(building(100, 0) + unit(1, 0));
    const QString file = h.writeMap(QStringLiteral("a.edt"), original);
    const QString other = h.writeMap(QStringLiteral("b.edt"), mapOf(unit(40, 1)));
    h.open(file);
    QVERIFY(h.activate());
    if (edited) h.type(QStringLiteral("SBud(56)"), QStringLiteral("1"));
    if (answer >= 0) h.ui.answers << answer;

    bool closed = false;
    if (action == QLatin1String("close")) {
        closed = h.window->close();
    } else {
        h.open(other);
    }
    QCOMPARE(h.ui.questions.size(), edited ? 1 : 0);
    if (edited) {
        QCOMPARE(h.ui.questions[0].text, QStringLiteral("“a.edt”的修改尚未保存，要保存吗？"));
        QCOMPARE(h.ui.questions[0].buttons,
                 (QStringList{QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")}));
        QCOMPARE(h.ui.questions[0].escapeButton, 2);
    }
    const bool goesOn = answer != 2;
    QByteArray computers = building(100, 0);
    computers[56] = 1;
    QCOMPARE(readFile(file), answer == 0 ? mapOf(computers + unit(1, 0)) : original);
    if (action == QLatin1String("close")) {
        QCOMPARE(closed, goesOn);
        QCOMPARE(h.window->isVisible(), !goesOn);
    } else {
        QCOMPARE(h.ui.fileRequests.size(), goesOn ? 2 : 1);  // cancelled: no dialog at all
        QCOMPARE(h.label(QStringLiteral("SS"))->text(), QDir::toNativeSeparators(goesOn ? other : file));
        if (!goesOn) QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(电脑)基地1"));
    }
}

// The file changed on disk after it was opened: a save asks first, and "重新载入" takes in
// the file as it is now, "覆盖" writes this window's records, "取消" writes nothing.
void MapRecordEditorFileTest::fileChangedOnDiskAsks_data() {
    QTest::addColumn<QString>("change");  // "rewritten" or "removed"
    QTest::addColumn<int>("answer");
    QTest::newRow("rewritten, reload") << "rewritten" << 0;
    QTest::newRow("rewritten, overwrite") << "rewritten" << 1;
    QTest::newRow("rewritten, cancel") << "rewritten" << 2;
    QTest::newRow("removed, write anew") << "removed" << 0;
    QTest::newRow("removed, cancel") << "removed" << 1;
}

void MapRecordEditorFileTest::fileChangedOnDiskAsks() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    Harness h;
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0)));
    h.open(file);
    h.type(QStringLiteral("SBud(72)"), QStringLiteral("50"));
    const QByteArray elsewhere = mapOf(building(100, 1) + building(27, 1) + unit(1, 1));
    if (change == QLatin1String("removed")) {
        QVERIFY(QFile::remove(file));
    } else {
        QVERIFY(writeFile(file, elsewhere));
    }
    h.ui.answers << answer;
    h.save();
    QCOMPARE(h.ui.questions.size(), 1);
    const Question& q = h.ui.questions[0];
    QCOMPARE(q.title, QStringLiteral("文件已被改动"));
    QVERIFY2(q.text.contains(QDir::toNativeSeparators(file)), qPrintable(q.text));
    QByteArray mine = building(100, 0);
    mine[72] = 50;
    if (change == QLatin1String("removed")) {
        QCOMPARE(q.buttons, (QStringList{QStringLiteral("仍要保存"), QStringLiteral("取消")}));
        QCOMPARE(QFile::exists(file), answer == 0);
        if (answer == 0) QCOMPARE(readFile(file).mid(376), mine + unit(1, 0) + endMarker());
        return;
    }
    QCOMPARE(q.buttons, (QStringList{QStringLiteral("重新载入"), QStringLiteral("覆盖"), QStringLiteral("取消")}));
    QCOMPARE(q.escapeButton, 2);
    QCOMPARE(readFile(file), answer == 1 ? mapOf(mine + unit(1, 0)) : elsewhere);
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), answer == 1 ? QStringLiteral("保存完毕！") : kNotice);
    if (answer == 0) {
        // The window shows the file as it is now, and a save after that asks nothing.
        QCOMPARE(h.rows(QStringLiteral("List1")), 2);
        QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(电脑)基地1"));
        QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), QStringLiteral("100"));
        h.save();
        QCOMPARE(h.ui.questions.size(), 1);
        QCOMPARE(readFile(file), elsewhere);
    }
}

QTEST_MAIN(MapRecordEditorFileTest)
#include "MapRecordEditorFileTest.moc"
