// The map file core on a large map: 2,000 buildings and 242,000 units (244,000 records,
// 4,992,380 bytes), the owners interleaved so the rebuild has to regroup them.

#include "common/WholeFile.h"
#include "maps/EdtImage.h"
#include "maps/MapEndMarker.h"
#include "maps/MapFileLimits.h"
#include "maps/RecordListText.h"
#include "maps/RecordScan.h"
#include "maps/SaveOrder.h"
#include "maps/SideSwap.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace torvane;

constexpr int Buildings = 2'000;
constexpr int Units = 242'000;

std::vector<std::uint8_t> largeMap() {
    std::vector<std::uint8_t> map(MapHeader::Size, 0);
    std::mt19937 random(42);
    auto add = [&](std::size_t size, std::uint8_t tag, std::size_t codeAt, std::uint8_t code, std::size_t ownerAt) {
        const std::size_t at = map.size();
        map.resize(at + size, 0);
        map[at] = tag;
        map[at + codeAt] = code;
        map[at + ownerAt] = static_cast<std::uint8_t>(random() % 3);
    };
    for (int i = 0; i < Buildings; ++i)
        add(BuildingRecord::Size, BuildingRecord::Tag, BuildingRecord::CodeOffset,
            SaveOrder::BuildingCodes[static_cast<std::size_t>(random() % 14)], BuildingRecord::OwnerOffset);
    for (int i = 0; i < Units; ++i)
        add(UnitRecord::Size, UnitRecord::Tag, UnitRecord::CodeOffset, static_cast<std::uint8_t>(1 + random() % 15),
            UnitRecord::OwnerOffset);
    map.insert(map.end(), MapEndMarker::Bytes.begin(), MapEndMarker::Bytes.end());
    return map;
}

const std::vector<std::uint8_t>& theMap() {
    static const std::vector<std::uint8_t> map = largeMap();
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
