// The hotkeys on a real X server: another client holds the keyboard (XGrabKeyboard), keys are
// pressed with xdotool, and the bound combination reaches the main window all the same. And
// the program itself starts over a settings file that is no settings file.
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "TempFolder.h"
#include "WindowControls.h"
#include "app/HotkeyTargets.h"
#include "app/TrainerWindow.h"
#include "common/KeySource.h"
#include "ui/AppContext.h"
#include "ui/HotkeyService.h"
#include "ui/WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <X11/Xlib.h>

namespace torvane::test {
namespace {

constexpr int kDeadlineMs = 5000;

// Another client that takes the whole keyboard, as a game in full screen does.
class KeyboardGrab {
public:
    KeyboardGrab() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 200, 0, 0, 0);
        XSelectInput(display_, window_, KeyPressMask | StructureNotifyMask);
        XMapRaised(display_, window_);
        XEvent event;
        do XNextEvent(display_, &event);
        while (event.type != MapNotify);
        grabbed_ = XGrabKeyboard(display_, window_, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
        XSync(display_, False);
    }
    ~KeyboardGrab() {
        if (!display_) return;
        XUngrabKeyboard(display_, CurrentTime);
        XCloseDisplay(display_);
    }
    KeyboardGrab(const KeyboardGrab&) = delete;
    KeyboardGrab& operator=(const KeyboardGrab&) = delete;

    bool grabbed() const { return grabbed_; }
    // The key presses the grab took.
    int keyPresses() {
        int presses = 0;
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == KeyPress) ++presses;
        }
        return presses;
    }

private:
    Display* display_ = nullptr;
    Window window_ = 0;
    bool grabbed_ = false;
};

}  // namespace

class GlobalHotkeyX11Test : public QObject {
    Q_OBJECT

    QString xdotool_;

    void press(const QString& keys) {
        QCOMPARE(QProcess::execute(xdotool_, {QStringLiteral("key"), keys}), 0);
    }

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "these tests need an X server (run them under xvfb-run)");
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        QVERIFY2(!xdotool_.isEmpty(), "xdotool is missing (scripts/install-deps.sh installs it)");
    }

    void boundCombinationTogglesItsLockOnceThroughAnotherClientsGrab() {
        FakePlatform platform;
        platform.windowPresent = true;
        FakeUiServices ui;
        WindowRegistry windows;
        AppContext context{platform, ui, windows, QString()};
        HotkeyService hotkeys(nullptr, ui, context.ticks, makeSystemKeySource());
        QVERIFY2(hotkeys.watchesKeyboard(), "no XInput 2.2 on this X server");
        declareHotkeyTargets(hotkeys);
        context.hotkeys = &hotkeys;
        TrainerWindow window(context);
        window.show();
        QCheckBox* money = control<QCheckBox>(&window, QStringLiteral("Check1"));
        QCheckBox* research = control<QCheckBox>(&window, QStringLiteral("Check2"));
        QTRY_VERIFY_WITH_TIMEOUT(money->isEnabled(), kDeadlineMs);  // the watch found the game
        QVERIFY(!hotkeys.bind(QStringLiteral("Check1"), QKeySequence(Qt::CTRL | Qt::Key_F1)));
        QVERIFY(!hotkeys.bind(QStringLiteral("Check2"), QKeySequence(Qt::CTRL | Qt::Key_F2)));

        KeyboardGrab grab;
        QVERIFY(grab.grabbed());
        press(QStringLiteral("ctrl+F1"));
        QTRY_VERIFY_WITH_TIMEOUT(money->isChecked(), kDeadlineMs);
        QCOMPARE(ui.beeps, 1);
        // F1 alone, then Ctrl+F2: once the second lock is ticked, F1 has long been seen.
        press(QStringLiteral("F1"));
        press(QStringLiteral("ctrl+F2"));
        QTRY_VERIFY_WITH_TIMEOUT(research->isChecked(), kDeadlineMs);
        QVERIFY(money->isChecked());  // toggled once, and not again by F1 alone
        QCOMPARE(ui.beeps, 2);
        QCOMPARE(grab.keyPresses(), 5);  // the other client had every key all the same
    }

    void programStartsOverACorruptSettingsFile() {
        TempFolder home;
        const QString folder = QString::fromStdString((home / "torvane").string());
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/torvane.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[hotkeys\n\xff\x00 not settings", 24);
        file.close();

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home.path().string()));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home.path().string()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TORVANE_PROGRAM_PATH), {});
        QVERIFY(program.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList({QStringLiteral("torvane.ini.broken-*")}).size(), 1, kDeadlineMs);
        QVERIFY(!program.waitForFinished(1000));  // still running: it tells the user and goes on
        program.kill();
        program.waitForFinished();
    }
};

}  // namespace torvane::test

QTEST_MAIN(torvane::test::GlobalHotkeyX11Test)
#include "GlobalHotkeyX11Test.moc"
