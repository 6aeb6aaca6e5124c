// What a player waits for in the designer: the verdict on their picture
// after a stroke. A drawing in progress is one of the game's own clumpy
// grids, as a drawing is more often blocks than noise, with one more
// stroke drawn across it: five cells of a row painted solid; most have
// several solutions. A finished design is a grid the game would accept,
// which has one solution and is graded; only at 30 x 30, as the game's
// acceptance loop takes far too long to draw such grids at 63 x 63. The verdict is timed from the
// stroke's end, with the median and the worst per size, and how many
// pictures came out with one solution. Registered into engine_bench.
#include "acceptance.h"
#include "designverdict.h"
#include "nonopuzzle.h"
#include "randomsource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int strokeCells = 5;

std::vector<linemask> strokedPicture(int columns, int rows, std::uint32_t seed)
{
    randomsource source;
    source.seed(seed);
    std::vector<linemask> picture = nonopuzzle(columns, rows, source).solution();
    std::mt19937 place(seed);
    const int row = int(place() % std::uint32_t(rows));
    const int first = int(place() % std::uint32_t(columns - strokeCells + 1));
    for (int column = first; column < first + strokeCells; ++column)
        picture[std::size_t(row)] |= linemask(1) << (columns - 1 - column);
    return picture;
}

enum class picturekind { inProgress, finished };

std::vector<linemask> pictureOf(picturekind kind, int columns, int rows, std::uint32_t seed)
{
    if (kind == picturekind::inProgress)
        return strokedPicture(columns, rows, seed);
    randomsource::shared().seed(seed);
    return acceptPuzzle(columns, rows)->solution();
}

void designerVerdict(benchmark::State &state)
{
    const int columns = int(state.range(0));
    const int rows = int(state.range(1));
    const auto kind = picturekind(state.range(2));
    const int pictures = int(state.range(3));
    std::vector<std::vector<linemask>> drawn;
    for (int s = 1; s <= pictures; ++s)
        drawn.push_back(pictureOf(kind, columns, rows, std::uint32_t(s) * 2654435761u));
    std::vector<double> millis;
    int unique = 0;
    for (auto _ : state) {
        millis.clear();
        unique = 0;
        for (const std::vector<linemask> &picture : drawn) {
            const auto begin = std::chrono::steady_clock::now();
            const designverdict verdict = judgeDesign(columns, picture);
            const auto end = std::chrono::steady_clock::now();
            millis.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
            unique += verdict.solutions == designsolutions::one ? 1 : 0;
        }
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["worst_ms"] = millis.back();
    state.counters["one_solution"] = unique;
}

} // namespace

BENCHMARK(designerVerdict)
    ->ArgNames({"columns", "rows", "finished", "pictures"})
    ->Args({30, 30, int(picturekind::inProgress), 40})
    ->Args({63, 63, int(picturekind::inProgress), 20})
    ->Args({30, 30, int(picturekind::finished), 40})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
