// Times the acceptance loop, one accepted puzzle per seed; the complete
// solver beside the probing reference solver it replaced and beside its
// own probing searches alone, as the grader runs them: the public
// puzzles of ../shared/puzzles one by one, and sets of puzzles that line
// logic leaves unsolved (the game's own clumpy grids, and coin-flip grids,
// the hardest a clue file is likely to bring); and the hint on those of
// them with several solutions, so that the per-puzzle distribution
// (median, p99, max) shows in the counters rather than only a mean, with
// the longest gap between cancel polls beside a loop of fixed work's. Each
// benchmark runs once over its whole set.
#include "acceptance.h"
#include "completesolver.h"
#include "hint.h"
#include "nonfile.h"
#include "nonosolver.h"
#include "probingreferencesolver.h"
#include "randomsource.h"
#include "referencesolvers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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

// The solver a benchmark times.
enum class solverkind
{
    probingReference, // the solver as it was, probing every unknown cell at every guess
    complete,         // the engine's
    probingSearch,    // the engine's without its learning search, as the grader runs it
};

// Names of the solvers, for the benchmarks' names.
const char *solverName(solverkind kind)
{
    switch (kind) {
    case solverkind::probingReference:
        return "probingReference/";
    case solverkind::probingSearch:
        return "probingSearch/";
    case solverkind::complete:
        break;
    }
    return "complete/";
}

void prepare(completesolver &solver, solverkind kind)
{
    if (kind == solverkind::probingSearch)
        solver.setLearningFrom(completesolver::neverLearn);
}

void prepare(probingreferencesolver &, solverkind) {}

// Solves are timed in the thread's processor time. A solve given up after
// this long counts as this long and as unfinished:
// a set's puzzle after 2 s, what the search sets must stay under, and a
// public puzzle after 20 s, above what the probing reference solver takes.
constexpr double setDeadlineMicros = 2e6;
constexpr double publicDeadlineMicros = 20e6;
// A puzzle solved faster than this is solved again, up to a few times, and
// its fastest run kept, so that the worst puzzle is not a run the machine
// preempted. The first run's cancel check reads the thread's clock, for the
// gaps between polls and the deadline: a system call per poll, about 0.4 us
// here, which would charge a solver that polls often (the complete solver
// every 256 line solver runs) for far more than the game's own check costs.
// The runs after it poll a flag that is never set, as the game's Cancel
// button sets one; they cannot reach the deadline, which the same solve
// stayed far below the first time.
constexpr double rerunBelowMicros = 200e3;
constexpr int mostRuns = 5;

struct solvetiming
{
    double micros = 0;
    solveoutcome outcome = solveoutcome::cancelled;
    std::uint64_t guesses = 0;
    std::uint64_t lineSolves = 0;
    // The longest the solve went without asking whether to stop, from its
    // start: how long a Cancel button may go unheard. The machine's own
    // hiccups reach a millisecond now and then, so the count of gaps over
    // one tells a slow stretch of the solver from a stray one.
    double longestPollGapMicros = 0;
    std::uint64_t pollGapsOverMilli = 0;
};

// The time this thread has run, in microseconds: the machine is shared,
// and a solve preempted by another program should not count the wait.
double threadMicros()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// Solves once; with watchPolls the cancel check measures the gaps between
// polls and gives up at the deadline, else it reads a flag never set.
template <typename Solver>
solvetiming timeOnce(solverkind kind, std::uint64_t columns, std::uint64_t rows, const cluetable &columnClues,
                     const cluetable &rowClues, double deadlineMicros, bool watchPolls)
{
    const double begin = threadMicros();
    Solver solver(columns, rows, &columnClues, &rowClues);
    prepare(solver, kind);
    solvetiming timing;
    double lastPoll = begin;
    std::atomic<bool> cancelled{false};
    if (watchPolls) {
        solver.setCancelCheck([&timing, &lastPoll, begin, deadlineMicros] {
            const double now = threadMicros();
            timing.longestPollGapMicros = std::max(timing.longestPollGapMicros, now - lastPoll);
            timing.pollGapsOverMilli += now - lastPoll > 1000 ? 1 : 0;
            lastPoll = now;
            return now - begin > deadlineMicros;
        });
    } else {
        solver.setCancelCheck([&cancelled] { return cancelled.load(); });
    }
    timing.outcome = solver.solve();
    timing.micros = threadMicros() - begin;
    timing.guesses = solver.guessCount();
    timing.lineSolves = solver.lineSolveCount();
    return timing;
}

solvetiming timeSolve(solverkind kind, std::uint64_t columns, std::uint64_t rows, const cluetable &columnClues,
                      const cluetable &rowClues, double deadlineMicros)
{
    auto once = kind == solverkind::probingReference ? timeOnce<probingreferencesolver> : timeOnce<completesolver>;
    solvetiming best = once(kind, columns, rows, columnClues, rowClues, deadlineMicros, true);
    for (int run = 1; run < mostRuns && best.micros < rerunBelowMicros; ++run) {
        const solvetiming again = once(kind, columns, rows, columnClues, rowClues, deadlineMicros, false);
        best.micros = std::min(best.micros, again.micros);
    }
    return best;
}

