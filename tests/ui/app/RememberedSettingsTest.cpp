// The settings the program remembers, across a restart of its windows and settings file:
// the lock boxes' values, the edition, the hotkeys, the windows' places; values out of range
// and a file that is no settings file.
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "WindowControls.h"
#include "app/HotkeyTargets.h"
#include "app/ToolWindows.h"
#include "ui/AppContext.h"
#include "ui/HotkeyService.h"
#include "ui/Tick.h"
#include "ui/TickScheduler.h"
#include "ui/Preferences.h"
#include "ui/WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace torvane::test {

// Plays successive runs of the program within one process: start() builds settings, hotkeys,
// registry and context on path_ and shows the main window, and stop() takes them down again. What
// one run leaves for the next goes through the file at path_, while platform_, ui_ and ticks_ live
// on across runs. The tests either change values, stop and start again, or write a file first and
// look at what start() makes of it. A file has to be written before start(), and read back only
// after stop().
class RememberedSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> folder_;
    QString path_;
    FakePlatform platform_;
    FakeUiServices ui_;
    // One run of the program: its settings, hotkeys, windows.
    TickScheduler ticks_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<HotkeyService> hotkeys_;
    std::unique_ptr<WindowRegistry> windows_;
    std::unique_ptr<AppContext> context_;

    // The order matters: the hotkeys and the registry take a plain pointer to the preferences, so
    // these come first, and the context must be complete before the tool windows are registered
    // with it and the first one is shown. The null key source means that no keyboard is watched;
    // the tests call bind() themselves.
    QWidget* start() {
        preferences_ = std::make_unique<Preferences>(path_);
        hotkeys_ = std::make_unique<HotkeyService>(preferences_.get(), ui_, ticks_, nullptr);
        declareHotkeyTargets(*hotkeys_);
        windows_ = std::make_unique<WindowRegistry>();
        windows_->rememberPlacesIn(preferences_.get());
        context_ = std::make_unique<AppContext>(AppContext{platform_, ui_, *windows_, QString()});
        context_->preferences = preferences_.get();
        context_->hotkeys = hotkeys_.get();
        registerToolWindows(*context_);
        return windows_->show(QStringLiteral("tyxgq"));
    }
    // Takes things down in the reverse order of start(): first the windows, including those whose
    // deletion is only scheduled, then the objects they use, and the preferences last because the
    // others point to them.
    void stop() {
        QVERIFY(windows_->closeAllExcept(nullptr));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        context_.reset();
        windows_.reset();
        hotkeys_.reset();
        preferences_.reset();  // written as it goes away
    }
    void writeFile(const QByteArray& bytes) {
        const QFileInfo file(path_);
        QVERIFY(!writeTestFile(file.absolutePath(), file.fileName(), bytes).isEmpty());
    }

