// The file flow every file tool goes through: open, refuse, ask before edits are lost, ask
// before a file changed on disk is written over, write safely, and remember what was written.
#include "FakeUiServices.h"
#include "TestFiles.h"

#include "ui/FileSession.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace torvane;
using namespace torvane::test;

namespace {

const QByteArray kFirst = patternBytes(40);
const QStringList kChangedButtons{QStringLiteral("重新载入"), QStringLiteral("覆盖"), QStringLiteral("取消")};

std::vector<std::uint8_t> vectorOf(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }
QByteArray byteArrayOf(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// A file tool that shows the bytes of its file and saves what it shows; accepts files of
// 10 to 100 bytes.
class RecordingTool final : public FileSession::Tool {
public:
    explicit RecordingTool(FakeUiServices& ui)
        : session(ui, &window, *this,
                  {QStringLiteral("选择文件"), QStringLiteral("bin文件(*.bin)"), QStringLiteral("/start"), {10, 100}, nullptr, QString()}) {}

    QWidget window;
    FileSession session;
    QStringList shownPaths;
    QByteArray shown;        // what the window holds, edits included
    bool edits = false;
    bool refuseBytes = false;  // the tool calls its save off before anything is written
    bool failureHookRan = false;

    void edit(const QByteArray& bytes) {
        shown = bytes;
        edits = true;
    }
    void showFile(const QString& path, std::vector<std::uint8_t> bytes) override {
        shownPaths << path;
        shown = byteArrayOf(bytes);
        edits = false;
    }
    bool holdsEdits() const override { return edits; }
    bool saveFile() override {
        const bool saved = session.save(
            [this]() -> std::optional<std::vector<std::uint8_t>> {
                if (refuseBytes) return std::nullopt;
                return vectorOf(shown);
            },
            [this] { failureHookRan = true; });
        if (saved) edits = false;
        return saved;
    }
};

}  // namespace

class FileSessionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeUiServices> ui_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<RecordingTool> tool_;
    QString first_;  // open in the tool at the start of every test

    QString file(const QString& name, const QByteArray& bytes) const { return writeTestFile(dir_->path(), name, bytes); }
    bool choose(const QString& path) {
        ui_->fileAnswers << path;
        return tool_->session.askAndOpen();
    }

private slots:
    void init() {
        ui_ = std::make_unique<FakeUiServices>();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        tool_ = std::make_unique<RecordingTool>(*ui_);
        QVERIFY(!tool_->session.isOpen());
        first_ = file(QStringLiteral("first.bin"), kFirst);
        QVERIFY(choose(first_));
        QCOMPARE(tool_->shownPaths, QStringList{first_});
        QCOMPARE(tool_->shown, kFirst);
    }