// Counts the solutions of each puzzle of a set.
void completeSolve(benchmark::State &state)
{
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    const auto puzzles = searchPuzzles(columns, rows, static_cast<int>(state.range(2)),
                                       static_cast<searchgrids>(state.range(3)));
    const auto kind = static_cast<solverkind>(state.range(4));
    std::vector<double> micros;
    std::uint64_t guesses = 0;
    std::uint64_t lineSolves = 0;
    int unique = 0;
    int unfinished = 0;
    double longestPollGap = 0;
    std::uint64_t pollGapsOverMilli = 0;
    for (auto _ : state) {
        micros.clear();
        guesses = 0;
        lineSolves = 0;
        unique = 0;
        unfinished = 0;
        longestPollGap = 0;
        pollGapsOverMilli = 0;
        for (const auto &puzzle : puzzles) {
            const solvetiming timing =
                timeSolve(kind, columns, rows, puzzle->columnClues(), puzzle->rowClues(), setDeadlineMicros);
            micros.push_back(timing.micros);
            guesses += timing.guesses;
            lineSolves += timing.lineSolves;
            unique += timing.outcome == solveoutcome::one ? 1 : 0;
            unfinished += timing.outcome == solveoutcome::cancelled ? 1 : 0;
            longestPollGap = std::max(longestPollGap, timing.longestPollGapMicros);
            pollGapsOverMilli += timing.pollGapsOverMilli;
        }
    }
    reportDistribution(state, micros);
    state.counters["guesses_per_puzzle"] = double(guesses) / puzzles.size();
    state.counters["line_solves_per_puzzle"] = double(lineSolves) / puzzles.size();
    state.counters["unique_puzzles"] = unique;
    state.counters["unfinished"] = unfinished;
    state.counters["longest_poll_gap_us"] = longestPollGap;
    state.counters["poll_gaps_over_1ms"] = double(pollGapsOverMilli);
}

// A public puzzle's clue tables.
struct publicpuzzle
{
    std::string name;
    std::uint64_t columns = 0;
    std::uint64_t rows = 0;
    cluetable columnClues;
    cluetable rowClues;
};

// A public puzzle's clue tables, as the game reads the file.
publicpuzzle readPublicPuzzle(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    nonfile read = readPuzzleFile(bytes);
    publicpuzzle puzzle;
    puzzle.name = path.stem().string();
    puzzle.columns = read.columnClues.size();
    puzzle.rows = read.rowClues.size();
    puzzle.columnClues = std::move(read.columnClues);
    puzzle.rowClues = std::move(read.rowClues);
    return puzzle;
}

void publicPuzzle(benchmark::State &state, const publicpuzzle &puzzle, solverkind kind)
{
    solvetiming timing;
    for (auto _ : state)
        timing = timeSolve(kind, puzzle.columns, puzzle.rows, puzzle.columnClues, puzzle.rowClues,
                           publicDeadlineMicros);
    state.counters["us"] = timing.micros;
    state.counters["solutions"] = timing.outcome == solveoutcome::one       ? 1
                                  : timing.outcome == solveoutcome::several ? 2
                                  : timing.outcome == solveoutcome::none    ? 0
                                                                            : -1;
    state.counters["guesses"] = double(timing.guesses);
    state.counters["line_solves"] = double(timing.lineSolves);
    state.counters["longest_poll_gap_us"] = timing.longestPollGapMicros;
}

// One benchmark per solver and file of ../shared/puzzles, or one printed
// line where that folder is absent.
void registerPublicPuzzles()
{
    const std::filesystem::path folder =
        std::filesystem::path(TALLYWEFT_SOURCE_DIR).parent_path() / "shared" / "puzzles";
    if (!std::filesystem::is_directory(folder)) {
        std::printf("skipping the public puzzles: no folder %s\n", folder.string().c_str());
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".non")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto &path : files) {
        const publicpuzzle puzzle = readPublicPuzzle(path);
        for (solverkind kind : {solverkind::probingReference, solverkind::probingSearch, solverkind::complete}) {
            const std::string name = std::string(solverName(kind)) + puzzle.name;
            benchmark::RegisterBenchmark(name.c_str(), publicPuzzle, puzzle, kind)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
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

// Every solver on each set, the reference first.
void searchSets(benchmark::internal::Benchmark *bench)
{
    const int sets[][4] = {{20, 20, 50, int(searchgrids::clumpy)},    {30, 30, 50, int(searchgrids::clumpy)},
                           {20, 20, 50, int(searchgrids::coinFlips)}, {30, 30, 50, int(searchgrids::coinFlips)},
                           {45, 45, 20, int(searchgrids::coinFlips)}, {63, 63, 10, int(searchgrids::coinFlips)}};
    for (const auto &set : sets) {
        for (solverkind kind : {solverkind::probingReference, solverkind::probingSearch, solverkind::complete})
            bench->Args({set[0], set[1], set[2], set[3], int(kind)});
    }
}

BENCHMARK(completeSolve)
    ->ArgNames({"columns", "rows", "puzzles", "coinflips", "engine"})
    ->Apply(searchSets)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same gap figures for a loop of fixed work polled about every 0.25
// ms, as long as a long set runs: what this machine adds to any gap by
// itself (preemption and stolen time that the thread's clock still counts).
void pollGapBaseline(benchmark::State &state)
{
    const double seconds = double(state.range(0));
    double longestGap = 0;
    std::uint64_t gapsOverMilli = 0;
    for (auto _ : state) {
        std::uint64_t work = 1;
        const double end = threadMicros() + seconds * 1e6;
        for (double last = threadMicros(); last < end;) {
            for (int i = 0; i < 200000; ++i)
                work = work * 6364136223846793005u + 1;
            benchmark::DoNotOptimize(work);
            const double now = threadMicros();
            longestGap = std::max(longestGap, now - last);
            gapsOverMilli += now - last > 1000 ? 1 : 0;
            last = now;
        }
    }
    state.counters["longest_poll_gap_us"] = longestGap;
    state.counters["poll_gaps_over_1ms"] = double(gapsOverMilli);
}

BENCHMARK(pollGapBaseline)->ArgName("seconds")->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(hintOnSeveralSolutions)
    ->ArgNames({"columns", "rows", "puzzles"})
    ->Args({20, 20, 50})
    ->Args({30, 30, 50})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    registerPublicPuzzles();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

