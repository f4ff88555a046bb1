// Each file tool goes through the one file session: an edit makes closing ask, and a file
// changed on disk makes a save ask. How the session answers is its own test's business.
#include "FileToolFixture.h"

#include "maps/ui/MapRecordEditor.h"
#include "maps/ui/MapSettingsEditor.h"
#include "settings/ui/GameSettingsEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace torvane;
using namespace torvane::test;

namespace {

// A map of a header and the end marker (a building and unit editor's map, a settings map).
QByteArray emptyMap() { return QByteArray(700, '\0') + QByteArray::fromHex("e81d0000"); }

}  // namespace

class FileToolWiringTest : public QObject {
    Q_OBJECT

    FileToolFixture f_;

    // The tool with `path` open; the map settings editor opens it while it loads.
    std::unique_ptr<QWidget> toolWith(const QString& tool, const QString& path) {
        std::unique_ptr<QWidget> window;
        if (tool == QLatin1String("Money2")) {
            f_.ui->fileAnswers << path;
            window = std::make_unique<MapSettingsEditor>(*f_.context);
        } else {
            if (tool == QLatin1String("BudUni"))
                window = std::make_unique<MapRecordEditor>(*f_.context);
            else
                window = std::make_unique<GameSettingsEditor>(*f_.context);
            f_.ui->fileAnswers << path;
            control<QPushButton>(window.get(), QStringLiteral("Command1"))->click();
        }
        window->show();
        return window;
    }
    static void edit(QWidget* window, const QString& tool) {
        if (tool == QLatin1String("BudUni")) {
            control<QPushButton>(window, QStringLiteral("CCCg(1)"))->click();
            control<QPushButton>(window, QStringLiteral("Command5"))->click();  // adds a unit
        } else {
            control<QLineEdit>(window, tool == QLatin1String("Money2") ? QStringLiteral("JJJ(0)")
                                                                     : QStringLiteral("Text1"))->setText(QStringLiteral("3"));
        }
    }

private slots:
    void init() {
        f_.reset();
        QVERIFY(f_.dir->isValid());
    }

    void closeWithAnEditAndSaveOverAChangeAsk_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("map record editor") << "BudUni" << "a.edt" << emptyMap();
        QTest::newRow("map settings editor") << "Money2" << "a.edt" << emptyMap();
        QTest::newRow("game settings editor") << "Money" << "a.cfg" << QByteArray(60, '\0');
    }
    void closeWithAnEditAndSaveOverAChangeAsk() {
        QFETCH(QString, tool);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = f_.file(name, bytes);
        std::unique_ptr<QWidget> window = toolWith(tool, path);
        QVERIFY(window->isVisible());
        f_.ui->messages.clear();

        edit(window.get(), tool);
        f_.ui->answers << 2;  // cancel
        QVERIFY(!window->close());
        QCOMPARE(f_.ui->questions.size(), 1);
        QCOMPARE(f_.ui->questions[0].text, QStringLiteral("“%1”的修改尚未保存，要保存吗？").arg(name));
        QVERIFY(window->isVisible());

        QByteArray elsewhere = bytes;
        elsewhere[1] = 'x';
        QVERIFY(!f_.file(name, elsewhere).isEmpty());
        f_.ui->answers << 2;  // cancel
        control<QPushButton>(window.get(), QStringLiteral("Command2"))->click();
        QCOMPARE(f_.ui->questions.size(), 2);
        QCOMPARE(f_.ui->questions[1].title, QStringLiteral("文件已被改动"));
        QCOMPARE(readTestFile(path), elsewhere);
        QVERIFY(f_.ui->messages.isEmpty());
    }
};

QTEST_MAIN(FileToolWiringTest)
#include "FileToolWiringTest.moc"
