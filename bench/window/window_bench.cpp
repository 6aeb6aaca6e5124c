// What the player waits for, in the game's real window on a real window
// system: from accepting the dimensions dialog to the new board's first
// complete paint, from a pointer move to the highlight on screen, Show and
// Hide solution, Restart and a colour change. Every figure ends when the
// window's repaint has been flushed and the X server has answered a round
// trip, so the server has drawn it too. Longest paint records the longest
// single repaint of the window seen during the benchmark (a stroke included).
//
// Run under an X server with the xcb platform, with settings of its own:
//   XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d) xvfb-run -a -s "-screen 0 1920x1200x24"
//     ./build/bench/window/window_bench

#include "mainwindow.h"
#include "nonfile.h"
#include "nonopuzzle.h"
#include "randomsource.h"
#include "xdriver.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QX11Info>
#endif

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Qt's own connection to the X server, or null on another window system:
// requests on it are ordered with the program's drawing.
xcb_connection_t *xConnection()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
#endif
}

// Watches the window system's events that repaint a window: a repaint
// requested by a widget and an expose from the server. Paints of one watched
// widget are noticed, so that a wait can end once that widget's repaint has
// gone out.
class paintClock : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (receiver == watched || watched == qApp))
            watchedPainted = true;
        if (event->type() == QEvent::MouseMove && qobject_cast<QWidget *>(receiver)) {
            QElapsedTimer timer;
            timer.start();
            const bool result = QApplication::notify(receiver, event);
            moveHandling += timer.nsecsElapsed();
            return result;
        }
        if (event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose)
            return QApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const bool result = QApplication::notify(receiver, event);
        const qint64 repaint = timer.nsecsElapsed();
        longestRepaint = std::max(longestRepaint, repaint);
        if (watchedPainted && !repaintDone) {
            repaintHandling = repaint;
            // The repaint is out; once the X server answers a round trip it
            // has drawn it too. Whatever the program does next (a settings
            // save, say) is no longer part of what the player waits to see.
            xcb_connection_t *connection = xConnection();
            free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            onScreen.start();
            repaintDone = true;
        }
        return result;
    }

    // Starts watching for a paint of widget, or of any widget for qApp.
    void watch(QObject *widget)
    {
        watched = widget;
        watchedPainted = false;
        repaintDone = false;
        moveHandling = 0;
        repaintHandling = 0;
    }

    // Handles events until the watched widget has been repainted and the
    // repaint is on screen.
    bool waitForRepaint(int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!repaintDone) {
            if (timer.elapsed() > timeoutMs)
                return false;
            processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        }
        watched = nullptr;
        return true;
    }

    // When the watched repaint reached the screen.
    const QElapsedTimer &onScreenAt() const { return onScreen; }

    qint64 longestRepaint = 0;
    // Of the last watched change: time spent handling mouse moves, and in
    // the repaint that finished it (painting and flushing).
    qint64 moveHandling = 0;
    qint64 repaintHandling = 0;

private:
    QObject *watched = nullptr;
    bool watchedPainted = false;
    bool repaintDone = false;
    QElapsedTimer onScreen;
};

paintClock *clock() { return static_cast<paintClock *>(qApp); }

