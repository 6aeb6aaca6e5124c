// Plays many games in one main window, as a long session would: a new game
// of another size each time, strokes with both buttons, undo and redo by
// key, the solution shown and hidden, a restart, and now and then the help
// window opened and closed. Modal questions and dialogs are answered from a
// timer. Resident memory is read at fixed points and must stop growing once
// the caches have warmed up.

#include "gamefolders.h"
#include "mainwindow.h"
#include "mousestroke.h"
#include "nonobutton.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

// Resident set size in KiB, from VmRSS in /proc/self/status.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

template <typename T>
T *child(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the main window", name);
    return found;
}

int visibleHelpWindows()
{
    const auto windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && window->windowTitle() == QLatin1String("Help");
    }));
}

QtMessageHandler testLibHandler = nullptr;

// The minimal platform warns on every resize of a window with size
// constraints, which each new game is; everything else goes to QtTest.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testLibHandler(type, context, message);
}

} // namespace

class tst_soak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manyGamesInOneWindow();

private:
    // Answers whatever modal widget is up: OK to every question and
    // message, the next size to the dimensions dialog.
    void answerModal();
    void playOneGame(MainWindow &window, int game);
    // The board's cells, top row first, each row left to right.
    static QList<nonobutton *> cellsInReadingOrder(const QWidget &window);
    static void stroke(QWidget &window, Qt::MouseButton button, const QList<nonobutton *> &cells);

    QTemporaryDir configHome;
    QTimer modalAnswerer;
    int nextColumns = 3;
    int nextRows = 3;
    int dimensionDialogsAnswered = 0;
};

void tst_soak::initTestCase()
{
    QVERIFY(configHome.isValid());
    useGameFoldersIn(configHome.path());
    testLibHandler = qInstallMessageHandler(dropSizeHintWarnings);

    modalAnswerer.setInterval(1);
    connect(&modalAnswerer, &QTimer::timeout, this, &tst_soak::answerModal);
    modalAnswerer.start();
}

void tst_soak::answerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->accept();
        return;
    }
    auto *columns = modal->findChild<QSpinBox *>(QStringLiteral("columnsBox"));
    auto *rows = modal->findChild<QSpinBox *>(QStringLiteral("rowsBox"));
    auto *buttons = modal->findChild<QDialogButtonBox *>();
    if (columns && rows && buttons) {
        columns->setValue(nextColumns);
        rows->setValue(nextRows);
        ++dimensionDialogsAnswered;
        buttons->button(QDialogButtonBox::Ok)->click();
    }
}

