/*
 * Drives the side swap window through its one button and checks the map file it leaves on disk.
 * Each test queues an answer for the file dialog in the fixture, clicks, then reads the recorded
 * messages and the bytes of the file. The expected maps come from the same helpers as the input,
 * so comparing whole files catches an owner that was not swapped as well as any other byte that
 * changed. Qt Test runs init and cleanup around each test and data row, so every row starts with a
 * new window.
 */
#include "FileToolFixture.h"

#include "maps/ui/SideSwapWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace torvane;
using namespace torvane::test;

namespace {

// The length is given because the marker holds zero bytes, at which a plain C string would end.
const QByteArray kEndMarker("\xE8\x1D\x00\x00", 4);

// A 76-byte building record in which only byte 56 depends on the owner, so maps made for different
// owners differ in the owner bytes alone.
QByteArray building(int owner) {
    QByteArray record(76, '\0');
    putBytes(record, 0, {123});
    putBytes(record, 4, {101});
    putBytes(record, 56, {owner});
    putBytes(record, 64, {12, 0, 0, 0, 34});
    return record;
}

// A 20-byte unit record; here the owner is byte 8.
QByteArray unit(int owner) {
    QByteArray record(20, '\0');
    putBytes(record, 0, {224});
    putBytes(record, 4, {9});
    putBytes(record, 8, {owner});
    putBytes(record, 12, {80, 1, 0, 0, 80, 1});
    return record;
}

// A header, then records in the given owners with junk bytes between some of them, and the
// end marker. With swapped = true the same map with owners 0 and 1 exchanged.
QByteArray sideMap(bool swapped) {
    // Both owners are mapped in one step: 0 becomes 1 and 1 becomes 0, while 2 and 5 stay. A swap
    // done as two passes, first 0 to 1 and then 1 to 0, would leave one side empty and not match
    // this map.
    auto owner = [swapped](int o) { return swapped && o < 2 ? 1 - o : o; };
    QByteArray map = patternBytes(376);
    for (int o : {0, 1, 2, 5}) map += building(owner(o));
    // These bytes move the first unit from offset 680 to 683, so units cannot be found by counting
    // whole records from the header.
    map += QByteArray("\x01\x02\x03", 3);  // junk between records
    for (int o : {1, 0, 0, 2, 5}) map += unit(owner(o));
    map += building(owner(1));
    map += unit(owner(0));  // closely after the last building, right before the end
    map += kEndMarker;
    return map;
}

// A map of exactly `size` bytes: header, one player unit, zeros, end marker.
QByteArray mapOfSize(int size) {
    QByteArray map = patternBytes(376) + unit(0);
    // Sizes from 400 up come out exact: for 456, the header and unit take 396 bytes, 56 zeros
    // follow and the marker fills the last 4.
    map += QByteArray(size - map.size() - 4, '\0');
    return map + kEndMarker;
}

}  // namespace

class SideSwapWindowTest : public QObject {
    Q_OBJECT

    FileToolFixture f_;
    // Declared after the fixture and so destroyed before it, since the window is built on the
    // fixture's context.
    std::unique_ptr<SideSwapWindow> window_;

    // The answer is queued before the click because click() runs the connected handler before it
    // returns.
    void convert(const QString& path) {
        f_.ui->fileAnswers << path;
        control<QPushButton>(window_.get(), QStringLiteral("Command1"))->click();
    }

private slots:
    void init() {
        f_.reset();
        QVERIFY(f_.dir->isValid());
        window_ = std::make_unique<SideSwapWindow>(*f_.context);
        window_->show();
    }
    // Drops the window before the next init resets the fixture under it.
    void cleanup() { window_.reset(); }