// Runs action on the next modal window of type T once it is up.
template<typename T>
void whenModal(std::function<void(T *)> action)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action]() {
        auto *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

void answerOk()
{
    whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
}

void pressOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// The game's window with a board of size x size, shown and painted.
struct gameWindow
{
    MainWindow window;
    int size;

    // New games through the dimensions dialog up to its largest size,
    // puzzle files beyond.
    explicit gameWindow(int size) : size(size)
    {
        window.move(0, 0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not exposed");
        if (size <= 30)
            newGame(nullptr);
        else
            openFile(nullptr);
    }

    // Opens a size x size clue file with its goal, so that no search
    // precedes the board; startClock, when given, is started as the file
    // dialog accepts. Returns once the board is on screen.
    void openFile(QElapsedTimer *startClock)
    {
        if (!puzzleFolder.isValid())
            qFatal("no temporary folder");
        const QString path = puzzleFolder.filePath(QStringLiteral("large.non"));
        if (!QFile::exists(path))
            writePuzzleFile(path);
        if (cell(0, 0))
            answerOk();
        action(QStringLiteral("openFileAction"))->trigger();
        QFileDialog *dialog = nullptr;
        for (QFileDialog *shown : window.findChildren<QFileDialog *>())
            if (shown->isVisible())
                dialog = shown;
        if (!dialog)
            qFatal("no file dialog");
        dialog->selectFile(path);
        if (startClock)
            startClock->start();
        QMetaObject::invokeMethod(dialog, "accept");
        // A board larger than the window shows its top left cell at least;
        // the window's visible cells go out in one repaint.
        clock()->watch(cell(0, 0));
        QApplication::processEvents();
        if (!clock()->waitForRepaint())
            qFatal("board never painted");
    }

    // A generated grid of this size, its clues and goal.
    void writePuzzleFile(const QString &path) const
    {
        randomsource::shared().seed(7);
        const nonopuzzle puzzle(size, size);
        nonfile file;
        file.columnClues = puzzle.columnClues();
        file.rowClues = puzzle.rowClues();
        file.goal = puzzle.solution();
        QFile out(path);
        const std::string text = writeNonFile(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), qint64(text.size())) != qint64(text.size()))
            qFatal("cannot write the puzzle file");
    }

    QTemporaryDir puzzleFolder;

    // Starts a game through the menu; startClock, when given, is started as
    // the dimensions dialog's OK is clicked. Returns once the board is on screen.
    void newGame(QElapsedTimer *startClock)
    {
        randomsource::shared().seed(7);
        if (cell(0, 0))
            answerOk();
        whenModal<QDialog>([this, startClock](QDialog *dialog) {
            dialog->findChild<QSpinBox *>(QStringLiteral("columnsBox"))->setValue(size);
            dialog->findChild<QSpinBox *>(QStringLiteral("rowsBox"))->setValue(size);
            if (startClock)
                startClock->start();
            pressOk(dialog);
        });
        action(QStringLiteral("newGameAction"))->trigger();
        // Nothing is painted before the event loop runs again; the board is
        // on screen once its last cell is.
        clock()->watch(cell(size - 1, size - 1));
        QApplication::processEvents();
        if (!clock()->waitForRepaint())
            qFatal("board never painted");
    }

    QAction *action(const QString &name) const { return window.findChild<QAction *>(name); }
    QPushButton *button(const QString &name) const { return window.findChild<QPushButton *>(name); }

    QGridLayout *board() const
    {
        // The board's grid holds the clue labels; a block's holds cells only.
        for (QGridLayout *grid : window.findChildren<QGridLayout *>())
            if (grid->columnCount() > 1 && grid->itemAtPosition(0, 1) && qobject_cast<QLabel *>(grid->itemAtPosition(0, 1)->widget()))
                return grid;
        return nullptr;
    }

    // Cells sit in blocks of five by five, each block an item of the board's grid.
    QWidget *cell(int row, int column) const
    {
        QGridLayout *grid = board();
        QLayoutItem *item = grid ? grid->itemAtPosition(row + row / 5 + 1, column + column / 5 + 1) : nullptr;
        auto *block = item && item->widget() ? qobject_cast<QGridLayout *>(item->widget()->layout()) : nullptr;
        QLayoutItem *cellItem = block ? block->itemAtPosition(row % 5, column % 5) : nullptr;
        return cellItem ? cellItem->widget() : nullptr;
    }

    QPoint cellCentre(int row, int column) const
    {
        QWidget *target = cell(row, column);
        return target->mapToGlobal(target->rect().center());
    }
};

// The time from start to the watched repaint on screen.
void stopAtScreen(benchmark::State &state, const QElapsedTimer &start)
{
    // Both read now: what has passed since the start, less what has passed
    // since the repaint was on screen.
    const qint64 taken = start.nsecsElapsed() - clock()->onScreenAt().nsecsElapsed();
    state.SetIterationTime(double(taken) / 1e9);
}

