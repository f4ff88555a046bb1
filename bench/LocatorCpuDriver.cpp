// The program's windows as the program registers them, on the system platform, for measuring
// and looking at them. Message boxes are written to standard error instead of waiting for a
// click.
//
//   torvane-locator-driver [--show NAME]... [--tick NAME/CHECK]... [--locator | --locator-base] [--key-lock]
//                          [--hotkeys] [--quit-after SECONDS]
//
//   --show NAME         shows the window registered under NAME (dingwei, 进阶窗口 ...)
//   --tick NAME/CHECK   shows that window and ticks its check box CHECK (dingwei/Check1)
//   --locator           shows dingwei with both continuous reads ticked
//   --locator-base      the same with only the base edition's read (Check1) ticked
//   --key-lock          shows 进阶2 (the unit attribute editor) with its air-support key lock (Check1) ticked, when the
//                       program has that window
//   --hotkeys           the program's hotkeys, bound as its settings file says (torvane.ini in
//                       $XDG_CONFIG_HOME/torvane), watching the keyboard as the program does
//   --quit-after S      ends after S seconds and reports what the windows did
#include "app/HotkeyTargets.h"
#include "app/ToolWindows.h"
#include "common/KeySource.h"
#include "ui/AppContext.h"
#include "ui/Tick.h"
#include "ui/HotkeyService.h"
#include "ui/Preferences.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "gamelink/Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

class QuietUiServices final : public torvane::UiServices {
public:
    void message(QWidget*, const QString& text, std::optional<QString> title, torvane::MessageIcon) override {
        std::fprintf(stderr, "message [%s]: %s\n", qUtf8Printable(title.value_or(QStringLiteral("Torvane"))),
                     qUtf8Printable(text));
    }
    QString openFileName(QWidget*, const torvane::OpenFileRequest&) override { return {}; }
    void openUrl(const QUrl& url) override { std::fprintf(stderr, "open %s\n", qUtf8Printable(url.toString())); }
    void beep() override {}
    void endProgram() override { QApplication::exit(0); }
    bool anotherCopyRunning() const override { return false; }
};

void tick(QWidget* window, const char* name) {
    if (auto* box = window->findChild<QCheckBox*>(QLatin1String(name)); box && !box->isChecked()) box->click();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QStringList shown, ticked;
    bool locator = false, baseOnly = false, keyLock = false, hotkeyed = false;
    int quitAfter = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--show") == 0 && hasValue) shown << QString::fromUtf8(argv[++i]);
        else if (std::strcmp(argv[i], "--tick") == 0 && hasValue) ticked << QString::fromUtf8(argv[++i]);
        else if (std::strcmp(argv[i], "--locator") == 0) locator = true;
        else if (std::strcmp(argv[i], "--locator-base") == 0) locator = baseOnly = true;
        else if (std::strcmp(argv[i], "--key-lock") == 0) keyLock = true;
        else if (std::strcmp(argv[i], "--quit-after") == 0 && hasValue) quitAfter = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--hotkeys") == 0) hotkeyed = true;
    }

    auto platform = torvane::makeSystemPlatform();
    QuietUiServices ui;
    torvane::WindowRegistry windows;
    torvane::AppContext context{*platform, ui, windows, QApplication::applicationDirPath()};
    context.ticks.useWorkerThread();  // as the program does
    std::unique_ptr<torvane::Preferences> preferences;
    std::unique_ptr<torvane::HotkeyService> hotkeys;
    if (hotkeyed) {
        preferences = std::make_unique<torvane::Preferences>(torvane::Preferences::defaultPath());
        hotkeys = std::make_unique<torvane::HotkeyService>(preferences.get(), ui, context.ticks, torvane::makeSystemKeySource());
        torvane::declareHotkeyTargets(*hotkeys);
        context.preferences = preferences.get();
        context.hotkeys = hotkeys.get();
    }
    torvane::registerToolWindows(context);

    for (const QString& name : shown)
        if (!windows.show(name)) std::fprintf(stderr, "no window named %s\n", qUtf8Printable(name));
    for (const QString& what : ticked) {
        const QString name = what.section(u'/', 0, 0);
        if (QWidget* window = windows.show(name)) tick(window, qPrintable(what.section(u'/', 1)));
        else std::fprintf(stderr, "no window named %s\n", qUtf8Printable(name));
    }

    // The decimal X box of the locator: how many different readings it showed.
    QSet<QString> readings;
    if (locator) {
        QWidget* dingwei = windows.show(QStringLiteral("dingwei"));
        QObject::connect(dingwei->findChild<QLineEdit*>(QStringLiteral("Text3")), &QLineEdit::textChanged, &app,
                         [&readings](const QString& text) { readings.insert(text); });
        tick(dingwei, "Check1");
        if (!baseOnly) tick(dingwei, "Check2");
    }
    if (keyLock) {
        if (QWidget* editor = windows.show(QStringLiteral("进阶2"))) tick(editor, "Check1");
        else std::printf("key lock: the program has no window 进阶2 yet; measured without the key lock\n");
    }

    if (quitAfter > 0) {
        QTimer::singleShot(quitAfter * 1000, &app, [&] {
            if (locator) std::printf("locator: %lld different X readings\n", static_cast<long long>(readings.size()));
            if (QWidget* editor = windows.find(QStringLiteral("进阶2"))) {
                const auto* check = editor->findChild<QCheckBox*>(QStringLiteral("Check1"));
                const auto* timer = editor->findChild<torvane::Tick*>(QStringLiteral("Timer1"));
                std::printf("key lock: Check1 %s, Timer1 %s\n", check && check->isChecked() ? "ticked" : "not ticked",
                            timer && timer->isActive() ? "running" : "stopped");
            }
            if (hotkeys) {
                int bound = 0;
                for (const torvane::HotkeyService::Target& target : hotkeys->targets())
                    if (!hotkeys->binding(target.id).isEmpty()) ++bound;
                std::printf("hotkeys: %d bound, keyboard %s\n", bound, hotkeys->watchesKeyboard() ? "watched" : "NOT watched");
            }
            std::fflush(stdout);
            QApplication::exit(0);
        });
    }
    return QApplication::exec();
}
