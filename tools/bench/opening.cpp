// Opening a level: from the call that a tap on its tile makes to the end of its first frame.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/drawn_game.h"
#include "core/app_config.h"
#include "flow/select_level_layer.h"

namespace bench {
namespace {

void startLevel(DrawnGame& game, int level) {
    AppConfig::currentSelectedLevel = level;
    UI_SelectLevelLayer::StartCurrentLevel();
    game.frame();
}

void startLevels(DrawnGame& game, int starts) {
    for (int start = 0; start < starts; ++start) {
        startLevel(game, start % levelCount + 1);
        game.frame();
        // What the rig records is not the game's.
        game.log.lines.clear();
        game.forgetSounds();
    }
}

double heapMebibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

// A launch of its own each time, so that nothing but the title page has ever been drawn.
void open(benchmark::State& state) {
    while (state.KeepRunning()) {
        DrawnGame game;
        const double start = nowMilliseconds();
        startLevel(game, static_cast<int>(state.range()));
        state.SetIterationTime((nowMilliseconds() - start) / 1000);
    }
}
BENCHMARK(open)->DenseRange(1, levelCount)->Iterations(1)->Repetitions(3)->UseManualTime();

// Keeps each level's median.
struct Collector : benchmark::BenchmarkReporter {
    std::vector<Sample> samples;

    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                samples.push_back({run.GetAdjustedRealTime() / 1e6, std::stoi(run.run_name.args)});
            }
        }
    }
};

}  // namespace

void measureOpening() {
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const Sample worst = percentile(collector.samples, 1);
    report("Opening a level, cold, with its first frame: median",
           percentile(collector.samples, 0.5).value, "ms", 16);
    report("  worst (No." + std::to_string(worst.level) + ")", worst.value, "ms", 50);
}

void measureGrowth() {
    DrawnGame game;
    // The first rounds fill the caches.
    startLevels(game, 2 * levelCount);
    const double heap = heapMebibytes();
    const double resident = mebibytesOf("self", "VmRSS");
    startLevels(game, 1000);
    report("Growth over 1,000 level starts: heap in use", heapMebibytes() - heap, "MiB", 0.1);
    report("  resident, which also moves with the allocator's free space",
           mebibytesOf("self", "VmRSS") - resident, "MiB");
}

}  // namespace bench
