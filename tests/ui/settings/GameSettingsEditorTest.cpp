/*
 * Drives the game settings editor through its boxes, switches and buttons, and compares the
 * settings file byte by byte after each save. A test writes a file from settingsFile, opens it by
 * queueing a dialog answer and clicking Command1, edits widgets by object name and saves with
 * Command2. The expected bytes are the original ones with just the edited offsets replaced, so a
 * stray write anywhere in the file fails the test. Messages pile up in the fixture from the moment
 * the window is built, which is why later checks look at the last message or count the switch
 * warnings.
 */
#include "FileToolFixture.h"

#include "settings/ui/GameSettingsEditor.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QSet>

#include <algorithm>
#include <map>
#include <memory>

using namespace torvane;
using namespace torvane::test;

namespace {

const QString kNotice = QStringLiteral("本程序会直接保存，请注意备份！");
const QString kSwitchWarning = QStringLiteral("开启此设置容易造成游戏卡顿或者白屏，建议关闭");

// A settings file in which no two bytes hold the same value, so a field read from or written
// to its neighbour's byte shows. The fields: shadow 4, mouse 6, hotkey 10, 1366 x 900,
// minimap on, screen shake off, hardware cursor 2 and VBlank 7 (shown partly ticked), 0xAB in
// the opaque byte 28, volumes 200 / 150 / 100, FX 14, sound 15 and music 16 (partly ticked).
// Every other byte counts up from 17, skipping the values the fields hold.
QByteArray settingsFile(int size = 60) {
    // The two sizes are stored low byte first: 0x56 at 16 and 0x05 at 17 give 5 * 256 + 86 = 1366,
    // and 0x84 with 0x03 gives 3 * 256 + 132 = 900.
    const std::map<int, int> fields{{4, 4},    {8, 6},    {12, 10},  {16, 0x56}, {17, 0x05}, {20, 0x84},
                                    {21, 0x03}, {24, 1},   {25, 0},   {26, 2},    {27, 7},    {28, 0xAB},
                                    {32, 200}, {36, 150}, {40, 100}, {44, 14},   {48, 15},   {52, 16}};
    QSet<int> used;
    for (const auto& [offset, value] : fields) used.insert(value);
    QByteArray cfg(size, '\0');
    int next = 17;
    // Only offsets below size are visited, so a shorter file simply lacks the later fields: with
    // size 50 the entry for byte 52 is never used. At the default 60 bytes, 18 are fields and the
    // other 42 get 17 to 58.
    for (int i = 0; i < size; ++i) {
        if (const auto field = fields.find(i); field != fields.end()) {
            cfg[i] = static_cast<char>(field->second);
            continue;
        }
        while (used.contains(next)) ++next;
        cfg[i] = static_cast<char>(next++);
    }
    return cfg;
}

}  // namespace

class GameSettingsEditorTest : public QObject {
    Q_OBJECT

    FileToolFixture f_;
    // Declared after the fixture and so destroyed before it, since the window is built on the
    // fixture's context.
    std::unique_ptr<GameSettingsEditor> window_;

    QString cfgFile(const QString& name, const QByteArray& bytes) { return f_.file(name, bytes); }
    template <class T>
    T* child(const QString& name) { return control<T>(window_.get(), name); }
    QLineEdit* box(const QString& name) { return child<QLineEdit>(name); }
    QCheckBox* tick(const QString& name) { return child<QCheckBox>(name); }
    void click(const QString& name) { child<QPushButton>(name)->click(); }
    // The answer must be in the queue before the click, because click() runs the connected handler
    // before it returns.
    void open(const QString& path) {
        f_.ui->fileAnswers << path;
        click(QStringLiteral("Command1"));
    }
    // Counts the switch warnings alone, by text and title together; the load notice and any error
    // in the same list are left out. A message without a title never matches.
    int warnings() const {
        return static_cast<int>(std::count_if(f_.ui->messages.begin(), f_.ui->messages.end(), [](const auto& m) {
            return m.text == kSwitchWarning && m.title == QStringLiteral("注意");
        }));
    }

private slots:
    void init() {
        f_.reset();
        QVERIFY(f_.dir->isValid());
        // The constructor already shows the load notice, so the message list holds one entry when
        // a test begins.
        window_ = std::make_unique<GameSettingsEditor>(*f_.context);
        window_->show();
    }
    void cleanup() { window_.reset(); }