private slots:
    void init() {
        folder_ = std::make_unique<TempFolder>();
        path_ = QString::fromStdString((*folder_ / "torvane" / "torvane.ini").string());
        ui_.messages.clear();
    }
    // A test that ended without stop(), or failed halfway, still has its run open. It is stopped
    // before the folder goes, as the preferences write their file there on destruction.
    void cleanup() {
        if (windows_) stop();
        folder_.reset();
    }

    void valuesHotkeysEditionAndPlacesSurviveARestart() {
        QWidget* main = start();
        control<QLineEdit>(main, QStringLiteral("Text1"))->setText(QStringLiteral("12345"));
        control<QLineEdit>(main, QStringLiteral("Text23"))->setText(QStringLiteral("30"));
        control<QRadioButton>(main, QStringLiteral("Option2"))->click();
        QVERIFY(!hotkeys_->bind(QStringLiteral("Check1"), QKeySequence(Qt::CTRL | Qt::Key_F1)));
        // A control outside the main window is named by window, dot and control. The binding is
        // made while 进阶2 is not open yet, so it cannot depend on the window being there.
        QVERIFY(!hotkeys_->bind(QStringLiteral("进阶2.Command26"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)));
        main->move(31, 47);
        QWidget* advanced = windows_->show(QStringLiteral("进阶2"));
        advanced->move(211, 123);
        QVERIFY(!control<QCheckBox>(main, QStringLiteral("Check1"))->isChecked());
        // click() does nothing on a disabled box, so the box is enabled by hand; otherwise the
        // unticked box after the restart would prove nothing.
        control<QCheckBox>(main, QStringLiteral("Check1"))->setEnabled(true);
        control<QCheckBox>(main, QStringLiteral("Check1"))->click();  // a tick is not remembered
        stop();

        QFile file(path_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Fixes the written form: both bindings directly below their section header, and the
        // Chinese window name as plain UTF-8 without escapes.
        QVERIFY2(text.contains("[hotkeys]\nCheck1=Ctrl+F1\n进阶2.Command26=Ctrl+Shift+F9\n"), text.constData());

        // The second run has new objects throughout, so the values checked from here on can only
        // have come from the file.
        main = start();
        QCOMPARE(control<QLineEdit>(main, QStringLiteral("Text1"))->text(), QStringLiteral("12345"));
        QCOMPARE(control<QLineEdit>(main, QStringLiteral("Text23"))->text(), QStringLiteral("30"));
        QVERIFY(control<QRadioButton>(main, QStringLiteral("Option2"))->isChecked());
        QVERIFY(!control<QCheckBox>(main, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(control<QCheckBox>(main, QStringLiteral("Check1"))->toolTip(), QStringLiteral("热键：Ctrl+F1"));
        QCOMPARE(main->pos(), QPoint(31, 47));
        advanced = windows_->show(QStringLiteral("进阶2"));
        QCOMPARE(advanced->pos(), QPoint(211, 123));
        QCOMPARE(control<QWidget>(advanced, QStringLiteral("Command26"))->toolTip(), QStringLiteral("热键：Ctrl+Shift+F9"));
        // ui_ is not cleared between the runs, so this bound covers the messages of both.
        QVERIFY(ui_.messages.size() <= 2);  // the windows' own notes, no word about the settings
    }

    void valuesOutOfRangeFallBackToTheDefaults() {
        // Each bad value is replaced on its own, without giving up the rest of the file: 123456
        // becomes 88888 and abc becomes 99, while the -1 of Text8 stands. The unknown edition ends
        // at Option1.
        writeFile("[trainer]\nText1=123456\nText3=abc\nText8=-1\nedition=nonsense\n[windows]\ntyxgq=90000,90000\n");
        QWidget* main = start();
        QCOMPARE(control<QLineEdit>(main, QStringLiteral("Text1"))->text(), QStringLiteral("88888"));
        QCOMPARE(control<QLineEdit>(main, QStringLiteral("Text3"))->text(), QStringLiteral("99"));
        QCOMPARE(control<QLineEdit>(main, QStringLiteral("Text8"))->text(), QStringLiteral("-1"));  // a lock value
        QVERIFY(control<QRadioButton>(main, QStringLiteral("Option1"))->isChecked());
        QVERIFY(main->pos().x() < 90000);  // off every screen: placed as usual
    }

    void corruptFileIsSetAsideAndTheWindowsOpenWithDefaults() {
        // The first two lines are well formed, but the bytes ff fe can never occur in UTF-8. Text1
        // then shows 88888 and not the 1 from the file, so nothing is salvaged from a file that is
        // set aside.
        writeFile("[trainer]\nText1=1\n\xff\xfe\x00garbage");
        QWidget* main = start();
        QVERIFY(preferences_->problem().contains(QStringLiteral("torvane.ini.broken-")));
        // The end of the name varies, hence the wildcard; exactly one copy may be made.
        QCOMPARE(QDir(QFileInfo(path_).absolutePath()).entryList({QStringLiteral("torvane.ini.broken-*")}).size(), 1);
        QCOMPARE(control<QLineEdit>(main, QStringLiteral("Text1"))->text(), QStringLiteral("88888"));
        QVERIFY(main->isVisible());
    }
};

}  // namespace torvane::test

QTEST_MAIN(torvane::test::RememberedSettingsTest)
#include "RememberedSettingsTest.moc"
