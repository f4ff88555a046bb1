// The map check and the map picture on the large map of LargeMap.h (5 MB, 244,000 records):
// what the map window pays once per change of the records (TileIndex), and per repaint at full
// zoom-out while panning (goal: well under 16 ms), on the map as the benchmarks write it (its
// buildings on one tile, its units off the grid) and with its records spread over the grid.

#include "LargeMap.h"

#include "common/PictureFont.h"
#include "maps/MapCheck.h"
#include "maps/MapPicture.h"
#include "maps/RecordScan.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstdio>

namespace {

using namespace torvane;

const RecordScan& scanOf(bool spread) {
    static const RecordScan plain = RecordScan::run(bench::largeMap());
    static const RecordScan spreadOut = RecordScan::run(bench::spreadLargeMap());
    return spread ? spreadOut : plain;
}

const PictureFont* font() {
    static const std::unique_ptr<PictureFont> loaded = [] {
        auto f = PictureFont::loadChinese();
        if (!f) {
            std::fputs("no font with Chinese characters (install fonts-noto-cjk)\n", stderr);
            std::exit(1);
        }
        return f;
    }();
    return loaded.get();
}

// A map window of 1000 x 800 pixels at full zoom-out: the whole grid at the largest scale that fits.
constexpr int WindowWidth = 1000, WindowHeight = 800;
MapView fullZoomOut() {
    return MapView::fitting({0, 0, MapTileCount, MapTileCount}, WindowWidth - MapPicture::RulerWidth,
                            WindowHeight - MapPicture::RulerHeight);
}

void CheckLargeMap(benchmark::State& state) {
    const std::vector<std::uint8_t> map = bench::largeMap();
    for (auto _ : state) benchmark::DoNotOptimize(MapCheck::file(map).size());
}
BENCHMARK(CheckLargeMap)->Unit(benchmark::kMillisecond);

void LoadFont(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PictureFont::loadChinese().get());
}
BENCHMARK(LoadFont)->Unit(benchmark::kMillisecond);

// Once per change of the records.
void SetRecords(benchmark::State& state) {
    const RecordScan& scan = scanOf(state.range(0) != 0);
    MapPicture picture(font());
    for (auto _ : state) picture.setRecords(scan.buildings, scan.units);
}
BENCHMARK(SetRecords)->Arg(0)->Arg(1)->ArgName("spread")->Unit(benchmark::kMillisecond);

// One repaint of the window at full zoom-out, panned by a few pixels each time.
void RepaintFullZoomOut(benchmark::State& state) {
    const RecordScan& scan = scanOf(state.range(0) != 0);
    MapPicture picture(font());
    picture.setRecords(scan.buildings, scan.units);
    MapView view = fullZoomOut();
    RgbaImage image;
    int pan = 0;
    for (auto _ : state) {
        MapView panned = view;
        panned.left += pan % 64 - 32;
        panned.top += pan % 48 - 24;
        ++pan;
        picture.render(panned, {}, image);
        benchmark::DoNotOptimize(image.bytes().data());
    }
    state.counters["scale"] = view.scale;
}
BENCHMARK(RepaintFullZoomOut)->Arg(0)->Arg(1)->ArgName("spread")->Unit(benchmark::kMillisecond);

// The window's first picture after the lists are filled: the tiles of the records, then the
// view that fits them.
void FirstPicture(benchmark::State& state) {
    const RecordScan& scan = scanOf(state.range(0) != 0);
    RgbaImage image;
    for (auto _ : state) {
        MapPicture picture(font());
        picture.setRecords(scan.buildings, scan.units);
        const MapView view = MapView::fitting(picture.tiles().extent(2), WindowWidth - MapPicture::RulerWidth,
                                              WindowHeight - MapPicture::RulerHeight);
        picture.render(view, {}, image);
        benchmark::DoNotOptimize(image.bytes().data());
    }
}
BENCHMARK(FirstPicture)->Arg(0)->Arg(1)->ArgName("spread")->Unit(benchmark::kMillisecond);

}  // namespace
