// Times the acceptance loop, one accepted puzzle per seed, the complete
// solver, one puzzle that line logic leaves unsolved at a time (the game's
// own clumpy grids, and coin-flip grids, the hardest a clue file is likely
// to bring), and the hint on those of them with several solutions, so that
// the per-puzzle distribution (median, p99, max) shows in the counters
// rather than only a mean. Each benchmark runs once over its whole set.
#include "acceptance.h"
#include "completesolver.h"
#include "hint.h"
#include "nonosolver.h"
#include "randomsource.h"
#include "referencesolvers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

std::uint32_t seedNumber(int s)
{
    return static_cast<std::uint32_t>(s) * 2654435761u;
}

// Median, p99 and max of per-puzzle times, in microseconds.
void reportDistribution(benchmark::State &state, std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    auto percentile = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["median_us"] = percentile(0.5);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["max_us"] = micros.back();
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
    reportDistribution(state, micros);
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

// Where the puzzles the complete solver is timed on come from.
enum class searchgrids
{
    clumpy,    // the game's own grids: what the acceptance loop rejects
    coinFlips, // every cell solid with probability one half: clues that leave more to search
};

// The first `count` puzzles drawn from a fixed seed that line logic alone
// does not solve: the puzzles the complete solver has to search.
std::vector<std::unique_ptr<nonopuzzle>> searchPuzzles(int columns, int rows, int count, searchgrids grids)
{
    randomsource::shared().seed(seedNumber(columns * 100 + rows));
    std::mt19937_64 coins(seedNumber(columns * 100 + rows));
    std::vector<std::unique_ptr<nonopuzzle>> puzzles;
    while (static_cast<int>(puzzles.size()) < count) {
        std::unique_ptr<nonopuzzle> puzzle;
        if (grids == searchgrids::clumpy) {
            puzzle = std::make_unique<nonopuzzle>(columns, rows);
        } else {
            std::vector<linemask> grid(rows);
            for (linemask &row : grid)
                row = coins() & lowBits(columns);
            puzzle = std::make_unique<nonopuzzle>(columns, grid);
        }
        nonosolver logic(columns, rows, &puzzle->columnClues(), &puzzle->rowClues());
        if (!logic.solve())
            puzzles.push_back(std::move(puzzle));
    }
    return puzzles;
}

// Counts the solutions of each puzzle. A puzzle's time is the fastest of a
// few runs, so that the worst puzzle is not a run the machine preempted.
void completeSolve(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const auto puzzles = searchPuzzles(columns, rows, static_cast<int>(state.range(2)),
                                       static_cast<searchgrids>(state.range(3)));
    const int runs = 5;
    std::vector<double> micros;
    std::uint64_t guesses = 0;
    std::uint64_t lineSolves = 0;
    int unique = 0;
    for (auto _ : state) {
        micros.clear();
        guesses = 0;
        lineSolves = 0;
        unique = 0;
        for (const auto &puzzle : puzzles) {
            double fastest = 0;
            for (int run = 0; run < runs; ++run) {
                const auto begin = std::chrono::steady_clock::now();
                completesolver solver(columns, rows, &puzzle->columnClues(), &puzzle->rowClues());
                const solveoutcome outcome = solver.solve();
                const auto end = std::chrono::steady_clock::now();
                const double elapsed = std::chrono::duration<double, std::micro>(end - begin).count();
                fastest = run == 0 ? elapsed : std::min(fastest, elapsed);
                if (run == 0) {
                    guesses += solver.guessCount();
                    lineSolves += solver.lineSolveCount();
                    unique += outcome == solveoutcome::one ? 1 : 0;
                }
            }
            micros.push_back(fastest);
        }
    }
    reportDistribution(state, micros);
    state.counters["guesses_per_puzzle"] = double(guesses) / puzzles.size();
    state.counters["line_solves_per_puzzle"] = double(lineSolves) / puzzles.size();
    state.counters["unique_puzzles"] = unique;
}

// A hint on a puzzle with several solutions, for a player who marked the
// cells where another solution differs from the kept one as that one has
// them: every mark differs from the kept solution, so each needs the
// search for a grid that has it. Times findHint with every solution as the
// judge, per puzzle the fastest of a few runs.
void hintOnSeveralSolutions(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const auto candidates = searchPuzzles(columns, rows, static_cast<int>(state.range(2)), searchgrids::clumpy);
    struct position
    {
        const nonopuzzle *puzzle;
        std::vector<linemask> kept;
        playermarks marks;
    };
    std::vector<position> positions;
    for (const auto &puzzle : candidates) {
        completesolver solver(columns, rows, &puzzle->columnClues(), &puzzle->rowClues());
        if (solver.solve() != solveoutcome::several)
            continue;
        position played{puzzle.get(), solver.solution(), {}};
        for (int r = 0; r < rows; ++r) {
            const linemask other = solver.secondSolution()[r];
            const linemask differs = other ^ solver.solution()[r];
            played.marks.solid.push_back(other & differs);
            played.marks.blank.push_back(~other & differs);
        }
        positions.push_back(std::move(played));
    }
    const int runs = 5;
    std::vector<double> micros;
    int wrong = 0;
    for (auto _ : state) {
        micros.clear();
        wrong = 0;
        for (const position &played : positions) {
            double fastest = 0;
            for (int run = 0; run < runs; ++run) {
                const auto begin = std::chrono::steady_clock::now();
                const hintoutcome hint = findHint(columns, rows, played.puzzle->columnClues(),
                                                  played.puzzle->rowClues(), played.kept, played.marks,
                                                  markjudge::anySolution);
                const auto end = std::chrono::steady_clock::now();
                const double elapsed = std::chrono::duration<double, std::micro>(end - begin).count();
                fastest = run == 0 ? elapsed : std::min(fastest, elapsed);
                wrong += run == 0 && hint.kind == hintkind::wrongMarks;
            }
            micros.push_back(fastest);
        }
    }
    reportDistribution(state, micros);
    state.counters["positions"] = double(positions.size());
    // None of these marks is wrong: a hint that says so is a fault.
    state.counters["wrong_hints"] = wrong;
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

BENCHMARK(completeSolve)
    ->ArgNames({"columns", "rows", "puzzles", "coinflips"})
    ->Args({20, 20, 50, int(searchgrids::clumpy)})
    ->Args({30, 30, 50, int(searchgrids::clumpy)})
    ->Args({20, 20, 50, int(searchgrids::coinFlips)})
    ->Args({30, 30, 50, int(searchgrids::coinFlips)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(hintOnSeveralSolutions)
    ->ArgNames({"columns", "rows", "puzzles"})
    ->Args({20, 20, 50})
    ->Args({30, 30, 50})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