// Times one change: starts the clock, runs change, and stops once the
// repaint of watched is on screen. Adds the parts of the time spent in the
// program to the counters move_ms and repaint_ms.
void timeRepaint(benchmark::State &state, QObject *watched, const std::function<void()> &change)
{
    QElapsedTimer timer;
    clock()->watch(watched);
    timer.start();
    change();
    if (!clock()->waitForRepaint())
        state.SkipWithError("no repaint");
    stopAtScreen(state, timer);
    state.counters["move_ms"] += double(clock()->moveHandling) / 1e6;
    state.counters["repaint_ms"] += double(clock()->repaintHandling) / 1e6;
}

// Per iteration, as the time is.
void averageCounters(benchmark::State &state)
{
    for (auto &counter : state.counters)
        counter.second.flags = benchmark::Counter::kAvgIterations;
}

// Moves the X pointer as a mouse does: the server moves it and tells the
// client that has the window under it. (QCursor::setPos first asks the
// server where the pointer is, a round trip no mouse makes.)
void warpPointer(const QPoint &global)
{
    xcb_connection_t *connection = xConnection();
    // Relative to the first screen's root: the benchmark runs on a server
    // of one screen, as above.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, int16_t(global.x()), int16_t(global.y()));
    xcb_flush(connection);
}

void newGame(benchmark::State &state)
{
    gameWindow game(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        game.newGame(&timer);
        stopAtScreen(state, timer);
    }
}

// The same with every other game one row and column smaller: a board of
// another size than the last is built anew, where one of the same size
// keeps the last board's cells.
void newGameOtherSize(benchmark::State &state)
{
    gameWindow game(int(state.range(0)));
    const int sizes[] = {game.size - 1, game.size};
    int next = 0;
    for (auto _ : state) {
        game.size = sizes[next];
        next = 1 - next;
        QElapsedTimer timer;
        game.newGame(&timer);
        stopAtScreen(state, timer);
    }
}

// A 63 x 63 puzzle file (the largest a file may hold) from the file
// dialog's accept to the board's top left cell on screen: over a board of
// its own size, which keeps its cells, or, as a player mostly opens one,
// over a game of the size "over", whose board is made anew.
void openLargeFile(benchmark::State &state)
{
    const int large = int(state.range(0));
    const int over = int(state.range(1));
    gameWindow game(large);
    for (auto _ : state) {
        if (over != large) {
            game.size = over;
            game.newGame(nullptr);
            game.size = large;
        }
        QElapsedTimer timer;
        game.openFile(&timer);
        stopAtScreen(state, timer);
    }
}

// Alternates the pointer between two cells: the next cell of the row, or a
// cell in another row and column.
void hover(benchmark::State &state)
{
    const int size = int(state.range(0));
    const bool step = state.range(1) != 0;
    gameWindow game(size);
    const int last = size - 1;
    // Cells as (column, row), off the top row.
    const QPoint cells[] = {QPoint(1, 1), step ? QPoint(2, 1) : QPoint(last - 1, last)};
    // Where they are on screen, and the top cell of their columns, found
    // before the clock runs: a search of the window's widgets is no part
    // of a pointer move.
    QPoint centres[2];
    QWidget *topCells[2];
    for (int i = 0; i < 2; ++i) {
        centres[i] = game.cellCentre(cells[i].y(), cells[i].x());
        topCells[i] = game.cell(0, cells[i].x());
    }
    warpPointer(centres[1]);
    QTest::qWait(50);
    int next = 0;
    for (auto _ : state) {
        const int target = next;
        next = 1 - next;
        // The new column's top cell is darkened by every move; the whole
        // highlight goes out in the same repaint.
        timeRepaint(state, topCells[target], [&] { warpPointer(centres[target]); });
    }
    averageCounters(state);
}

void toggleSolution(benchmark::State &state)
{
    gameWindow game(int(state.range(0)));
    QPushButton *toggle = game.button(QStringLiteral("solutionButton"));
    // Which cells change depends on the puzzle; they all go out in one repaint.
    for (auto _ : state)
        timeRepaint(state, qApp, [&] { toggle->click(); });
}