    void loadWarnsAndOpensNothing() {
        QCOMPARE(window_->objectName(), QStringLiteral("Money"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("分辨率及游戏设置编辑器"));
        QCOMPARE(f_.ui->messages.size(), 1);
        QCOMPARE(f_.ui->messages[0].text, QStringLiteral("注意~此功能将改变游戏设置数据~请注意备份~"));
        QVERIFY(!f_.ui->messages[0].title.has_value());
        QVERIFY(f_.ui->fileRequests.isEmpty());
        QCOMPARE(f_.ui->programEnds, 0);
        QVERIFY(window_->path().isEmpty());
        // Nothing is open, so there is nothing to save.
        QVERIFY(!child<QPushButton>(QStringLiteral("Command2"))->isEnabled());
        // The click on the disabled button must have no effect: the message count stays at 1 and
        // the folder stays empty.
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(f_.ui->messages.size(), 1);
        QVERIFY(QDir(f_.dir->path()).isEmpty());
    }

    void anotherCopyEndsTheProgram() {
        // The window made by init has already started without the flag, so it is dropped and the
        // fixture reset. The flag then has to be set before the new window is built, because the
        // messages are checked straight after construction.
        window_.reset();
        f_.reset();
        f_.ui->otherCopy = true;
        window_ = std::make_unique<GameSettingsEditor>(*f_.context);
        QCOMPARE(f_.ui->messages.size(), 2);
        QCOMPARE(f_.ui->messages[1].text, QStringLiteral("程序已经运行！"));
        QCOMPARE(f_.ui->messages[1].title.value_or(QString()), QStringLiteral("凸 -_- 凸"));
        QCOMPARE(f_.ui->messages[1].icon, MessageIcon::Information);
        // The end of the program is only counted by the fixture, which lets the test go on and
        // check it.
        QCOMPARE(f_.ui->programEnds, 1);
    }

    void opensAndShowsTheFields() {
        const QString path = cfgFile(QStringLiteral("State of War.cfg"), settingsFile());
        open(path);
        QCOMPARE(f_.ui->fileRequests.size(), 1);
        QCOMPARE(f_.ui->fileRequests[0].title, QStringLiteral("选择要打开的cfg文件！"));
        QCOMPARE(f_.ui->fileRequests[0].filter, QStringLiteral("cfg文件(*.cfg)"));
        QCOMPARE(f_.ui->fileRequests[0].startFolder, QStringLiteral("/program"));
        QCOMPARE(window_->path(), path);
        QCOMPARE(box(QStringLiteral("SS"))->text(), path);
        // The texts pair with these names by position; the two JJJ boxes each join two bytes, the
        // others show one.
        const QStringList names{"Text1", "Text2", "Text3", "JJJ(0)", "JJJ(1)", "Text9", "Text10", "Text11"};
        const QStringList texts{"4", "6", "10", "1366", "900", "200", "150", "100"};
        for (int i = 0; i < names.size(); ++i) QCOMPARE(box(names[i])->text(), texts[i]);
        const QStringList switches{"Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8"};
        // Bytes 24 and 25 hold 1 and 0 and give the two plain states. The others hold 2, 7, 14, 15
        // and 16, which are neither, so they show as partly ticked.
        const QList<Qt::CheckState> states{Qt::Checked,          Qt::Unchecked,        Qt::PartiallyChecked,
                                           Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::PartiallyChecked,
                                           Qt::PartiallyChecked};
        for (int i = 0; i < switches.size(); ++i) QCOMPARE(tick(switches[i])->checkState(), states[i]);
        QVERIFY(child<QPushButton>(QStringLiteral("Command2"))->isEnabled());
        // Check4 and Check5 are partly ticked here, which does not count as switched on and so
        // gives no warning.
        QCOMPARE(warnings(), 0);
    }

    void savesWhatTheBoxesHold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<int>>("stored");
        // Two stored values mean a two-byte field, low byte first: 1024 is 0 + 4 * 256, and 1920
        // is 128 + 7 * 256.
        QTest::newRow("width 1024") << "JJJ(0)" << "1024" << 16 << QList<int>{0, 4};
        QTest::newRow("width 1920") << "JJJ(0)" << "1920" << 16 << QList<int>{128, 7};
        QTest::newRow("height 768") << "JJJ(1)" << "768" << 20 << QList<int>{0, 3};
        QTest::newRow("width 9999") << "JJJ(0)" << "9999" << 16 << QList<int>{0x0F, 0x27};
        QTest::newRow("volume 255") << "Text9" << "255" << 32 << QList<int>{255};
        QTest::newRow("volume 0") << "Text9" << "0" << 32 << QList<int>{0};
        QTest::newRow("shadow") << "Text1" << "5" << 4 << QList<int>{5};
        QTest::newRow("mouse 10") << "Text2" << "10" << 8 << QList<int>{10};
        // An empty box is not an error but is saved as 0, and blanks around a number are ignored.
        QTest::newRow("empty hotkey") << "Text3" << "" << 12 << QList<int>{0};
        QTest::newRow("blanks around") << "Text10" << " 7 " << 36 << QList<int>{7};
    }
    void savesWhatTheBoxesHold() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QList<int>, stored);
        const QByteArray cfg = settingsFile();
        const QString path = cfgFile(QStringLiteral("a.cfg"), cfg);
        open(path);
        box(name)->setText(text);
        click(QStringLiteral("Command2"));
        // Starting from the original bytes makes the comparison cover the whole file, so a new
        // width must leave the height and all other bytes alone.
        QByteArray expected = cfg;
        for (int i = 0; i < stored.size(); ++i) putBytes(expected, offset + i, {stored[i]});
        QCOMPARE(readTestFile(path), expected);
        QCOMPARE(child<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("保存完毕！"));
        // Saving again writes the same file.
        click(QStringLiteral("Command2"));
        QCOMPARE(readTestFile(path), expected);
    }

    // A value that its bytes cannot hold is refused as a whole, naming the field and the
    // range, and nothing is written: 300 is not stored as 44.
    void valueItsBytesCannotHoldIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("largest");
        // The limit follows the width of the field: 255 for one byte, 65535 for two. A sign is
        // refused even when the number itself would fit, as with +800.
        QTest::newRow("music volume 300") << "Text9" << "300" << "音乐大小" << 255;
        QTest::newRow("sound volume 256") << "Text10" << "256" << "音效大小" << 255;
        QTest::newRow("FX volume 999") << "Text11" << "999" << "FX大小" << 255;
        QTest::newRow("negative volume") << "Text9" << "-3" << "音乐大小" << 255;
        QTest::newRow("fraction") << "Text10" << "1.5" << "音效大小" << 255;
        QTest::newRow("letters") << "Text2" << "ab" << "鼠标1-10" << 255;
        QTest::newRow("signed height") << "JJJ(1)" << "+800" << "分辨率（高）" << 65535;
    }
    void valueItsBytesCannotHoldIsRefused() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, heading);
        QFETCH(int, largest);
        const QByteArray cfg = settingsFile();
        const QString path = cfgFile(QStringLiteral("a.cfg"), cfg);
        open(path);
        box(QStringLiteral("Text1"))->setText(QStringLiteral("4"));
        box(name)->setText(text);
        click(QStringLiteral("Command2"));
        QCOMPARE(readTestFile(path), cfg);
        // The last message is taken because the load notice comes before it.
        QCOMPARE(f_.ui->messages.last().text,
                 QStringLiteral("“%1”只能填写 0 到 %2 之间的整数，请改正后再保存。文件未被修改。").arg(heading).arg(largest));
        QCOMPARE(f_.ui->messages.last().title.value_or(QString()), QStringLiteral("注意"));
        // The label still shows the notice, not the saved status, and the box keeps the wrong text
        // so that the user can correct it.
        QCOMPARE(child<QLabel>(QStringLiteral("Label1"))->text(), kNotice);
        QCOMPARE(box(name)->text(), text);
    }

    // Byte 28 and every byte no field names survive whatever the user changes.
    void unnamedBytesSurviveEveryEdit() {
        const QByteArray cfg = settingsFile();
        const QString path = cfgFile(QStringLiteral("a.cfg"), cfg);
        open(path);
        // A 9 fits every box, so the save goes through; in the two-byte fields it also has to
        // clear the high byte.
        for (const char* name : {"Text1", "Text2", "Text3", "JJJ(0)", "JJJ(1)", "Text9", "Text10", "Text11"})
            box(QLatin1String(name))->setText(QStringLiteral("9"));
        for (const char* name : {"Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8"})
            tick(QLatin1String(name))->click();
        click(QStringLiteral("Command2"));
        const QByteArray saved = readTestFile(path);
        QCOMPARE(saved.size(), cfg.size());
        // Both bytes of each size are listed (16 and 17, 20 and 21). Byte 28 is left out on
        // purpose, so the loop checks it as well.
        const QList<int> named{4, 8, 12, 16, 17, 20, 21, 24, 25, 26, 27, 32, 36, 40, 44, 48, 52};
        for (int i = 0; i < cfg.size(); ++i) {
            if (named.contains(i)) continue;
            QVERIFY2(saved[i] == cfg[i], qPrintable(QStringLiteral("byte %1 changed").arg(i)));
        }
        QCOMPARE(byteAt(saved, 28), 0xAB);
        // One click turns 1 into 0, 0 into 1, and the partly ticked 2 and 7 into 1. The length is
        // given because the data starts with a zero byte, where a plain string would end.
        QCOMPARE(saved.mid(24, 4), QByteArray("\x00\x01\x01\x01", 4));
        QCOMPARE(byteAt(saved, 16) + 256 * byteAt(saved, 17), 9);
    }

    void valuesLongerThanTheTypingLimitAreKept() {
        QByteArray cfg = settingsFile();
        putBytes(cfg, 4, {123});
        // Low byte first: 0x30 * 256 + 0x39 = 12288 + 57 = 12345.
        putBytes(cfg, 16, {0x39, 0x30});  // 12345
        const QString path = cfgFile(QStringLiteral("a.cfg"), cfg);
        open(path);
        QCOMPARE(box(QStringLiteral("Text1"))->text(), QStringLiteral("123"));
        QCOMPARE(box(QStringLiteral("JJJ(0)"))->text(), QStringLiteral("12345"));
        // Nothing was edited, so the file must come back unchanged. A box that cut its number on
        // loading would write the shortened one here.
        click(QStringLiteral("Command2"));
        QCOMPARE(readTestFile(path), cfg);
    }

    void switchWarningOnlyWhenABoxBecomesTicked() {
        // Each variant sets one of the two warning switches to 1 and leaves the other at its odd
        // value, 7 or 2, so each file has one fully ticked box of the pair.
        QByteArray cursorOn = settingsFile();
        putBytes(cursorOn, 26, {1});
        QByteArray vblankOn = settingsFile();
        putBytes(vblankOn, 27, {1});
        open(cfgFile(QStringLiteral("a.cfg"), cursorOn));
        QCOMPARE(warnings(), 1);
        open(cfgFile(QStringLiteral("b.cfg"), cursorOn));  // the box stays ticked
        QCOMPARE(warnings(), 1);
        open(cfgFile(QStringLiteral("c.cfg"), vblankOn));  // Check4 off, Check5 on
        QCOMPARE(warnings(), 2);
        tick(QStringLiteral("Check5"))->click();  // unticking says nothing
        QCOMPARE(warnings(), 2);
        // Byte 26 of c.cfg is 2, so Check4 is partly ticked at this point and the click ticks it
        // fully, which brings the third warning.
        tick(QStringLiteral("Check4"))->click();
        QCOMPARE(warnings(), 3);
        QCOMPARE(f_.ui->messages.last().text, kSwitchWarning);
    }

    // A switch byte other than 0 and 1 is shown partly ticked and written back as it was,
    // unless the user clicks the box.
    void oddSwitchBytesAreKept_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        QTest::newRow("minimap 2") << "Check2" << 24 << 2;
        QTest::newRow("hardware cursor 2") << "Check4" << 26 << 2;
        QTest::newRow("music 255") << "Check8" << 52 << 255;
    }
    void oddSwitchBytesAreKept() {
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, stored);
        QByteArray cfg = settingsFile();
        putBytes(cfg, offset, {stored});
        const QString path = cfgFile(QStringLiteral("a.cfg"), cfg);
        open(path);
        QCOMPARE(tick(name)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(warnings(), 0);
        // Saved without a click, the byte must come back as 2 or 255 and not be reduced to 1.
        click(QStringLiteral("Command2"));
        QCOMPARE(readTestFile(path), cfg);

        // The first click leads from partly ticked to ticked, the next one to unticked. From then
        // on the byte is a plain 1 or 0, and the odd value is gone.
        tick(name)->click();
        QCOMPARE(tick(name)->checkState(), Qt::Checked);
        click(QStringLiteral("Command2"));
        QCOMPARE(byteAt(readTestFile(path), offset), 1);
        tick(name)->click();
        QCOMPARE(tick(name)->checkState(), Qt::Unchecked);
        click(QStringLiteral("Command2"));
        QCOMPARE(byteAt(readTestFile(path), offset), 0);
    }

    // Files of 50 to 52 bytes end before the music switch at byte 52.
    void shortFilesAreNeverReadOrWrittenPastTheEnd_data() {
        QTest::addColumn<int>("size");
        // 50 is the smallest size that opens, since 49 is refused in the test below. 53 is the
        // first size that includes byte 52.
        QTest::newRow("50 bytes") << 50;
        QTest::newRow("52 bytes") << 52;
        QTest::newRow("53 bytes") << 53;
    }
    void shortFilesAreNeverReadOrWrittenPastTheEnd() {
        QFETCH(int, size);
        const QByteArray cfg = settingsFile(size);
        const QString path = cfgFile(QStringLiteral("a.cfg"), cfg);
        open(path);
        QCheckBox* music = tick(QStringLiteral("Check8"));
        // A switch whose byte is not in the file is disabled and unticked, so the user cannot set
        // something that has no place to be stored.
        QCOMPARE(music->isEnabled(), size > 52);
        QCOMPARE(music->checkState(), size > 52 ? Qt::PartiallyChecked : Qt::Unchecked);
        tick(QStringLiteral("Check7"))->click();  // byte 48 is there in every file
        click(QStringLiteral("Command2"));
        // The expected file keeps its size, so a save that added the absent byte 52 would fail.
        // Byte 48 goes from 15, partly ticked, to 1.
        QByteArray expected = cfg;
        putBytes(expected, 48, {1});
        QCOMPARE(readTestFile(path), expected);
    }

    // A refused open keeps the open file, and "保存" keeps writing that file: never the
    // refused one.
    void refusedOpenKeepsTheOpenFile_data() {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("text");
        QTest::newRow("49 bytes") << "small" << "文件长度太小！";
        QTest::newRow("unreadable") << "folder" << "这是一个文件夹，不是文件！";
    }
    void refusedOpenKeepsTheOpenFile() {
        QFETCH(QString, refused);
        QFETCH(QString, text);
        const QByteArray small = settingsFile(49);
        const QString refusedPath = refused == QLatin1String("small") ? cfgFile(QStringLiteral("small.cfg"), small)
                                                                      : f_.dir->filePath(QStringLiteral("folder.cfg"));
        // A folder with a .cfg name can be picked by path but not read as a file, which gives the
        // second kind of refusal.
        if (refused == QLatin1String("folder")) QVERIFY(QDir().mkpath(refusedPath));

        open(refusedPath);  // nothing open yet: still nothing to save
        QCOMPARE(f_.ui->messages.last().text, text);
        QVERIFY(!child<QPushButton>(QStringLiteral("Command2"))->isEnabled());

        const QString path = cfgFile(QStringLiteral("a.cfg"), settingsFile());
        open(path);
        box(QStringLiteral("Text9"))->setText(QStringLiteral("7"));
        // The changed volume is unsaved when the next open is tried, so the answer to the window's
        // question has to be queued before that click.
        f_.ui->answers << 1;  // the edit is not saved first
        open(refusedPath);
        QCOMPARE(f_.ui->messages.last().text, text);
        QCOMPARE(f_.ui->programEnds, 0);
        // The path, the path box and the edited volume all still belong to a.cfg, although the
        // edit was not saved before the open.
        QCOMPARE(window_->path(), path);
        QCOMPARE(box(QStringLiteral("SS"))->text(), path);
        QCOMPARE(box(QStringLiteral("Text9"))->text(), QStringLiteral("7"));
        click(QStringLiteral("Command2"));
        // The save that follows puts the 7 into a.cfg; the refused small file must still hold its
        // own bytes.
        QCOMPARE(byteAt(readTestFile(path), 32), 7);
        if (refused == QLatin1String("small")) QCOMPARE(readTestFile(refusedPath), small);
    }

    void failedSaveKeepsFileAndWindow() {
        const QString folder = f_.dir->filePath(QStringLiteral("game"));
        const QString path = writeTestFile(folder, QStringLiteral("State of War.cfg"), settingsFile());
        open(path);
        box(QStringLiteral("JJJ(0)"))->setText(QStringLiteral("1024"));
        // The file turns read-only only after it was opened, so the open succeeds and the failure
        // comes from the save.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        click(QStringLiteral("Command2"));
        QVERIFY2(f_.ui->messages.last().text.startsWith(QStringLiteral("保存失败！文件未被修改。\n")),
                 qPrintable(f_.ui->messages.last().text));
        QCOMPARE(f_.ui->messages.last().title.value_or(QString()), QStringLiteral("错误"));
        QCOMPARE(readTestFile(path), settingsFile());
        // The typed width survives the failure, which is what lets the second save below succeed
        // without typing it again.
        QCOMPARE(box(QStringLiteral("JJJ(0)"))->text(), QStringLiteral("1024"));
        QCOMPARE(child<QLabel>(QStringLiteral("Label1"))->text(), kNotice);

        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        click(QStringLiteral("Command2"));
        // 1024 is 4 * 256 + 0, so the low byte 0 comes first.
        QCOMPARE(readTestFile(path).mid(16, 2), QByteArray("\x00\x04", 2));
    }

    // Each switch, clicked on its own, changes its own byte and no other.
    void eachSwitchWritesItsOwnByte_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        // The result of one click depends on the byte in settingsFile: minimap goes from 1 to 0,
        // screen shake from 0 to 1, and the odd values of the other five become 1.
        QTest::addColumn<int>("stored");  // after one click
        QTest::newRow("minimap") << "Check2" << 24 << 0;
        QTest::newRow("screen shake") << "Check3" << 25 << 1;
        QTest::newRow("hardware cursor") << "Check4" << 26 << 1;
        QTest::newRow("VBlank") << "Check5" << 27 << 1;
        QTest::newRow("FX") << "Check6" << 44 << 1;
        QTest::newRow("sound") << "Check7" << 48 << 1;
        QTest::newRow("music") << "Check8" << 52 << 1;
    }
    void eachSwitchWritesItsOwnByte() {
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, stored);
        const QByteArray cfg = settingsFile();
        const QString path = cfgFile(QStringLiteral("a.cfg"), cfg);
        open(path);
        tick(name)->click();
        click(QStringLiteral("Command2"));
        // Every byte differs in the input file, so a switch tied to a neighbour's offset cannot
        // pass by chance.
        QByteArray expected = cfg;
        putBytes(expected, offset, {stored});
        QCOMPARE(readTestFile(path), expected);
    }

    void savedStatusReturnsToTheNotice() {
        open(cfgFile(QStringLiteral("a.cfg"), settingsFile()));
        auto* timer = window_->findChild<QTimer*>(QStringLiteral("Timer1"));
        // Opening a file does not start the timer; only the save below does.
        QVERIFY(timer && !timer->isActive());
        click(QStringLiteral("Command2"));
        QVERIFY(timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 3000);
        // A new interval restarts a running timer, so the notice is due after 1 ms instead of 3
        // seconds. QTRY_COMPARE keeps the event loop running meanwhile, without which the timer
        // could not fire.
        timer->setInterval(1);
        QTRY_COMPARE(child<QLabel>(QStringLiteral("Label1"))->text(), kNotice);
    }
};

// Supplies main() with the application object that widgets and timers need; the .moc include has
// to follow the Q_OBJECT class declared above.
QTEST_MAIN(GameSettingsEditorTest)
#include "GameSettingsEditorTest.moc"
