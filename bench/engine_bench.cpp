// Times the acceptance loop: one accepted puzzle per iteration, each from
// its own seed, so that the per-puzzle distribution (median, p99, max)
// shows in the statistics rather than only the mean.
#include "acceptance.h"
#include "randomsource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

void acceptance(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const int seeds = static_cast<int>(state.range(2));
    std::vector<double> micros;
    micros.reserve(seeds);
    acceptancestats stats;
    double totalSeconds = 0;
    for (auto _ : state) {
        micros.clear();
        stats = acceptancestats();
        for (int s = 1; s <= seeds; ++s) {
            randomsource::shared().seed(static_cast<std::uint32_t>(s) * 2654435761u);
            const auto begin = std::chrono::steady_clock::now();
            auto puzzle = acceptPuzzle(columns, rows, &stats);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(puzzle.get());
            micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        }
        double sum = 0;
        for (double m : micros)
            sum += m;
        totalSeconds += sum / 1e6;
    }
    std::sort(micros.begin(), micros.end());
    auto percentile = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["median_us"] = percentile(0.5);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["max_us"] = micros.back();
    state.counters["attempts_per_puzzle"] = double(stats.attempts) / seeds;
    state.counters["line_solves_per_s"] =
        benchmark::Counter(double(stats.lineSolves) * state.iterations(), benchmark::Counter::kIsRate);
    (void)totalSeconds;
}

} // namespace

BENCHMARK(acceptance)
    ->ArgNames({"columns", "rows", "seeds"})
    ->Args({5, 5, 1000})
    ->Args({10, 10, 1000})
    ->Args({15, 15, 1000})
    ->Args({20, 20, 1000})
    ->Args({25, 25, 1000})
    ->Args({30, 30, 1000})
    ->Args({30, 10, 1000})
    ->Args({10, 30, 1000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
