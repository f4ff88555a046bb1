// The program's windows together, as a user meets them: a cancelled dialog or a refused file
// ends at most that tool's own window, never the program with the trainer's locks and an
// open map editor's edits; "退 出" asks before it drops unsaved edits; and a map that the side
// swap changed while the map editor had it open is not written back blindly.
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "WindowControls.h"
#include "MapBuilder.h"
#include "TestFiles.h"

#include "app/ToolWindows.h"
#include "ui/AppContext.h"
#include "ui/Tick.h"
#include "ui/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace torvane;
using namespace torvane::test;

namespace {

QByteArray bytesOf(const MapBuilder& map) {
    const std::vector<std::uint8_t> b = map.bytes();
    return {reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())};
}

// A mission map with both sides: a player base, a computer tank factory, a unit of each.
QByteArray missionMap() { return bytesOf(MapBuilder().building(100, 0).building(101, 1).unit(9, 0).unit(40, 1).endMarker()); }
// The same map after the side swap.
QByteArray swappedMap() { return bytesOf(MapBuilder().building(100, 1).building(101, 0).unit(9, 1).unit(40, 0).endMarker()); }

const QStringList kToolNames{"BudUni", "Money2", "Money", "Change", "tyxgq"};

}  // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT

    FakePlatform platform_;
    std::unique_ptr<FakeUiServices> ui_;
    std::unique_ptr<WindowRegistry> windows_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<QTemporaryDir> dir_;
    QWidget* main_ = nullptr;

    QString file(const QString& name, const QByteArray& bytes) const { return writeTestFile(dir_->path(), name, bytes); }
    template <class T>
    static T* child(QWidget* window, const QString& name) {
        return test::control<T>(window, name);
    }
    static void click(QWidget* window, const QString& button) { child<QPushButton>(window, button)->click(); }
    static QString line(QWidget* editor, int row) {
        return child<QListView>(editor, QStringLiteral("List1"))->model()->index(row, 0).data().toString();
    }
    // Opens the map in the map editor from the main window and makes an edit there: the
    // player's base goes to the computer.
    QWidget* editorWithAnEdit(const QString& path) {
        click(main_, QStringLiteral("Command5"));
        QWidget* editor = windows_->find(QStringLiteral("BudUni"));
        if (!editor) return nullptr;
        ui_->fileAnswers << path;
        click(editor, QStringLiteral("Command1"));
        QTest::mouseClick(child<QLabel>(editor, QStringLiteral("SBud(56)")), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(editor, QStringLiteral("Text1")), QStringLiteral("1"));
        return editor;
    }
    static void typeInto(QWidget* editor, const QString& cell, const QString& keys) {
        QTest::mouseClick(child<QLabel>(editor, cell), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(editor, QStringLiteral("Text1")), keys);
    }
    static void goneOnceDeletionsRan() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init() {
        platform_ = {};
        ui_ = std::make_unique<FakeUiServices>();
        windows_ = std::make_unique<WindowRegistry>();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        context_ = std::make_unique<AppContext>(AppContext{platform_, *ui_, *windows_, dir_->path()});
        registerToolWindows(*context_);
        main_ = windows_->show(QStringLiteral("tyxgq"));
        QVERIFY(main_);
    }
    void cleanup() {
        for (const QString& name : kToolNames) delete windows_->find(name);
        goneOnceDeletionsRan();
        context_.reset();
        windows_.reset();
        ui_.reset();
    }

    void cancelOrRefusalEndsAtMostThatTool_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("refusedFile");  // false: the dialog is cancelled
        QTest::addColumn<bool>("toolStays");
        QTest::newRow("地图关卡设置, dialog cancelled") << "Money2" << false << false;
        QTest::newRow("地图关卡设置, the game's 380-byte M00") << "Money2" << true << false;
        QTest::newRow("游戏设置, dialog cancelled") << "Money" << false << true;
        QTest::newRow("敌我置换, dialog cancelled") << "Change" << false << true;
        QTest::newRow("敌我置换, the game's 380-byte M00") << "Change" << true << true;
    }
    void cancelOrRefusalEndsAtMostThatTool() {
        QFETCH(QString, tool);
        QFETCH(bool, refusedFile);
        QFETCH(bool, toolStays);
        const QString map = file(QStringLiteral("M10.edt"), missionMap());
        const QString m00 = file(QStringLiteral("M00.edt"), bytesOf(MapBuilder().endMarker()));
        QWidget* editor = editorWithAnEdit(map);
        QVERIFY(editor);
        QCOMPARE(line(editor, 0), QStringLiteral("(电脑)基地1"));
        ui_->messages.clear();

        const QString answer = refusedFile ? m00 : QString();
        if (tool == QLatin1String("Money2")) {
            ui_->fileAnswers << answer;
            click(main_, QStringLiteral("Command7"));  // the map settings editor opens a map as it loads
        } else {
            click(main_, tool == QLatin1String("Money") ? QStringLiteral("Command8") : QStringLiteral("Command6"));
            QWidget* window = windows_->find(tool);
            QVERIFY(window);
            ui_->fileAnswers << answer;
            click(window, QStringLiteral("Command1"));
        }
        goneOnceDeletionsRan();

        QCOMPARE(ui_->programEnds, 0);
        QCOMPARE(ui_->fileRequests.size(), 2);  // the editor's and the tool's
        if (refusedFile) {
            QCOMPARE(ui_->messages.last().text, QStringLiteral("文件长度太小！"));
            QCOMPARE(ui_->messages.last().title.value_or(QString()), QStringLiteral("错误"));
        } else {
            for (const auto& m : ui_->messages) QVERIFY2(m.title != QStringLiteral("错误"), qPrintable(m.text));
        }
        QWidget* window = windows_->find(tool);
        QCOMPARE(window != nullptr && window->isVisible(), toolStays);
        // Nothing else closed: the main window watches on, the editor keeps its edit.
        QVERIFY(main_->isVisible());
        QVERIFY(child<Tick>(main_, QStringLiteral("Timer1"))->isActive());
        QVERIFY(editor->isVisible());
        QCOMPARE(line(editor, 0), QStringLiteral("(电脑)基地1"));
        QCOMPARE(readTestFile(map), missionMap());
        ui_->answers << 2;
        QVERIFY(!editor->close());  // the edit is still unsaved: closing asks, and is cancelled
        QCOMPARE(ui_->questions.size(), 1);
    }

    // The map editor has M10 open, the side swap converts it, then the editor saves an edit:
    // it asks, and "重新载入" keeps the swapped owners.
    void swapThenSaveAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("reload") << 0;
        QTest::newRow("overwrite") << 1;
        QTest::newRow("cancel") << 2;
    }
    void swapThenSaveAsks() {
        QFETCH(int, answer);
        const QString map = file(QStringLiteral("M10.edt"), missionMap());
        click(main_, QStringLiteral("Command5"));
        QWidget* editor = windows_->find(QStringLiteral("BudUni"));
        QVERIFY(editor);
        ui_->fileAnswers << map;
        click(editor, QStringLiteral("Command1"));

        click(main_, QStringLiteral("Command6"));
        QWidget* swap = windows_->find(QStringLiteral("Change"));
        QVERIFY(swap);
        ui_->fileAnswers << map;
        click(swap, QStringLiteral("Command1"));
        QCOMPARE(readTestFile(map), swappedMap());

        typeInto(editor, QStringLiteral("SBud(72)"), QStringLiteral("50"));
        ui_->answers << answer;
        click(editor, QStringLiteral("Command2"));
        QCOMPARE(ui_->questions.size(), 1);
        QCOMPARE(ui_->questions[0].title, QStringLiteral("文件已被改动"));
        if (answer == 1) {
            QByteArray expected = missionMap();
            expected[376 + 72] = 50;  // this window's records, with its edit, written over the swap
            QCOMPARE(readTestFile(map), expected);
        } else {
            QCOMPARE(readTestFile(map), swappedMap());
        }
        QCOMPARE(line(editor, 0), answer == 0 ? QStringLiteral("(电脑)基地1") : QStringLiteral("(玩家)基地1"));
        QCOMPARE(line(editor, 1), answer == 0 ? QStringLiteral("(玩家)轻型坦克厂2") : QStringLiteral("(电脑)轻型坦克厂2"));
    }

    // "退 出" with unsaved edits in the map editor: save, discard, or stay.
    void exitAsksAboutUnsavedEdits_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("save") << 0;
        QTest::newRow("discard") << 1;
        QTest::newRow("cancel") << 2;
    }
    void exitAsksAboutUnsavedEdits() {
        QFETCH(int, answer);
        const QString map = file(QStringLiteral("M10.edt"), missionMap());
        QWidget* editor = editorWithAnEdit(map);
        QVERIFY(editor);
        ui_->answers << answer;
        click(main_, QStringLiteral("Command4"));
        QCOMPARE(ui_->questions.size(), 1);
        QCOMPARE(ui_->questions[0].text, QStringLiteral("“M10.edt”的修改尚未保存，要保存吗？"));
        QCOMPARE(ui_->programEnds, answer == 2 ? 0 : 1);
        QCOMPARE(editor->isVisible(), answer == 2);
        QByteArray saved = missionMap();
        saved[376 + 56] = 1;
        // Rebuilt, the computer's two buildings are written in code order: 100 before 101.
        QCOMPARE(readTestFile(map), answer == 0 ? saved : missionMap());
    }
};

QTEST_MAIN(ToolWindowsTest)
#include "ToolWindowsTest.moc"
