// Costs of the 30 x 30 board: building it once the puzzle is accepted, a
// change of hovered cell, a left stroke across a row (by mouse or by keys,
// with finished clues shown or not), showing the solution, recolouring
// every cell and a hint. Runs on the minimal platform unless
// QT_QPA_PLATFORM says otherwise.
// Quote medians: --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "acceptance.h"
#include "displaysettings.h"
#include "mousestroke.h"
#include "nonobutton.h"
#include "nonogame.h"
#include "randomsource.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QTest>
#include <QVBoxLayout>

namespace {

constexpr int size = 30;
constexpr unsigned seed = 7;

displaySettings colorSet(int shade, bool greyFinished = false)
{
    displaySettings colors;
    colors.solid = QColor(50, 50, 150 + shade);
    colors.blank = QColor(230, 230, 200 + shade);
    colors.undecided = QColor(240, 240, 240 - shade);
    colors.hintSolid = QColor(50, 200, 50);
    colors.hintBlank = QColor(200, 50, 50);
    colors.fieldSize = 20;
    colors.greyFinishedClues = greyFinished;
    return colors;
}

// A window holding a board's grid, as the main window does.
struct boardWindow
{
    nonogame game;
    QWidget window;

    boardWindow()
    {
        auto *box = new QVBoxLayout(&window);
        box->addLayout(game.layout());
        game.setColors(colorSet(0));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("board window not exposed");
    }

    void start()
    {
        randomsource::shared().seed(seed);
        game.startGame(size, size);
        QApplication::processEvents();
    }

    QWidget *cell(int row, int column) const
    {
        return game.cellAt(row, column);
    }

    QPoint centre(int row, int column) const
    {
        const QWidget *button = cell(row, column);
        return button->mapTo(&window, button->rect().center());
    }
};

// startGame less the acceptance loop it runs, timed on the same seed.
void buildBoard(benchmark::State &state)
{
    for (auto _ : state) {
        boardWindow board;
        QElapsedTimer timer;
        randomsource::shared().seed(seed);
        timer.start();
        benchmark::DoNotOptimize(acceptPuzzle(size, size));
        const qint64 acceptance = timer.nsecsElapsed();
        randomsource::shared().seed(seed);
        timer.restart();
        board.game.startGame(size, size);
        const qint64 total = timer.nsecsElapsed();
        state.SetIterationTime(double(total - acceptance) / 1e9);
    }
}
BENCHMARK(buildBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One change of hovered cell, the repaint it causes included: a jump that
// changes both the row and the column, and a step to the next cell of the
// row, the usual move of a pointer over the board.
void hoverChange(benchmark::State &state)
{
    boardWindow board;
    board.start();
    const bool step = state.range(0) != 0;
    const QPoint points[] = {board.centre(2, 3), step ? board.centre(2, 4) : board.centre(20, 17)};
    int next = 0;
    for (auto _ : state) {
        QTest::mouseMove(board.window.windowHandle(), points[next]);
        next = 1 - next;
    }
}
BENCHMARK(hoverChange)->ArgName("step")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The board's own share of a hover change: the cell's mousemove() handled by
// the board, without the relayout and repaint that the event loop then does.
void hoverChangeSlotsOnly(benchmark::State &state)
{
    boardWindow board;
    board.start();
    QObject *cells[] = {board.cell(2, 3), board.cell(20, 17)};
    int next = 0;
    for (auto _ : state) {
        QMetaObject::invokeMethod(cells[next], "mousemove");
        next = 1 - next;
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(hoverChangeSlotsOnly)->Unit(benchmark::kMillisecond);

// A left stroke across all of row 0; strokes alternate between making the
// row solid and clearing it again. With finished=1 the clues of the row
// and of every column follow each cell.
void rowStroke(benchmark::State &state)
{
    boardWindow board;
    board.game.setColors(colorSet(0, state.range(0) != 0));
    board.start();
    QWindow *window = board.window.windowHandle();
    QVector<QPoint> points;
    for (int column = 0; column < size; ++column)
        points << board.centre(0, column);
    for (auto _ : state)
        mouseStroke(window, Qt::LeftButton, points);
}
BENCHMARK(rowStroke)->ArgName("finished")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same stroke by keys: Shift and Space on the first cell, Shift and
// the right arrow to the last, Shift let go; the repaint included.
void keyStroke(benchmark::State &state)
{
    boardWindow board;
    board.game.setColors(colorSet(0, state.range(0) != 0));
    board.start();
    board.game.moveCursor(0, 0, false);
    for (auto _ : state) {
        board.game.markCursor(paintButton::left, true);
        for (int column = 1; column < size; ++column)
            board.game.moveCursor(0, 1, true);
        board.game.endKeyStroke();
        QApplication::processEvents();
        state.PauseTiming();
        board.game.moveCursor(0, -(size - 1), false);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(keyStroke)->ArgName("finished")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A hint on the empty board and after a third of the solution's cells are
// marked, the board's showing of it and its repaint included.
void hint(benchmark::State &state)
{
    boardWindow board;
    board.start();
    randomsource::shared().seed(seed);
    const auto solution = acceptPuzzle(size, size)->solution();
    if (state.range(0) != 0) {
        for (int row = 0; row < size; row += 3) {
            for (int column = 0; column < size; ++column) {
                if ((solution.at(row) >> (size - 1 - column)) & 1)
                    QMetaObject::invokeMethod(board.cell(row, column), "solid");
            }
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.game.showHint());
        QApplication::processEvents();
    }
}
BENCHMARK(hint)->ArgName("marked")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void showSolution(benchmark::State &state)
{
    boardWindow board;
    board.start();
    for (auto _ : state) {
        board.game.showSolution();
        QApplication::processEvents();
        state.PauseTiming();
        board.game.hideSolution();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(showSolution)->Unit(benchmark::kMillisecond);

// Through setColors, which recolours and resizes every cell of a running game.
void refreshCells(benchmark::State &state)
{
    boardWindow board;
    board.start();
    int shade = 0;
    for (auto _ : state) {
        shade = 10 - shade;
        board.game.setColors(colorSet(shade));
        QApplication::processEvents();
    }
}
BENCHMARK(refreshCells)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