    void windowDoesNothingUntilClicked() {
        QCOMPARE(window_->objectName(), QStringLiteral("Change"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("敌我置换工具V2.0"));
        QVERIFY(!(window_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(control<QPushButton>(window_.get(), QStringLiteral("Command1"))->text(), QStringLiteral("敌我置换/蓝绿对调"));
        QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
                 QStringLiteral("注意~此功能将改变地图数据~请注意备份"));
        QVERIFY(f_.ui->messages.isEmpty());
        QVERIFY(f_.ui->fileRequests.isEmpty());
    }

    void swapsOwnersAndKeepsEverythingElse() {
        const QString path = writeTestFile(f_.dir->path(), QStringLiteral("m.edt"), sideMap(false));
        convert(path);
        QCOMPARE(readTestFile(path), sideMap(true));
        QCOMPARE(f_.ui->messages.size(), 2);
        QCOMPARE(f_.ui->messages[0].text, QStringLiteral("注意~此功能将改变地图数据~请注意备份~"));
        // The warning has no title at all, while the report below has one that is empty; the
        // optional keeps the two cases apart.
        QVERIFY(!f_.ui->messages[0].title.has_value());
        QCOMPARE(f_.ui->fileRequests[0].title, QStringLiteral("请选择要转换的EDT文件！请注意备份！"));
        QCOMPARE(f_.ui->fileRequests[0].filter, QStringLiteral("*.edt"));
        QCOMPARE(f_.ui->messages[1].text, QStringLiteral("完成转换！可选择下一个转换文件！"));
        QVERIFY(f_.ui->messages[1].title.has_value() && f_.ui->messages[1].title->isEmpty());

        // The window waits for the next file; converting again gives the first bytes back.
        convert(path);
        QCOMPARE(readTestFile(path), sideMap(false));
        QCOMPARE(f_.ui->programEnds, 0);
    }

    void sizeLimits_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("refusal");
        // Both limits are inclusive: 457 and 5,000,001 bytes are converted, one byte less or more
        // is refused.
        QTest::newRow("456 bytes") << 456 << "文件长度太小！";
        QTest::newRow("457 bytes") << 457 << "";
        QTest::newRow("5,000,001 bytes") << 5'000'001 << "";
        QTest::newRow("5,000,002 bytes") << 5'000'002 << "文件太大！";
    }
    void sizeLimits() {
        QFETCH(int, size);
        QFETCH(QString, refusal);
        const QByteArray map = mapOfSize(size);
        const QString path = writeTestFile(f_.dir->path(), QStringLiteral("m.edt"), map);
        convert(path);
        const QByteArray after = readTestFile(path);
        QCOMPARE(after.size(), size);
        QCOMPARE(f_.ui->messages.size(), 2);
        if (refusal.isEmpty()) {
            QCOMPARE(f_.ui->messages[1].text, QStringLiteral("完成转换！可选择下一个转换文件！"));
            QVERIFY(f_.ui->messages[1].title.has_value() && f_.ui->messages[1].title->isEmpty());
            // The unit follows the 376-byte header, so its owner is byte 384, which went from 0 to
            // 1.
            QCOMPARE(byteAt(after, 376 + 8), 1);
        } else {
            // The refusal of every file tool, and the window waits for the next file.
            QCOMPARE(f_.ui->messages[1].text, refusal);
            QCOMPARE(f_.ui->messages[1].title.value_or(QString()), QStringLiteral("错误"));
            QCOMPARE(f_.ui->messages[1].icon, MessageIcon::Warning);
            QVERIFY(after == map);
        }
        QCOMPARE(f_.ui->programEnds, 0);
        QVERIFY(window_->isVisible());
    }

    void cancelledDialogWaitsForTheNextClick() {
        // The null path stands for a cancelled dialog. One message means that neither a report nor
        // a refusal follows the warning.
        convert(QString());
        QCOMPARE(f_.ui->programEnds, 0);
        QCOMPARE(f_.ui->messages.size(), 1);
        QVERIFY(window_->isVisible());
        const QString path = writeTestFile(f_.dir->path(), QStringLiteral("m.edt"), sideMap(false));
        convert(path);
        QCOMPARE(readTestFile(path), sideMap(true));
    }

    void failuresLeaveTheFileAndTheWindow_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("textStart");
        QTest::newRow("read-only file") << "read-only" << "保存失败！文件未被修改。\n";
        QTest::newRow("missing file") << "missing" << "文件不存在！";
    }
    void failuresLeaveTheFileAndTheWindow() {
        QFETCH(QString, failure);
        QFETCH(QString, textStart);
        // In the missing case this is only a name: nothing is written there, and the check at the
        // end makes sure the window has not created it.
        const QString path = f_.dir->filePath(QStringLiteral("m.edt"));
        if (failure == QLatin1String("read-only")) {
            writeTestFile(f_.dir->path(), QStringLiteral("m.edt"), sideMap(false));
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        }
        convert(path);
        QCOMPARE(f_.ui->messages.size(), 2);
        // Only the start is compared, so what follows the line break of the save failure is left
        // open.
        QVERIFY2(f_.ui->messages[1].text.startsWith(textStart), qPrintable(f_.ui->messages[1].text));
        QCOMPARE(f_.ui->messages[1].title.value_or(QString()), QStringLiteral("错误"));
        QCOMPARE(f_.ui->programEnds, 0);
        QVERIFY(window_->isVisible());
        if (failure == QLatin1String("read-only")) QCOMPARE(readTestFile(path), sideMap(false));
        else QVERIFY(!QFileInfo::exists(path));
        // No temporary file is left behind.
        const int files = failure == QLatin1String("read-only") ? 1 : 0;
        // Hidden files count too, so a leftover whose name starts with a dot would show.
        QCOMPARE(QDir(f_.dir->path()).entryList(QDir::Files | QDir::Hidden).size(), files);
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(SideSwapWindowTest)
#include "SideSwapWindowTest.moc"
