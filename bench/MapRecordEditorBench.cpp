// The building and unit editor on a large map (about 5 MB): how long from the chosen file to
// a window whose lists show their first lines, and how quickly the lists answer afterwards.

#include "ui/AppContext.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "gamelink/Platform.h"
#include "maps/BuildingRecord.h"
#include "maps/MapEndMarker.h"
#include "maps/MapHeader.h"
#include "maps/SaveOrder.h"
#include "maps/UnitRecord.h"
#include "maps/ui/MapRecordEditor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using namespace torvane;

// Answers the open dialog with one path and stays silent otherwise.
class BenchUi final : public UiServices {
public:
    QString path;
    void message(QWidget*, const QString& text, std::optional<QString>, MessageIcon) override {
        qFatal("unexpected message: %s", qPrintable(text));
    }
    QString openFileName(QWidget*, const OpenFileRequest&) override { return path; }
    void openUrl(const QUrl&) override {}
    void beep() override {}
    void endProgram() override {}
    bool anotherCopyRunning() const override { return false; }
};

// Buildings and units interleaved, owners and codes mixed, a few junk bytes between them.
QByteArray largeMap(int buildings, int units) {
    std::mt19937 random(7);
    QByteArray map(static_cast<qsizetype>(MapHeader::Size), '\0');
    int leftB = buildings;
    int leftU = units;
    while (leftB + leftU > 0) {
        const bool building = leftB > 0 && (leftU == 0 || static_cast<int>(random() % static_cast<unsigned>(leftB + leftU)) < leftB);
        QByteArray record(static_cast<qsizetype>(building ? BuildingRecord::Size : UnitRecord::Size), '\0');
        record[0] = static_cast<char>(building ? BuildingRecord::Tag : UnitRecord::Tag);
        if (building) {
            record[4] = static_cast<char>(SaveOrder::BuildingCodes[random() % SaveOrder::BuildingCodes.size()]);
            record[56] = static_cast<char>(random() % 3);
            --leftB;
        } else {
            record[4] = static_cast<char>(1 + random() % 15);
            record[8] = static_cast<char>(random() % 3);
            record[12] = 80;
            record[13] = 1;
            --leftU;
        }
        map += record;
    }
    for (const std::uint8_t b : MapEndMarker::Bytes) map.append(static_cast<char>(b));
    return map;
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Platform> platform = makeSystemPlatform();
    BenchUi ui;
    WindowRegistry windows;
    AppContext context{*platform, ui, windows, QDir::tempPath()};

    Fixture(int buildings, int units) {
        ui.path = dir.filePath(QStringLiteral("large.edt"));
        QFile file(ui.path);
        const QByteArray map = largeMap(buildings, units);
        if (!file.open(QIODevice::WriteOnly) || file.write(map) != map.size()) qFatal("cannot write the map");
    }
};

// Open (read, scan) and fill both lists, then paint the whole window so the lists have laid
// out and drawn their first lines.
void OpenAndFillLists(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    MapRecordEditor window(fixture.context);
    window.show();
    QApplication::processEvents();
    auto* open = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* buildings = window.findChild<QListView*>(QStringLiteral("List1"));
    auto* units = window.findChild<QListView*>(QStringLiteral("List2"));
    for (auto _ : state) {
        open->click();
        QApplication::processEvents();
        window.repaint();
        if (buildings->model()->rowCount() != state.range(0) || units->model()->rowCount() != state.range(1)) {
            state.SkipWithError("lists not filled");
        }
    }
    state.counters["records"] = static_cast<double>(state.range(0) + state.range(1));
    state.counters["MB"] = static_cast<double>(QFileInfo(fixture.ui.path).size()) / 1e6;
}
BENCHMARK(OpenAndFillLists)->Args({2'000, 242'000})->Args({65'000, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

// With the large map open: jump to the last line and back to the first, delete-mark a line
// and restore it; each step repaints the list.
void ListAnswers(benchmark::State& state) {
    Fixture fixture(2'000, 242'000);
    MapRecordEditor window(fixture.context);
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    window.findChild<QPushButton*>(QStringLiteral("CCCg(1)"))->click();
    auto* units = window.findChild<QListView*>(QStringLiteral("List2"));
    auto* toggle = window.findChild<QPushButton*>(QStringLiteral("Command6"));
    const int last = units->model()->rowCount() - 1;
    for (auto _ : state) {
        for (const int row : {last, 0}) {
            units->setCurrentIndex(units->model()->index(row, 0));
            units->scrollTo(units->currentIndex());
            toggle->click();
            toggle->click();
            units->repaint();
        }
    }
}
BENCHMARK(ListAnswers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
