// The map file core on the large map of LargeMap.h (5 MB, 244,000 records).

#include "LargeMap.h"

#include "common/WholeFile.h"
#include "maps/EdtImage.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordListText.h"
#include "maps/RecordScan.h"
#include "maps/SaveOrder.h"
#include "maps/SideSwap.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace torvane;

const std::vector<std::uint8_t>& theMap() {
    static const std::vector<std::uint8_t> map = torvane::bench::largeMap();
    return map;
}

const std::filesystem::path& mapFile() {
    static const std::filesystem::path path = [] {
        const auto p = std::filesystem::temp_directory_path() / "torvane-bench-large.edt";
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(theMap().data()), static_cast<std::streamsize>(theMap().size()));
        return p;
    }();
    return path;
}

// What the building and unit editor does between the open dialog and the filled lists,
// and on Save without the disk write: read, scan, rebuild.
void OpenScanRebuild(benchmark::State& state) {
    const auto& path = mapFile();
    for (auto _ : state) {
        const LoadResult<EdtImage> loaded = EdtImage::load(path, MapFileLimits::BuildingUnitEditor);
        const RecordScan scan = RecordScan::run(loaded.value.bytes());
        auto rebuilt = SaveOrder::rebuild(loaded.value.header(), scan.buildings, scan.units);
        benchmark::DoNotOptimize(rebuilt.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(theMap().size()));
}
BENCHMARK(OpenScanRebuild)->Unit(benchmark::kMillisecond);

void Read(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WholeFile::read(mapFile(), {}).value.data());
}
BENCHMARK(Read)->Unit(benchmark::kMillisecond);

void Scan(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RecordScan::run(theMap()).units.data());
}
BENCHMARK(Scan)->Unit(benchmark::kMillisecond);

void Rebuild(benchmark::State& state) {
    const RecordScan scan = RecordScan::run(theMap());
    const MapHeader header(theMap());
    for (auto _ : state) benchmark::DoNotOptimize(SaveOrder::rebuild(header, scan.buildings, scan.units).data());
}
BENCHMARK(Rebuild)->Unit(benchmark::kMillisecond);

void Swap(benchmark::State& state) {
    std::vector<std::uint8_t> map = theMap();
    for (auto _ : state) benchmark::DoNotOptimize(SideSwap::apply(map).swapped);
}
BENCHMARK(Swap)->Unit(benchmark::kMillisecond);

// The list lines of both lists (the texts a list model hands out).
void ListLines(benchmark::State& state) {
    const RecordScan scan = RecordScan::run(theMap());
    for (auto _ : state) {
        std::size_t total = 0;
        for (std::size_t i = 0; i < scan.buildings.size(); ++i) total += RecordListText::building(scan.buildings[i], i + 1).size();
        for (std::size_t i = 0; i < scan.units.size(); ++i) total += RecordListText::unit(scan.units[i], i + 1).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ListLines)->Unit(benchmark::kMillisecond);

// The safe save with its flush to the disk (depends on the disk more than on the code).
void SafeSave(benchmark::State& state) {
    const auto target = std::filesystem::temp_directory_path() / "torvane-bench-save.edt";
    for (auto _ : state) benchmark::DoNotOptimize(WholeFile::writeSafely(target, theMap()).ok());
    std::error_code ec;
    std::filesystem::remove(target, ec);
}
BENCHMARK(SafeSave)->Unit(benchmark::kMillisecond);

}  // namespace
