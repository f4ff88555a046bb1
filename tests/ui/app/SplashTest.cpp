// The start-up splash and the skinning kit: hand-over to the main window (and a main window
// that cannot be opened), the window's placement, the skin chooser and what the kit does with
// files that are no skins.
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "ui/AppContext.h"
#include "app/SplashWindow.h"
#include "app/SkinKit.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace torvane;

namespace {

QString defaultSkin() {
    const QString before = qApp->styleSheet();
    SkinH_Attach();
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(before);
    return sheet;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Window opacity is kept in 8 bits.
bool translucent(const QWidget* w) { return qAbs(w->windowOpacity() - kAeroOpacity) < 0.01; }

const QByteArray kRedSkin = "/* test skin */\nQPushButton { color: #aa0000; }\n";

// A skin dialog the user leaves open past the hand-over: the answer comes once the main
// window is up.
class SlowSkinDialog final : public UiServices {
public:
    QString answer;
    WindowRegistry* windows = nullptr;
    QPointer<QWidget> splash;
    bool mainWindowUpAtAnswer = false;
    bool splashOpenAtAnswer = false;

    QString openFileName(QWidget*, const OpenFileRequest&) override {
        mainWindowUpAtAnswer =
            QTest::qWaitFor([this] { return windows->find(QStringLiteral("tyxgq")) != nullptr; }, 6000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed splash is gone now
        splashOpenAtAnswer = !splash.isNull();
        return answer;
    }
    void message(QWidget*, const QString&, std::optional<QString>, MessageIcon) override {}
    void openUrl(const QUrl&) override {}
    void beep() override {}
    void endProgram() override {}
    bool anotherCopyRunning() const override { return false; }
};

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    test::FakePlatform platform_;
    test::FakeUiServices ui_;
    WindowRegistry windows_;
    AppContext context_{platform_, ui_, windows_, folder_.path()};

    QString path(const QString& name) const { return folder_.filePath(name); }

private slots:
    void cleanup() {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
        for (const QPointer<QWidget>& w : windows) delete w.data();
        SkinH_SetAero(0);
        qApp->setStyleSheet(QString());
        QFile::remove(path(QStringLiteral("XinChunDaJie.she")));
        ui_.fileAnswers.clear();
        ui_.fileRequests.clear();
        ui_.messages.clear();
    }

    // The default skin beside the program (a build folder) or, installed, in the prefix's data
    // folder seen from its bin folder; found nowhere, the built-in skin and a line saying so.
    void handsOverAfterThreeSecondsAndCloses_data() {
        QTest::addColumn<QString>("skinAt");  // from the program's folder; empty: nowhere
        QTest::newRow("no skin file: default skin") << QString();
        QTest::newRow("skin file beside the program") << QStringLiteral(".");
        QTest::newRow("installed: skin file in the data folder") << QStringLiteral("../share/torvane");
    }
    void handsOverAfterThreeSecondsAndCloses() {
        QFETCH(QString, skinAt);
        const QTemporaryDir prefix;
        const QString programFolder = prefix.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(programFolder));
        const bool skinFileThere = !skinAt.isEmpty();
        if (skinFileThere) {
            const QString folder = QDir::cleanPath(programFolder + QLatin1Char('/') + skinAt);
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFile(folder + QStringLiteral("/XinChunDaJie.she"), kRedSkin));
        } else {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                "^没有找到皮肤文件 XinChunDaJie\\.she（找过 .*/bin、.*/share/torvane），窗口使用内置皮肤。$")));
        }

        QPointer<SplashWindow> splash;
        bool splashUpAtHandOver = false;
        WindowRegistry windows;
        windows.registerFactory(QStringLiteral("tyxgq"), [&] {
            splashUpAtHandOver = splash && splash->isVisible();
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("tyxgq"));
            return w;
        });
        AppContext context{platform_, ui_, windows, programFolder};

        QElapsedTimer clock;
        clock.start();
        splash = new SplashWindow(context);
        splash->show();
        QCOMPARE(qApp->styleSheet(), skinFileThere ? QString::fromUtf8(kRedSkin) : defaultSkin());
        // The hand-over timer itself: 3000 ms, once, running from the start.
        const auto* handOver = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(handOver);
        QCOMPARE(handOver->interval(), 3000);
        QVERIFY(handOver->isActive());

        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 6000);
        // Window timers may fire a little early, never a good part of a second.
        QVERIFY2(clock.elapsed() >= 2800, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(windows.find(QStringLiteral("tyxgq")));
        QVERIFY(windows.find(QStringLiteral("tyxgq"))->isVisible());
        QVERIFY2(splashUpAtHandOver, "the main window is shown before the splash closes");
        QVERIFY(ui_.messages.isEmpty());
    }

    // No quiet end without windows: the user is told, once, and the program's event loop ends
    // with a failure, not with the exit code of an ordinary quit.
    void mainWindowThatCannotOpenIsSaidAndEndsTheProgram_data() {
        QTest::addColumn<QString>("factory");  // how the main window is made, if at all
        QTest::addColumn<QString>("reason");   // what the message says about it
        QTest::newRow("not registered") << QString() << QStringLiteral("tyxgq");
        QTest::newRow("made as nothing") << QStringLiteral("null") << QStringLiteral("tyxgq");
        QTest::newRow("making it throws") << QStringLiteral("throws") << QStringLiteral("no memory for the pictures");
    }
    void mainWindowThatCannotOpenIsSaidAndEndsTheProgram() {
        QFETCH(QString, factory);
        QFETCH(QString, reason);
        WindowRegistry windows;
        if (factory == QStringLiteral("null"))
            windows.registerFactory(QStringLiteral("tyxgq"), []() -> QWidget* { return nullptr; });
        if (factory == QStringLiteral("throws"))
            windows.registerFactory(QStringLiteral("tyxgq"), []() -> QWidget* {
                throw std::runtime_error("no memory for the pictures");
            });
        AppContext context{platform_, ui_, windows, folder_.path()};
        auto* splash = new SplashWindow(context);
        splash->show();
        QTimer giveUp;  // a hand-over that ends nothing would leave the loop running
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, this, [] { QCoreApplication::exit(-1); });
        giveUp.start(10000);

        const int exitCode = QCoreApplication::exec();

        QCOMPARE(exitCode, 1);
        QCOMPARE(ui_.messages.size(), 1);
        QCOMPARE(ui_.messages[0].icon, MessageIcon::Error);
        QVERIFY2(ui_.messages[0].text.startsWith(QStringLiteral("无法打开主窗口")), qPrintable(ui_.messages[0].text));
        QVERIFY2(ui_.messages[0].text.contains(reason), qPrintable(ui_.messages[0].text));
        QVERIFY(!splash->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    void staysOnTopWithoutFrameAndHoldsItsLayout() {
        auto* splash = new SplashWindow(context_);
        splash->show();
        const Qt::WindowFlags flags = splash->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);  // no taskbar button
        // A tool window would not keep the program alive; the splash must, or a failed
        // hand-over leaves a program without windows running.
        QVERIFY(splash->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(splash->windowTitle(), QStringLiteral("SkinSharp 皮肤测试"));
        QCOMPARE(splash->size(), QSize(528, 204));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(splash->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash->geometry().center().y() - screen.center().y()) <= 1);

        const auto* text = splash->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QVERIFY(text);
        QCOMPARE(text->text(), QString(31, u' ') + QStringLiteral("载入中") + QString(13, u'.') + QStringLiteral("请稍等") + QString(11, u'.'));
        QCOMPARE(text->geometry(), QRect(0, 184, 529, 18));

        // The skin chooser is there, but out of sight.
        const struct { const char* name; const char* caption; QRect geometry; } chooser[] = {
            {"Command1", "选择皮肤", QRect(16, 320, 89, 33)},
            {"Command2", "透明边框", QRect(168, 312, 89, 33)},
            {"Command3", "取消透明", QRect(360, 312, 89, 33)},
        };
        for (const auto& c : chooser) {
            const auto* b = splash->findChild<QPushButton*>(QString::fromLatin1(c.name));
            QVERIFY2(b, c.name);
            QCOMPARE(b->text(), QString::fromUtf8(c.caption));
            QCOMPARE(b->geometry(), c.geometry);
            QVERIFY2(!splash->rect().intersects(b->geometry()), c.name);
        }
        const auto* list = splash->findChild<QListWidget*>(QStringLiteral("List1"));
        QVERIFY(list);
        QCOMPARE(list->count(), 0);
        QVERIFY(!splash->rect().intersects(list->geometry()));
    }

    void skinChooserAttachesTheChosenFileOnly_data() {
        QTest::addColumn<QString>("answer");  // the dialog's answer: a file name in the folder, or empty
        QTest::addColumn<bool>("skinChanges");
        QTest::newRow("cancelled") << QString() << false;
        QTest::newRow("skin chosen") << QStringLiteral("red.she") << true;
        QTest::newRow("file gone meanwhile") << QStringLiteral("gone.she") << false;
    }
    void skinChooserAttachesTheChosenFileOnly() {
        QFETCH(QString, answer);
        QFETCH(bool, skinChanges);
        QVERIFY(writeFile(path(QStringLiteral("red.she")), kRedSkin));
        auto* splash = new SplashWindow(context_);
        const QString before = qApp->styleSheet();
        ui_.fileAnswers << (answer.isEmpty() ? QString() : path(answer));

        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

        QCOMPARE(ui_.fileRequests.size(), 1);
        QCOMPARE(ui_.fileRequests[0].title, QStringLiteral("选择皮肤..."));
        QCOMPARE(ui_.fileRequests[0].startFolder, folder_.path() + QStringLiteral("/skin"));
        QCOMPARE(ui_.fileRequests[0].filter, QStringLiteral("SkinSharp Skin File (*.she)"));
        QCOMPARE(qApp->styleSheet(), skinChanges ? QString::fromUtf8(kRedSkin) : before);
    }

    // Whatever the file, the call returns quietly; only a readable text skin is attached.
    void attachWithAFileThatIsNoSkinChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // null: do not create the file
        QTest::newRow("missing file") << QStringLiteral("missing.she") << QByteArray();
        QTest::newRow("a folder") << QStringLiteral("folder.she") << QByteArray();
        QTest::newRow("empty file") << QStringLiteral("empty.she") << QByteArray("");
        QTest::newRow("only blanks") << QStringLiteral("blank.she") << QByteArray(" \r\n\t\n");
        QTest::newRow("binary skin of another kit") << QStringLiteral("other.she")
                                                   << QByteArray("SKIN\0\x01\x02QPushButton{}", 19);
        QTest::newRow("not UTF-8") << QStringLiteral("latin1.she") << QByteArray("QLabel { color: red; } /* \xe9\xe8 */");
        QTest::newRow("empty path") << QString() << QByteArray();
    }
    void attachWithAFileThatIsNoSkinChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QString file = name.isEmpty() ? QString() : path(name);
        if (name == QStringLiteral("folder.she")) QVERIFY(QDir(folder_.path()).mkpath(name));
        if (!content.isNull()) QVERIFY(writeFile(file, content));
        QVERIFY(writeFile(path(QStringLiteral("red.she")), kRedSkin));
        SkinH_AttachEx(path(QStringLiteral("red.she")), QString());
        const QString before = qApp->styleSheet();
        QCOMPARE(before, QString::fromUtf8(kRedSkin));

        SkinH_AttachEx(file, QString());

        QCOMPARE(qApp->styleSheet(), before);
    }

    // The dialog belongs to the splash: closing the splash under it would pull the dialog
    // away from the user (and its caller). The splash closes once the answer is in.
    void handOverDuringTheSkinDialogClosesAfterTheAnswer() {
        QVERIFY(writeFile(path(QStringLiteral("red.she")), kRedSkin));
        SlowSkinDialog dialog;
        WindowRegistry windows;
        windows.registerFactory(QStringLiteral("tyxgq"), [] { return new QWidget; });
        AppContext context{platform_, dialog, windows, folder_.path()};
        dialog.windows = &windows;
        dialog.answer = path(QStringLiteral("red.she"));
        QPointer<SplashWindow> splash = new SplashWindow(context);
        dialog.splash = splash;
        splash->show();

        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

        QVERIFY(dialog.mainWindowUpAtAnswer);
        QVERIFY(dialog.splashOpenAtAnswer);
        QCOMPARE(qApp->styleSheet(), QString::fromUtf8(kRedSkin));
        QVERIFY(windows.find(QStringLiteral("tyxgq"))->isVisible());
        QTRY_VERIFY(splash.isNull());
    }

    void translucentFrameReachesPresentAndLaterWindows() {
        auto* splash = new SplashWindow(context_);
        splash->show();
        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QVERIFY(translucent(splash));
        auto* later = new QWidget;
        later->show();
        QVERIFY(translucent(later));

        QTest::mouseClick(splash->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
        QCOMPARE(splash->windowOpacity(), 1.0);
        QCOMPARE(later->windowOpacity(), 1.0);
        auto* afterwards = new QWidget;
        afterwards->show();
        QCOMPARE(afterwards->windowOpacity(), 1.0);
    }
};

QTEST_MAIN(SplashTest)
#include "SplashTest.moc"