QList<nonobutton *> tst_soak::cellsInReadingOrder(const QWidget &window)
{
    QList<nonobutton *> cells = window.findChildren<nonobutton *>();
    std::sort(cells.begin(), cells.end(), [&window](const nonobutton *a, const nonobutton *b) {
        const QPoint pa = a->mapTo(&window, QPoint()), pb = b->mapTo(&window, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return cells;
}

// Presses on the first cell, passes over the others and releases on the
// last, with the board scrolled so that they are in sight: the window is no
// larger than the minimal platform's screen of 240 x 320.
void tst_soak::stroke(QWidget &window, Qt::MouseButton button, const QList<nonobutton *> &cells)
{
    auto *view = child<QScrollArea>(window, "boardView");
    view->ensureWidgetVisible(cells.first(), 0, 0);
    view->ensureWidgetVisible(cells.last(), 0, 0);
    QVector<QPoint> points;
    for (const nonobutton *cell : cells)
        points << cell->mapTo(&window, cell->rect().center());
    mouseStroke(window.windowHandle(), button, points);
}

void tst_soak::playOneGame(MainWindow &window, int game)
{
    // Columns and rows each run through 3..30, out of step with each other.
    nextColumns = 3 + game % 28;
    nextRows = 3 + (game * 11) % 28;
    const int answeredBefore = dimensionDialogsAnswered;
    child<QAction>(window, "newGameAction")->trigger();
    QCOMPARE(dimensionDialogsAnswered, answeredBefore + 1);

    const QList<nonobutton *> cells = cellsInReadingOrder(window);
    QCOMPARE(cells.size(), nextColumns * nextRows);
    const int last = cells.size() - 1;
    stroke(window, Qt::LeftButton, {cells.at(0), cells.at(1), cells.at(2)});
    stroke(window, Qt::RightButton, {cells.at(last), cells.at(last - 1)});
    QTest::mouseMove(window.windowHandle(), cells.at(nextColumns + 1)->mapTo(&window, QPoint(3, 3)));
    QVERIFY(child<QPushButton>(window, "undoButton")->isEnabled());

    // A stroke may have solved a small puzzle, which ends the game: then
    // undo, redo and the solution button do nothing.
    QPushButton *show = child<QPushButton>(window, "solutionButton");
    if (show->isEnabled()) {
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(child<QPushButton>(window, "redoButton")->isEnabled());
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);

        show->click();
        QCOMPARE(show->text(), QStringLiteral("Hide solution"));
        show->click();
        QCOMPARE(show->text(), QStringLiteral("Show solution"));
    }
    child<QAction>(window, "restartAction")->trigger();

    if (game % 10 == 0) {
        child<QAction>(window, "helpAction")->trigger();
        QCOMPARE(visibleHelpWindows(), 1);
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *help : windows) {
            if (help->isVisible() && help->windowTitle() == QLatin1String("Help"))
                help->close();
        }
        QCOMPARE(visibleHelpWindows(), 0);
    }
    // Deferred deletions (closed help windows among them) happen here, as
    // they would when the event loop comes round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_soak::manyGamesInOneWindow()
{
    const int games = qEnvironmentVariableIsSet("TALLYWEFT_SOAK_GAMES")
                          ? qEnvironmentVariableIntValue("TALLYWEFT_SOAK_GAMES")
                          : 300;
    QVERIFY2(games >= 30, "TALLYWEFT_SOAK_GAMES must be at least 30");
    const int warmUp = games / 15;
    const int middle = games / 3;

    const qint64 atStart = residentKiB();
    QVERIFY(atStart > 0);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int topLevelsAtStart = QApplication::topLevelWidgets().size();

    qint64 afterWarmUp = 0, afterMiddle = 0;
    int mostTopLevels = topLevelsAtStart;
    for (int game = 1; game <= games; ++game) {
        playOneGame(window, game);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("failed in game %1").arg(game)));
        mostTopLevels = std::max(mostTopLevels, int(QApplication::topLevelWidgets().size()));
        if (game == warmUp)
            afterWarmUp = residentKiB();
        if (game == middle)
            afterMiddle = residentKiB();
    }
    const qint64 atEnd = residentKiB();

    qInfo("resident memory in KiB: %lld at start, %lld after %d games (warm-up), %lld after %d, "
          "%lld after %d",
          atStart, afterWarmUp, warmUp, afterMiddle, middle, atEnd, games);
    qInfo("top-level widgets: %d at start, at most %d during the run", topLevelsAtStart, mostTopLevels);

    // Closed help windows are gone, not hidden: one may be open at a time,
    // besides the main window and the short-lived dialogs.
    QVERIFY2(mostTopLevels <= topLevelsAtStart + 1,
             qPrintable(QStringLiteral("%1 top-level widgets after %2 games, %3 at start")
                            .arg(mostTopLevels)
                            .arg(games)
                            .arg(topLevelsAtStart)));

    // AddressSanitizer keeps freed memory in quarantine, so there the
    // resident size says nothing; its leak check at exit takes over.
#if !defined(__SANITIZE_ADDRESS__)
    // A leak of even one small object per game adds up over hundreds of
    // games of up to 900 cells; allocator noise stays well below this.
    const qint64 allowedGrowthKiB = 3 * 1024;
    QVERIFY2(atEnd - afterMiddle < allowedGrowthKiB,
             qPrintable(QStringLiteral("grew by %1 KiB from game %2 to %3")
                            .arg(atEnd - afterMiddle)
                            .arg(middle)
                            .arg(games)));
#endif
}

QTEST_MAIN(tst_soak)
#include "tst_soak.moc"