// Restart after a stroke across the first row, so that every restart clears
// marks; the clock starts as the question's OK is clicked.
void restart(benchmark::State &state)
{
    const int size = int(state.range(0));
    gameWindow game(size);
    for (auto _ : state) {
        for (int column = 0; column < size; ++column)
            QMetaObject::invokeMethod(game.cell(0, column), "solid");
        QApplication::processEvents();
        QElapsedTimer timer;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            clock()->watch(game.cell(0, 0));
            timer.start();
            box->button(QMessageBox::Ok)->click();
        });
        game.action(QStringLiteral("restartAction"))->trigger();
        if (!clock()->waitForRepaint())
            state.SkipWithError("no repaint");
        stopAtScreen(state, timer);
    }
}

// A new undecided colour picked in the settings dialog; the clock starts on
// OK. busy_ms is the time until the window takes input again.
void colourChange(benchmark::State &state)
{
    gameWindow game(int(state.range(0)));
    int shade = 0;
    for (auto _ : state) {
        shade = 20 - shade;
        QElapsedTimer timer;
        whenModal<QDialog>([&](QDialog *dialog) {
            whenModal<QColorDialog>([&](QColorDialog *picker) {
                picker->setCurrentColor(QColor(255, 255, 235 + shade));
                picker->accept();
                whenModal<QDialog>([&](QDialog *settings) {
                    clock()->watch(game.cell(0, 0));
                    timer.start();
                    pressOk(settings);
                });
            });
            dialog->findChild<QPushButton *>(QStringLiteral("undecidedSwatch"))->click();
        });
        game.action(QStringLiteral("settingsAction"))->trigger();
        // The settings are saved once the new look is on screen; the window
        // answers again when that is done.
        state.counters["busy_ms"] += double(timer.nsecsElapsed()) / 1e6;
        if (!clock()->waitForRepaint())
            state.SkipWithError("no repaint");
        stopAtScreen(state, timer);
    }
    averageCounters(state);
}

// A real stroke with the X pointer across the first row and back, through
// xdotool at about 3 px per ms; reports the longest repaint meanwhile.
void strokeRepaint(benchmark::State &state)
{
    const int size = int(state.range(0));
    gameWindow game(size);
    const QPoint first = game.cellCentre(0, 0);
    const QPoint last = game.cellCentre(0, size - 1);
    QVector<QPoint> path;
    for (int step = 1; step <= 20; ++step)
        path << QPoint(first.x() + (last.x() - first.x()) * step / 20, first.y());
    const QStringList arguments = QStringList{QStringLiteral("mousemove")} + xdriver::pointArguments(first)
        + xdriver::strokeScript(1, path, QStringLiteral("0.01"));
    qint64 longest = 0;
    for (auto _ : state) {
        clock()->longestRepaint = 0;
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForStarted())
            state.SkipWithError("xdotool missing");
        QElapsedTimer timer;
        timer.start();
        while (xdotool.state() != QProcess::NotRunning)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(50);
        state.SetIterationTime(double(clock()->longestRepaint) / 1e9);
        longest = std::max(longest, clock()->longestRepaint);
    }
    state.counters["longest_ms"] = double(longest) / 1e6;
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("size")->Arg(5)->Arg(15)->Arg(30);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(newGame)->Apply(sizes)->Iterations(10);
BENCHMARK(newGameOtherSize)->Apply(sizes)->Iterations(10);
BENCHMARK(openLargeFile)
    ->ArgNames({"size", "over"})
    ->Args({63, 63})
    ->Args({63, 10})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(hover)
    ->ArgNames({"size", "step"})
    ->ArgsProduct({{5, 15, 30, 63}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK(toggleSolution)->Apply(sizes)->Iterations(20);
BENCHMARK(restart)->Apply(sizes)->Iterations(10);
BENCHMARK(colourChange)->Apply(sizes)->Iterations(10);
BENCHMARK(strokeRepaint)->Apply(sizes)->Arg(63)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    paintClock app(argc, argv);
    if (!xConnection())
        qFatal("the window benchmark needs an X server (xcb)");
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
