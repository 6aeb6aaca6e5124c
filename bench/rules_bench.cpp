// Costs of the rules that read the player's marks on a 30 x 30 board: the
// finished clues of one line (a stroke cell asks for its row and its
// column) and of all 60 lines (undo, redo, restart and showing the
// solution). The marks are a game in progress: a share of the solution's
// cells, drawn at random, marked right; the argument is that share in
// percent.
// Quote medians: --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "acceptance.h"
#include "finishedclues.h"
#include "randomsource.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int size = 30;
constexpr unsigned seed = 7;

std::unique_ptr<nonopuzzle> seededPuzzle()
{
    randomsource::shared().seed(seed);
    return acceptPuzzle(size, size);
}

struct markedline
{
    linemask solid;
    linemask blank;
    const cluelist *clues;
};

// The board's rows then its columns, each with the marks of a player who
// has marked the given share of cells, all of them right.
class markedboard
{
public:
    explicit markedboard(int percent)
        : puzzle(seededPuzzle())
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> hundred(0, 99);
        std::vector<linemask> marked(size);
        for (linemask &row : marked)
            for (int column = 0; column < size; ++column)
                row = (row << 1) | (hundred(random) < percent ? 1 : 0);
        const std::vector<linemask> &solution = puzzle->solution();
        const linemask full = lowBits(size);
        for (int row = 0; row < size; ++row)
            lines.push_back({solution[row] & marked[row], ~solution[row] & marked[row] & full,
                             &puzzle->rowClues()[row]});
        for (int column = 0; column < size; ++column) {
            const int bit = size - 1 - column;
            markedline line{0, 0, &puzzle->columnClues()[column]};
            for (int row = 0; row < size; ++row) {
                const linemask isMarked = (marked[row] >> bit) & 1;
                const linemask isSolid = (solution[row] >> bit) & 1;
                line.solid = (line.solid << 1) | (isMarked & isSolid);
                line.blank = (line.blank << 1) | (isMarked & ~isSolid & 1);
            }
            lines.push_back(line);
        }
    }

    std::unique_ptr<nonopuzzle> puzzle;
    std::vector<markedline> lines;
};

// One line per iteration, going round the board's 60 lines.
void finishedCluesOneLine(benchmark::State &state)
{
    const markedboard board(static_cast<int>(state.range(0)));
    std::vector<bool> done;
    std::size_t next = 0;
    for (auto _ : state) {
        const markedline &line = board.lines[next];
        finishedClues(size, line.solid, line.blank, *line.clues, done);
        benchmark::DoNotOptimize(done);
        next = next + 1 == board.lines.size() ? 0 : next + 1;
    }
}

// Every line of the board per iteration, each into its own flags as a
// board keeps them.
void finishedCluesWholeBoard(benchmark::State &state)
{
    const markedboard board(static_cast<int>(state.range(0)));
    std::vector<std::vector<bool>> done(board.lines.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < board.lines.size(); ++i) {
            const markedline &line = board.lines[i];
            finishedClues(size, line.solid, line.blank, *line.clues, done[i]);
        }
        benchmark::DoNotOptimize(done);
    }
}

} // namespace

BENCHMARK(finishedCluesOneLine)->ArgName("percent_marked")->Arg(0)->Arg(25)->Arg(50)->Arg(75)->Arg(90)->Arg(100);
BENCHMARK(finishedCluesWholeBoard)->ArgName("percent_marked")->Arg(0)->Arg(25)->Arg(50)->Arg(75)->Arg(90)->Arg(100);

BENCHMARK_MAIN();