    // A second open: the dialog asks in the tool's words; a cancelled dialog or a refused file
    // changes nothing (the first file stays the one a save writes, the refused one is never
    // written), an accepted file is shown and becomes the one a save writes.
    void openAnother_data() {
        QTest::addColumn<QString>("chosen");  // a file name in the folder; empty: cancelled
        QTest::addColumn<QString>("refusal");
        QTest::newRow("dialog cancelled") << "" << "";
        QTest::newRow("missing") << "gone.bin" << "文件不存在！";
        QTest::newRow("a folder") << "folder.bin" << "这是一个文件夹，不是文件！";
        QTest::newRow("too small") << "small.bin" << "文件长度太小！";
        QTest::newRow("too large") << "large.bin" << "文件太大！";
        QTest::newRow("10 bytes: opens") << "ten.bin" << "";
    }
    void openAnother() {
        QFETCH(QString, chosen);
        QFETCH(QString, refusal);
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.bin")));
        const QByteArray small = patternBytes(9), large = patternBytes(101), ten = patternBytes(10);
        file(QStringLiteral("small.bin"), small);
        file(QStringLiteral("large.bin"), large);
        file(QStringLiteral("ten.bin"), ten);
        const QString path = chosen.isEmpty() ? QString() : dir_->filePath(chosen);
        const bool opens = chosen == QLatin1String("ten.bin");

        QCOMPARE(choose(path), opens);
        QCOMPARE(ui_->fileRequests.size(), 2);
        QCOMPARE(ui_->fileRequests[1].title, QStringLiteral("选择文件"));
        QCOMPARE(ui_->fileRequests[1].filter, QStringLiteral("bin文件(*.bin)"));
        QCOMPARE(ui_->fileRequests[1].startFolder, QStringLiteral("/start"));
        QVERIFY(ui_->questions.isEmpty());
        if (refusal.isEmpty()) {
            QVERIFY(ui_->messages.isEmpty());
        } else {
            QCOMPARE(ui_->messages.size(), 1);
            QCOMPARE(ui_->messages[0].text, refusal);
            QCOMPARE(ui_->messages[0].title.value_or(QString()), QStringLiteral("错误"));
            QCOMPARE(ui_->messages[0].icon, MessageIcon::Warning);
        }
        const QString open = opens ? path : first_;
        QCOMPARE(tool_->session.path(), open);
        QCOMPARE(tool_->shownPaths.size(), opens ? 2 : 1);
        QCOMPARE(tool_->shown, opens ? ten : kFirst);

        // A save writes the open file and asks nothing: it is as it was read.
        tool_->edit(QByteArray(opens ? 10 : 40, 'e'));
        QVERIFY(tool_->saveFile());
        QVERIFY(ui_->questions.isEmpty());
        QCOMPARE(readTestFile(open), tool_->shown);
        QCOMPARE(readTestFile(first_), opens ? kFirst : tool_->shown);
        QCOMPARE(readTestFile(dir_->filePath(QStringLiteral("small.bin"))), small);
        QCOMPARE(readTestFile(dir_->filePath(QStringLiteral("large.bin"))), large);
        QVERIFY(QFileInfo(dir_->filePath(QStringLiteral("folder.bin"))).isDir());
        QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("gone.bin"))));
    }

    // Edits not yet saved, when the window closes or opens another file: asked with the
    // file's name; "保存" saves (and goes on only when the save happened), "不保存" goes on,
    // "取消" stays as it is, asking for no file.
    void unsavedEdits_data() {
        QTest::addColumn<QString>("action");  // "close" or "open"
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");      // 0 save, 1 discard, 2 cancel; -1 not asked
        QTest::addColumn<bool>("saveHappens");
        for (const char* action : {"close", "open"}) {
            QTest::addRow("%s without edits", action) << action << false << -1 << false;
            QTest::addRow("%s, save", action) << action << true << 0 << true;
            QTest::addRow("%s, save that does not happen", action) << action << true << 0 << false;
            QTest::addRow("%s, discard", action) << action << true << 1 << false;
            QTest::addRow("%s, cancel", action) << action << true << 2 << false;
        }
    }
    void unsavedEdits() {
        QFETCH(QString, action);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, saveHappens);
        const QString other = file(QStringLiteral("other.bin"), patternBytes(20));
        const QByteArray mine(40, 'm');
        if (edited) tool_->edit(mine);
        tool_->refuseBytes = answer == 0 && !saveHappens;
        if (answer >= 0) ui_->answers << answer;

        bool wentOn = false;
        if (action == QLatin1String("close")) {
            QCloseEvent event;
            tool_->session.answerClose(&event);
            wentOn = event.isAccepted();
        } else {
            wentOn = choose(other);
            QCOMPARE(ui_->fileRequests.size(), wentOn ? 2 : 1);
            QCOMPARE(tool_->session.path(), wentOn ? other : first_);
        }
        QCOMPARE(wentOn, answer != 2 && (answer != 0 || saveHappens));
        QCOMPARE(ui_->questions.size(), edited ? 1 : 0);
        if (edited) {
            const Question& q = ui_->questions[0];
            QCOMPARE(q.text, QStringLiteral("“first.bin”的修改尚未保存，要保存吗？"));
            QCOMPARE(q.title, QStringLiteral("尚未保存"));
            QCOMPARE(q.buttons, (QStringList{QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")}));
            QCOMPARE(q.defaultButton, 0);
            QCOMPARE(q.escapeButton, 2);
        }
        QCOMPARE(readTestFile(first_), saveHappens ? mine : kFirst);
    }

    // The file changed on disk (rewritten, or removed) after it was opened: a save asks.
    // "重新载入" shows the file as it is now and writes nothing, "覆盖" (or "仍要保存" for a
    // file that is gone) writes the window's bytes, "取消" writes nothing. Either way the
    // session then knows the file on disk: the next save asks nothing.
    void changedOnDisk_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("outcome");  // "reloaded", "written" or "kept"
        QTest::newRow("unchanged: nothing asked") << "none" << -1 << "written";
        QTest::newRow("rewritten with the same bytes: nothing asked") << "same" << -1 << "written";
        QTest::newRow("rewritten, reload") << "rewritten" << 0 << "reloaded";
        QTest::newRow("rewritten, overwrite") << "rewritten" << 1 << "written";
        QTest::newRow("rewritten, cancel") << "rewritten" << 2 << "kept";
        QTest::newRow("removed, write anew") << "removed" << 0 << "written";
        QTest::newRow("removed, cancel") << "removed" << 1 << "kept";
    }
    void changedOnDisk() {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(QString, outcome);
        const QByteArray mine(40, 'm'), elsewhere = patternBytes(60);
        tool_->edit(mine);
        if (change == QLatin1String("same")) QVERIFY(!file(QStringLiteral("first.bin"), kFirst).isEmpty());
        if (change == QLatin1String("rewritten")) QVERIFY(!file(QStringLiteral("first.bin"), elsewhere).isEmpty());
        if (change == QLatin1String("removed")) QVERIFY(QFile::remove(first_));
        if (answer >= 0) ui_->answers << answer;

        QCOMPARE(tool_->saveFile(), outcome == QLatin1String("written"));
        QCOMPARE(ui_->questions.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            const Question& q = ui_->questions[0];
            QCOMPARE(q.title, QStringLiteral("文件已被改动"));
            QCOMPARE(q.icon, MessageIcon::Warning);
            QVERIFY2(q.text.contains(QDir::toNativeSeparators(first_)), qPrintable(q.text));
            const QStringList buttons = change == QLatin1String("removed")
                                            ? QStringList{QStringLiteral("仍要保存"), QStringLiteral("取消")}
                                            : kChangedButtons;
            QCOMPARE(q.buttons, buttons);
            QCOMPARE(q.escapeButton, q.buttons.size() - 1);
        }
        const QByteArray onDisk = change == QLatin1String("rewritten") ? elsewhere : kFirst;
        if (outcome == QLatin1String("written")) QCOMPARE(readTestFile(first_), mine);
        if (outcome == QLatin1String("reloaded")) {
            QCOMPARE(readTestFile(first_), elsewhere);
            QCOMPARE(tool_->shown, elsewhere);
            QCOMPARE(tool_->shownPaths, (QStringList{first_, first_}));
            QVERIFY(!tool_->holdsEdits());
        }
        if (outcome == QLatin1String("kept")) {
            QCOMPARE(QFile::exists(first_), change != QLatin1String("removed"));
            if (change != QLatin1String("removed")) QCOMPARE(readTestFile(first_), onDisk);
            QCOMPARE(tool_->shown, mine);
            return;
        }
        QVERIFY(ui_->messages.isEmpty());
        tool_->edit(QByteArray(30, 'n'));
        QVERIFY(tool_->saveFile());
        QCOMPARE(ui_->questions.size(), answer >= 0 ? 1 : 0);
        QCOMPARE(readTestFile(first_), QByteArray(30, 'n'));
    }

    // A save that does not happen leaves the file as it was, with no temporary file behind,
    // runs the tool's step first and then says why; the window keeps its bytes, and they save
    // once the cause is gone. A tool that calls its save off writes nothing and says nothing.
    void failedSave_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("file marked read-only") << "read-only";
        QTest::newRow("file replaced by a folder") << "folder";
        QTest::newRow("called off by the tool") << "called off";
    }
    void failedSave() {
        QFETCH(QString, failure);
        const QByteArray mine(40, 'm');
        tool_->edit(mine);
        if (failure == QLatin1String("read-only")) QVERIFY(QFile::setPermissions(first_, QFileDevice::ReadOwner));
        if (failure == QLatin1String("folder")) {
            QVERIFY(QFile::remove(first_));
            QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("first.bin/inside")));
            ui_->answers << 0 << 0;  // gone: write it anew, now and once the folder is gone
        }
        tool_->refuseBytes = failure == QLatin1String("called off");
        bool hookRanFirst = false;
        ui_->onMessage = [&](const FakeUiServices::Message&) { hookRanFirst = tool_->failureHookRan; };

        QVERIFY(!tool_->saveFile());
        QVERIFY(tool_->holdsEdits());
        QCOMPARE(tool_->shown, mine);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("first.bin")});
        if (failure == QLatin1String("called off")) {
            QVERIFY(ui_->messages.isEmpty());
            QVERIFY(!tool_->failureHookRan);
            QCOMPARE(readTestFile(first_), kFirst);
            tool_->refuseBytes = false;
        } else {
            QCOMPARE(ui_->messages.size(), 1);
            const QString text = ui_->messages[0].text;
            QVERIFY2(text.startsWith(QStringLiteral("保存失败！文件未被修改。\n")), qPrintable(text));
            QVERIFY(text.size() > QStringLiteral("保存失败！文件未被修改。\n").size());  // and why
            QCOMPARE(ui_->messages[0].title.value_or(QString()), QStringLiteral("错误"));
            QCOMPARE(ui_->messages[0].icon, MessageIcon::Warning);
            QVERIFY(hookRanFirst);
            if (failure == QLatin1String("read-only")) {
                QCOMPARE(readTestFile(first_), kFirst);
                QVERIFY(QFile::setPermissions(first_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            } else {
                QVERIFY(QDir(first_).removeRecursively());
            }
        }
        QVERIFY(tool_->saveFile());
        QCOMPARE(readTestFile(first_), mine);
    }
};

QTEST_MAIN(FileSessionTest)
#include "FileSessionTest.moc"
