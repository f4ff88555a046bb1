// The map settings editor's map: opened while it loads, opened again, saved, and its status line.
#include "MapSettingsEditorFixture.h"

#include <QTest>

#include <memory>

using namespace torvane;
using namespace torvane::test;

// Drives a settings window through opening, opening again and saving a map, and checks the result
// on disk as well as in the window. A test queues the user's answers in f_.ui (file paths, button
// positions), acts through the named controls, then reads the recorded messages, requests and
// questions. Answers have to be queued before the step that asks; for the first map this means
// before the window is constructed, because the constructor already runs the open dialog. Several
// cases share one rule: a refused open or a failed save changes neither the open map nor the typed
// values.
class MapSettingsEditorTest : public QObject, private MapSettingsEditorFixture {
    Q_OBJECT

private slots:
    void init() {
        f_.reset();
        QVERIFY(f_.dir->isValid());
    }

    // The window opens its map while it is made, before anybody shows it.
    void loadWarnsThenOpensBeforeShowing() {
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        f_.ui->fileAnswers << path;
        // Built directly and not through openWindow(), which would call show() and so blur whether
        // the map is open before the window appears.
        MapSettingsEditor window(*f_.context);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.objectName(), QStringLiteral("Money2"));
        QCOMPARE(window.windowTitle(), QStringLiteral("修改器测试版"));
        QCOMPARE(f_.ui->messages.size(), 1);
        QCOMPARE(f_.ui->messages[0].text, QStringLiteral("注意~此功能将改变地图数据~请注意备份~"));
        QVERIFY(!f_.ui->messages[0].title.has_value());
        QCOMPARE(f_.ui->fileRequests.size(), 1);
        QCOMPARE(f_.ui->fileRequests[0].title, QStringLiteral("选择要打开的edt或者net文件！"));
        QCOMPARE(f_.ui->fileRequests[0].filter, QStringLiteral("edt,net文件(*.edt *.net)"));
        QCOMPARE(f_.ui->fileRequests[0].startFolder, QStringLiteral("/program"));
        QCOMPARE(window.path(), path);
        QCOMPARE(box(&window, QStringLiteral("SS"))->text(), path);
        QCOMPARE(child<QLabel>(&window, QStringLiteral("Label1"))->text(), kNotice);
        QVERIFY(child<QPushButton>(&window, QStringLiteral("Command2"))->isEnabled());
        QCOMPARE(f_.ui->programEnds, 0);
    }

    // An open at load that gives no map closes this window only (it is never shown); only
    // another running copy of the program ends the program.
    void loadThatOpensNoMap_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("opens");
        // The window gives up before the file dialog in this row, so no request is recorded and
        // the empty path queued by openWindow() stays unused.
        QTest::newRow("another copy running") << "copy" << "程序已经运行！" << "凸 -_- 凸" << false;
        QTest::newRow("dialog cancelled") << "cancel" << "" << "" << false;
        // 533 bytes is the smallest map accepted, so this row and the next sit on both sides of
        // the limit. plainMap() can make both sizes, as the last byte it sets is at offset 268.
        QTest::newRow("532 bytes") << "532" << "文件长度太小！" << "错误" << false;
        QTest::newRow("533 bytes is enough") << "533" << "" << "" << true;
        QTest::newRow("file missing") << "missing" << "文件不存在！" << "错误" << false;
    }
    void loadThatOpensNoMap() {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, opens);
        // Has to be set before openWindow(), since the constructor looks for another copy before
        // it asks for a file.
        f_.ui->otherCopy = situation == QLatin1String("copy");
        QString path;
        if (situation == QLatin1String("532") || situation == QLatin1String("533"))
            path = mapFile(QStringLiteral("m.edt"), plainMap(situation.toInt()));
        else if (situation == QLatin1String("missing"))
            path = f_.dir->filePath(QStringLiteral("none.edt"));

        auto window = openWindow(path);
        QCOMPARE(f_.ui->programEnds, situation == QLatin1String("copy") ? 1 : 0);
        // openWindow() calls show() in each row, so this checks that a window without a map stays
        // hidden even though its maker asks for it to be shown.
        QCOMPARE(window->isVisible(), opens);
        QCOMPARE(f_.ui->fileRequests.size(), situation == QLatin1String("copy") ? 0 : 1);
        // The backup warning comes first in each row, even when another copy is running, so a
        // refusal is the second message, at index 1.
        QCOMPARE(f_.ui->messages.size(), text.isEmpty() ? 1 : 2);
        if (!text.isEmpty()) {
            QCOMPARE(f_.ui->messages[1].text, text);
            QCOMPARE(f_.ui->messages[1].title.value_or(QString()), title);
            QCOMPARE(f_.ui->messages[1].icon,
                     situation == QLatin1String("copy") ? MessageIcon::Information : MessageIcon::Warning);
        }
        QCOMPARE(window->path().isEmpty(), !opens);
    }

    void openingAnotherMapMovesTheSave() {
        const QString first = mapFile(QStringLiteral("a.edt"), plainMap());
        QByteArray other = plainMap(900);
        putBytes(other, 8, {1, 0, 0});
        const QString second = mapFile(QStringLiteral("b.edt"), other);
        auto window = openWindow(first);
        f_.ui->fileAnswers << second;
        click(window.get(), QStringLiteral("Command1"));
        QCOMPARE(window->path(), second);
        QCOMPARE(box(window.get(), QStringLiteral("JJJ(0)"))->text(), QStringLiteral("1"));
        // The box holds 1 with the cursor behind it, so typing 0 gives 10, the value expected in
        // byte 8 of the second file.
        typeInto(box(window.get(), QStringLiteral("JJJ(0)")), QStringLiteral("0"));
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(readTestFile(first), plainMap());
        QCOMPARE(byteAt(readTestFile(second), 8), 10);
    }

    // A later open that is refused keeps the open map, and "保存" keeps writing that map: never
    // the refused file.
    void refusedOpenKeepsTheOpenMap_data() {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("text");
        QTest::newRow("too small") << "small" << "文件长度太小！";
        QTest::newRow("unreadable") << "folder" << "这是一个文件夹，不是文件！";
    }
    void refusedOpenKeepsTheOpenMap() {
        QFETCH(QString, refused);
        QFETCH(QString, text);
        const QByteArray map = plainMap();
        const QString path = mapFile(QStringLiteral("a.edt"), map);
        const QByteArray small = patternBytes(532);
        const QString refusedPath = refused == QLatin1String("small")
                                        ? mapFile(QStringLiteral("small.edt"), small)
                                        : f_.dir->filePath(QStringLiteral("folder.edt"));
        // A folder with the .edt ending exists but cannot be read as a file, so this row is
        // refused for another reason than its length.
        if (refused == QLatin1String("folder")) QVERIFY(QDir().mkpath(refusedPath));
        auto window = openWindow(path);
        QWidget* w = window.get();
        typeInto(box(w, QStringLiteral("M255(0)")), QStringLiteral("1"));
        // Byte 20 comes from the pattern in plainMap(), so the text after the extra digit is read
        // back here and not written out as a constant.
        const QString edited = box(w, QStringLiteral("M255(0)"))->text();

        f_.ui->answers << 1;  // the edit is not saved first
        f_.ui->fileAnswers << refusedPath;
        click(w, QStringLiteral("Command1"));
        QCOMPARE(f_.ui->messages.last().text, text);
        QCOMPARE(f_.ui->programEnds, 0);
        QCOMPARE(window->path(), path);
        QCOMPARE(box(w, QStringLiteral("SS"))->text(), path);
        // The edit survives the refused open, and the save below proves it on disk: byte 20 takes
        // the edited number.
        QCOMPARE(box(w, QStringLiteral("M255(0)"))->text(), edited);

        click(w, QStringLiteral("Command2"));
        QCOMPARE(byteAt(readTestFile(path), 20), edited.toInt());
        if (refused == QLatin1String("small")) QCOMPARE(readTestFile(refusedPath), small);
        QVERIFY(QFileInfo(refusedPath).isDir() == (refused == QLatin1String("folder")));
    }

    // Another tool (the building editor's rebuild, the side swap) saved the map while this
    // window had it open: a save here writes the header fields and keeps that tool's work.
    void saveKeepsWhatAnotherToolSavedMeanwhile() {
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        auto window = openWindow(path);
        // The newer file is longer, 800 bytes instead of 700, and gets marks at 300 and from 600
        // to 604, outside the fields the editor shows. Its header fields equal those of the first
        // map, so after the save only the money may differ from it.
        QByteArray rebuilt = plainMap(800);
        putBytes(rebuilt, 300, {99});          // an opaque header byte
        putBytes(rebuilt, 600, {123, 0, 0, 0, 104});
        QVERIFY(!writeTestFile(f_.dir->path(), QStringLiteral("a.edt"), rebuilt).isEmpty());

        QLineEdit* money = box(window.get(), QStringLiteral("JJJ(0)"));
        money->selectAll();
        typeInto(money, QStringLiteral("42"));
        f_.ui->answers << 1;  // changed on disk: overwrite
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(f_.ui->questions.size(), 1);
        QByteArray expected = rebuilt;
        putBytes(expected, 8, {42, 0, 0});
        QCOMPARE(readTestFile(path), expected);
    }

    void cancellingALaterOpenKeepsTheWindow() {
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        auto window = openWindow(path);
        // No path is queued for this second request, which stands for a cancelled dialog.
        click(window.get(), QStringLiteral("Command1"));
        QCOMPARE(f_.ui->fileRequests.size(), 2);
        QCOMPARE(f_.ui->programEnds, 0);
        QVERIFY(window->isVisible());
        QCOMPARE(window->path(), path);
        QCOMPARE(f_.ui->messages.size(), 1);  // only the warning at load
    }

    // The map shrank below 533 bytes on disk after it was opened: a save asks, and never
    // writes the map as it was opened unless the user says so.
    void shrunkFileAsksBeforeSaving_data() {
        QTest::addColumn<int>("answer");
        // The numbers are positions in the button list checked below: 0 is 重新载入, 1 is 覆盖 and 2 is
        // 取消.
        QTest::newRow("reload") << 0;
        QTest::newRow("overwrite") << 1;
        QTest::newRow("cancel") << 2;
    }
    void shrunkFileAsksBeforeSaving() {
        QFETCH(int, answer);
        const QString path = mapFile(QStringLiteral("a.edt"), plainMap());
        auto window = openWindow(path);
        QLineEdit* money = box(window.get(), QStringLiteral("JJJ(0)"));
        money->selectAll();
        typeInto(money, QStringLiteral("42"));
        // 500 bytes is under the limit of 533, so the file on disk cannot serve as the base for
        // the edited fields, as the newer file does in saveKeepsWhatAnotherToolSavedMeanwhile().
        const QByteArray shrunk = patternBytes(500);
        QVERIFY(!writeTestFile(f_.dir->path(), QStringLiteral("a.edt"), shrunk).isEmpty());

        f_.ui->answers << answer;
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(f_.ui->questions.size(), 1);
        QCOMPARE(f_.ui->questions[0].buttons,
                 (QStringList{QStringLiteral("重新载入"), QStringLiteral("覆盖"), QStringLiteral("取消")}));
        // Overwriting puts back the whole 700-byte map as it was opened, with the new money in it;
        // reload and cancel leave the 500 bytes alone.
        QByteArray mine = plainMap();
        putBytes(mine, 8, {42, 0, 0});
        QCOMPARE(readTestFile(path), answer == 1 ? mine : shrunk);
        if (answer == 0) QCOMPARE(f_.ui->messages.last().text, QStringLiteral("文件长度太小！"));
        QCOMPARE(money->text(), QStringLiteral("42"));  // a refused reload keeps the window's values
        QCOMPARE(child<QLabel>(window.get(), QStringLiteral("Label1"))->text(),
                 answer == 1 ? QStringLiteral("保存完毕！") : kNotice);
    }

    void failedSaveLeavesFileAndWindowAsTheyWere_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("folder gone") << "folder gone";
    }
    void failedSaveLeavesFileAndWindowAsTheyWere() {
        QFETCH(QString, failure);
        const QString folder = f_.dir->filePath(QStringLiteral("maps"));
        const QByteArray map = plainMap();
        // The map goes into a folder of its own, so that one row can remove that folder and still
        // keep the temporary directory around it.
        const QString path = writeTestFile(folder, QStringLiteral("a.edt"), map);
        auto window = openWindow(path);
        QWidget* w = window.get();
        QLineEdit* money = box(w, QStringLiteral("JJJ(1)"));
        money->selectAll();
        typeInto(money, QStringLiteral("777"));

        if (failure == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        } else {
            QVERIFY(QDir(folder).removeRecursively());
            f_.ui->answers << 0 << 0;  // the file is gone: write it anew, now and once the folder is back
        }
        click(w, QStringLiteral("Command2"));
        QCOMPARE(f_.ui->messages.size(), 2);
        QVERIFY2(f_.ui->messages[1].text.startsWith(QStringLiteral("保存失败！文件未被修改。\n")),
                 qPrintable(f_.ui->messages[1].text));
        QVERIFY(f_.ui->messages[1].text.size() > QStringLiteral("保存失败！文件未被修改。\n").size());
        QCOMPARE(f_.ui->messages[1].title.value_or(QString()), QStringLiteral("错误"));
        QCOMPARE(child<QLabel>(w, QStringLiteral("Label1"))->text(), kNotice);
        QCOMPARE(money->text(), QStringLiteral("777"));
        // A failed save leaves the old bytes in place, and it does not create the missing folder
        // again.
        if (failure == QLatin1String("read-only"))
            QCOMPARE(readTestFile(path), map);
        else
            QVERIFY(!QFileInfo::exists(folder));

        // Once the cause is gone, the kept data saves.
        if (failure == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        else
            QVERIFY(QDir().mkpath(folder));
        // This click saves the values still held by the window; nothing is typed again.
        click(w, QStringLiteral("Command2"));
        const QByteArray saved = readTestFile(path);
        // 777 is stored lowest byte first as 9 and 3: 9 + 256 * 3 = 777.
        QCOMPARE(byteAt(saved, 12) + 256 * byteAt(saved, 13), 777);
    }

    void savedStatusReturnsToTheNotice() {
        auto window = openWindow(mapFile(QStringLiteral("a.edt"), plainMap()));
        auto* status = child<QLabel>(window.get(), QStringLiteral("Label1"));
        auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        click(window.get(), QStringLiteral("Command2"));
        QCOMPARE(status->text(), QStringLiteral("保存完毕！"));
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 3000);
        // Changing the interval of a running QTimer starts it anew with the new time, so the label
        // changes back almost at once. The check for 3000 has to come before this line.
        timer->setInterval(1);  // no need to wait the three seconds
        QTRY_COMPARE(status->text(), kNotice);
        QVERIFY(!timer->isActive());
    }

    void authorButtonCreditsTheTool() {
        auto window = openWindow(mapFile(QStringLiteral("a.edt"), plainMap()));
        click(window.get(), QStringLiteral("Command3"));
        // Reads the last message because the warning at load is already recorded. The wording of
        // the credit is left open; it only has to be non-empty.
        QCOMPARE(f_.ui->messages.last().title.value_or(QString()), QStringLiteral("作者"));
        QVERIFY(!f_.ui->messages.last().text.isEmpty());
    }
};

QTEST_MAIN(MapSettingsEditorTest)
#include "MapSettingsEditorTest.moc"
