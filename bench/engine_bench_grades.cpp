// What a player waits for when asking a New game of a grade: one graded
// draw per seed under the game's own bound, with the median and the worst
// per size and grade, and how often the bound settled for another grade.
// Grading one puzzle is timed on its own too. Registered into engine_bench.
#include "difficulty.h"
#include "gradedgeneration.h"
#include "nonopuzzle.h"
#include "randomsource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void reportMedianAndWorst(benchmark::State &state, std::vector<double> millis)
{
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["worst_ms"] = millis.back();
}

void gradedNewGame(benchmark::State &state)
{
    const int columns = int(state.range(0));
    const int rows = int(state.range(1));
    const auto choice = gradechoice(state.range(2));
    const int seeds = int(state.range(3));
    std::vector<double> millis;
    std::uint64_t draws = 0;
    int settled = 0;
    for (auto _ : state) {
        millis.clear();
        draws = 0;
        settled = 0;
        for (int s = 1; s <= seeds; ++s) {
            randomsource::shared().seed(std::uint32_t(s) * 2246822519u);
            const auto begin = std::chrono::steady_clock::now();
            const gradedpuzzle drawn = generatePuzzle(columns, rows, choice);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(drawn.puzzle.get());
            millis.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
            draws += drawn.draws;
            settled += drawn.matched ? 0 : 1;
        }
    }
    reportMedianAndWorst(state, millis);
    state.counters["draws_per_game"] = double(draws) / seeds;
    state.counters["bound_hit"] = settled;
}

void gradeOnePuzzle(benchmark::State &state)
{
    const int size = int(state.range(0));
    const int puzzles = int(state.range(1));
    randomsource own;
    own.seed(97);
    std::vector<nonopuzzle> drawn;
    for (int i = 0; i < puzzles; ++i)
        drawn.emplace_back(size, size, own);
    std::vector<double> millis;
    for (auto _ : state) {
        millis.clear();
        for (const nonopuzzle &puzzle : drawn) {
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(gradePuzzle(size, puzzle.columnClues(), puzzle.rowClues()));
            const auto end = std::chrono::steady_clock::now();
            millis.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        }
    }
    reportMedianAndWorst(state, millis);
}

void gradedSizes(benchmark::internal::Benchmark *bench)
{
    const int sizes[][2] = {{10, 10}, {15, 15}, {20, 20}, {30, 30}};
    for (const auto &size : sizes) {
        for (int choice = int(gradechoice::any); choice <= int(gradechoice::expert); ++choice)
            bench->Args({size[0], size[1], choice, 100});
    }
}

} // namespace

BENCHMARK(gradedNewGame)
    ->ArgNames({"columns", "rows", "grade", "seeds"})
    ->Apply(gradedSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Every drawn grid, not only accepted ones: the expert proofs are the slow part.
BENCHMARK(gradeOnePuzzle)
    ->ArgNames({"size", "puzzles"})
    ->Args({15, 500})
    ->Args({30, 500})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
