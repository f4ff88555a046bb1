// Pictures of every window of the program, as it opens and (for the file tools) with a file
// open, written as PNG files for comparing two builds pixel by pixel or for looking at them.
// Runs offscreen against an in-memory platform with no game; the file dialog answers with the
// files named on the command line.
//
//   torvane-window-snapshots OUT_DIR [--map MAP.edt] [--cfg SETTINGS.cfg] [--lang zh|en]
//   torvane-window-snapshots --compare BEFORE_DIR AFTER_DIR
//
// --compare names every picture that differs (size, or the count and the bounding box of the
// pixels that differ) and exits 1 when any does. --lang en draws the English interface (the
// default is the Chinese one, whatever the system's language).
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "app/SplashWindow.h"
#include "app/ToolWindows.h"
#include "ui/AppContext.h"
#include "ui/InterfaceTranslation.h"
#include "ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <cstdio>

using namespace torvane;

namespace {

const char* const kWindows[] = {"tyxgq",     "BudUni",     "Money2", "Change",     "Money",      "进阶2",
                                "进阶1",     "进阶1蓝警2", "进阶3",  "进阶3蓝警2", "进阶4",      "进阶4蓝警2",
                                "dingwei",   "进阶窗口",   "进阶窗口2"};

bool save(QWidget* window, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qUtf8Printable(path), window->width(), window->height());
    return true;
}

int compare(const QString& before, const QString& after) {
    int differing = 0;
    const QStringList names = QDir(before).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QImage a = QImage(QDir(before).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(QDir(after).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (b.isNull() || a.size() != b.size()) {
            std::printf("%s: %s\n", qUtf8Printable(name), b.isNull() ? "missing" : "size differs");
            ++differing;
            continue;
        }
        int count = 0;
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++count;
                    box |= QRect(x, y, 1, 1);
                }
        if (count == 0) {
            std::printf("%s: identical\n", qUtf8Printable(name));
            continue;
        }
        ++differing;
        std::printf("%s: %d pixels differ in %d,%d %dx%d\n", qUtf8Printable(name), count, box.x(), box.y(),
                    box.width(), box.height());
    }
    return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: torvane-window-snapshots OUT_DIR [--map MAP.edt] [--cfg SETTINGS.cfg] [--lang zh|en]\n");
        return 2;
    }
    if (args[1] == QLatin1String("--compare")) return args.size() == 4 ? compare(args[2], args[3]) : 2;
    const QString folder = args[1];
    QString map, cfg;
    InterfaceLanguage language = InterfaceLanguage::Chinese;
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--map")) map = args[i + 1];
        if (args[i] == QLatin1String("--cfg")) cfg = args[i + 1];
        if (args[i] == QLatin1String("--lang"))
            language = parseLanguageCode(args[i + 1].toStdString()).value_or(InterfaceLanguage::Chinese);
    }
    if (language == InterfaceLanguage::English) installInterfaceTranslation(app, language);
    QDir().mkpath(folder);

    test::FakePlatform platform;
    test::FakeUiServices ui;
    WindowRegistry windows;
    AppContext context{platform, ui, windows, QDir::tempPath()};
    context.language = language;
    registerToolWindows(context);
    bool ok = true;

    {
        SplashWindow splash(context);
        splash.show();
        ok = save(&splash, folder, QStringLiteral("Form123232")) && ok;
        splash.hide();
    }
    for (const char* utf8 : kWindows) {
        const QString name = QString::fromUtf8(utf8);
        QWidget* window = windows.show(name);
        if (!window) {
            std::fprintf(stderr, "no window %s\n", utf8);
            ok = false;
            continue;
        }
        ok = save(window, folder, name) && ok;
        window->close();
    }
    // The file tools with a file open; the map editor also made larger than its design size.
    const auto withFile = [&](const char* name, const QString& file, const char* suffix) {
        if (file.isEmpty()) return;
        ui.fileAnswers = {file};
        QWidget* window = windows.show(QString::fromUtf8(name));
        if (auto* open = window->findChild<QAbstractButton*>(QStringLiteral("Command1")); open && !ui.fileAnswers.isEmpty())
            open->click();
        ok = save(window, folder, QString::fromUtf8(name) + QLatin1String(suffix)) && ok;
        if (QLatin1String(name) == QLatin1String("BudUni")) {
            window->resize(window->width() + 150, window->height() + 90);
            ok = save(window, folder, QStringLiteral("BudUni-larger")) && ok;
        }
        ui.answers = {1, 1, 1};  // keep nothing, close
        window->close();
    };
    withFile("BudUni", map, "-open");
    withFile("Money2", map, "-open");
    withFile("Money", cfg, "-open");
    return ok ? 0 : 1;
}
