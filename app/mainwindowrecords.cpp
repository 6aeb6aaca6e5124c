// The main window's part in grades, the time played, the records and the
// puzzle of the day: what it shows of them and the menu items that ask.

#include "mainwindow.h"

#include "nonogame.h"
#include "recordsstore.h"
#include "recordtext.h"
#include "statisticsdialog.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Often enough that the seconds shown never lag by a whole one.
constexpr int clockTickMilliseconds = 250;

} // namespace

void MainWindow::createRecordMenus()
{
    statisticsAction = new QAction(tr("Stat&istics"), this);
    statisticsAction->setObjectName(QStringLiteral("statisticsAction"));
    connect(statisticsAction, &QAction::triggered, this, [this] { showStatistics(); });
    gameMenu->insertAction(designAction, statisticsAction);
    dailyAction = new QAction(tr("&Puzzle of the day"), this);
    dailyAction->setObjectName(QStringLiteral("dailyAction"));
    connect(dailyAction, &QAction::triggered, this, [this] { playDailyPuzzle(); });
    gameMenu->insertAction(designAction, dailyAction);
}

// One line below the board, hidden and taking no room before the first
// game. It asks for no width of its own, so that the window is as wide as
// it always was.
void MainWindow::createPlayInfo()
{
    playInfo = new QWidget(this);
    playInfo->setObjectName(QStringLiteral("playInfo"));
    playInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *line = new QHBoxLayout(playInfo);
    line->setContentsMargins(0, 0, 0, 0);
    gradeLabel = new QLabel(playInfo);
    gradeLabel->setObjectName(QStringLiteral("gradeLabel"));
    timeLabel = new QLabel(playInfo);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    // Hidden until a puzzle is solved.
    resultLine = new QLabel(playInfo);
    resultLine->setObjectName(QStringLiteral("resultLine"));
    resultLine->hide();
    line->addWidget(gradeLabel);
    line->addSpacing(10);
    line->addWidget(timeLabel);
    line->addSpacing(10);
    line->addWidget(resultLine);
    line->addStretch(1);
    playInfo->hide();
    mainLayout->addWidget(playInfo);

    recordsStatus = new QLabel(this);
    recordsStatus->setObjectName(QStringLiteral("recordsStatus"));
    recordsStatus->setWordWrap(true);
    recordsStatus->hide();
    mainLayout->addWidget(recordsStatus);
    connect(session.get(), &gameSession::recordsFailed, this, [this](const QString &message) {
        recordsStatus->setText(message);
        recordsStatus->show();
    });

    clockTick = new QTimer(this);
    clockTick->setInterval(clockTickMilliseconds);
    connect(clockTick, &QTimer::timeout, this, [this] { showTimePlayed(); });
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)
        syncClock();
    QMainWindow::changeEvent(event);
}

void MainWindow::syncClock()
{
    if (isActiveWindow() && !isMinimized())
        session->resumeClock();
    else
        session->pauseClock();
    showTimePlayed();
}

// The grade and time of the game that has just begun, or continued.
void MainWindow::showPlayInfo()
{
    const std::optional<puzzlegrade> grade = session->grade();
    gradeLabel->setText(grade ? tr("Grade: %1").arg(recordtext::grade(*grade)) : tr("Grade: none"));
    playInfo->show();
    resultLine->hide();
    recordsStatus->hide();
    syncClock();
    if (game->isRunning()) {
        clockTick->start();
    } else {
        clockTick->stop();
        showResult();
    }
}

void MainWindow::showTimePlayed()
{
    timeLabel->setText(tr("Time: %1").arg(recordtext::time(session->timePlayed().count())));
}

// Beside the "Well done" box, which keeps its texts.
void MainWindow::showResult()
{
    clockTick->stop();
    showTimePlayed();
    const QString time = recordtext::time(session->timePlayed().count());
    resultLine->setText(session->isAssisted() ? tr("Solved in %1, with help.").arg(time)
                                              : tr("Solved in %1.").arg(time));
    resultLine->show();
}

void MainWindow::showStatistics()
{
    statisticsDialog dialog(this, recordsStore::load(), session->today());
    dialog.exec();
}

void MainWindow::playDailyPuzzle()
{
    if (game->isRunning() && !confirm(tr("A game is running. Quit game and start new?")))
        return;
    placeGame([this] { return session->openDailyPuzzle(); });
}
