// Times the acceptance loop: one accepted puzzle per seed, so that the
// per-puzzle distribution (median, p99, max) shows in the counters rather
// than only a mean. Each benchmark runs once over its whole set of seeds.
#include "acceptance.h"
#include "randomsource.h"
#include "referencesolvers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

std::uint32_t seedNumber(int s)
{
    return static_cast<std::uint32_t>(s) * 2654435761u;
}

// Runs accept(columns, rows) once per seed and reports the distribution.
template <typename Accept>
void timeAcceptance(benchmark::State &state, Accept accept)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const int seeds = static_cast<int>(state.range(2));
    std::vector<double> micros;
    acceptancestats stats;
    for (auto _ : state) {
        micros.clear();
        stats = acceptancestats();
        for (int s = 1; s <= seeds; ++s) {
            randomsource::shared().seed(seedNumber(s));
            const auto begin = std::chrono::steady_clock::now();
            accept(columns, rows, stats);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    auto percentile = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["median_us"] = percentile(0.5);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["max_us"] = micros.back();
    state.counters["attempts_per_puzzle"] = double(stats.attempts) / seeds;
    if (stats.lineSolves > 0)
        state.counters["line_solves_per_s"] =
            benchmark::Counter(double(stats.lineSolves), benchmark::Counter::kIsRate);
}

void acceptance(benchmark::State &state)
{
    timeAcceptance(state, [](int columns, int rows, acceptancestats &stats) {
        benchmark::DoNotOptimize(acceptPuzzle(columns, rows, &stats).get());
    });
}

// The same loop with the enumerating line solver and no skipped lines, for
// the ratio; it accepts the same puzzles.
void acceptanceByEnumeration(benchmark::State &state)
{
    timeAcceptance(state, [](int columns, int rows, acceptancestats &stats) {
        for (;;) {
            ++stats.attempts;
            const nonopuzzle puzzle(columns, rows);
            if (referenceSolvePuzzle(columns, rows, puzzle.columnClues(), puzzle.rowClues()))
                return;
        }
    });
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

BENCHMARK(acceptanceByEnumeration)
    ->ArgNames({"columns", "rows", "seeds"})
    ->Args({30, 30, 200})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
