// The real game, killed (SIGKILL) at random moments while the player marks
// cells with the keyboard, and started again with "Continue last game",
// round after round. Run under xvfb-run without a window manager; keys come
// from xdotool. After every kill the game file must read, and hold every
// stroke the game had finished, at most losing the one in progress; the
// continued game goes on from it.

#include "gamebinary.h"
#include "gamemodel.h"
#include "savedgame.h"
#include "xdriver.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <optional>
#include <vector>

using namespace xdriver;

namespace {

constexpr int rounds = 8;
constexpr int strokesPerRound = 6;

} // namespace

class tst_killsoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void killedGameKeepsFinishedStrokes();

private:
    void startGame();
    std::optional<savedgame> readGame() const;

    QTemporaryDir home;
    QProcess game;
};

void tst_killsoak::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(!gamebinary::path().isEmpty());
    QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
}

void tst_killsoak::cleanup()
{
    gamebinary::stop(game);
}

void tst_killsoak::startGame()
{
    // In the C locale: the menu keys below are those of the English texts,
    // whatever language the machine is set to.
    QProcessEnvironment environment = gamebinary::environment(home.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.xcb=false"));
    gamebinary::start(game, environment);
}

std::optional<savedgame> tst_killsoak::readGame() const
{
    QFile file(gamebinary::lastPlayedGameFile(home.path()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    savedgameread read = savedgameformat::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (read.error != savedgameerror::none)
        return std::nullopt;
    return std::move(read.game);
}

void tst_killsoak::killedGameKeepsFinishedStrokes()
{
    QRandomGenerator random(20261216);
    // The cells each finished stroke toggled, in order: Space paints the
    // cursor's cell as the left button does, solid or back to undecided.
    std::vector<int> toggled;
    int columns = 0;
    int rows = 0;
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        movePointer(QPoint(1000, 740));
        startGame();
        const QString window = waitForWindow(QStringLiteral("tallyweft"));
        QVERIFY(!window.isEmpty());
        // Game, then New game (default size) or, after a kill, Continue.
        QVERIFY(openMenu(window, QStringLiteral("alt+g")));
        if (round == 0) {
            key({QStringLiteral("n")});
            QVERIFY(!waitForWindow(QStringLiteral("Puzzle dimensions")).isEmpty());
            key({QStringLiteral("Return")});
            QVERIFY(waitFor([&] { return readGame().has_value(); }));
            columns = readGame()->game.columns;
            rows = readGame()->game.rows;
        } else {
            key({QStringLiteral("t")});
        }
        QThread::msleep(500);
        focusWindow(window);
        // The first arrow shows the cursor on the top left cell, the pointer
        // being off the board.
        key({QStringLiteral("Right")});
        int row = 0, column = 0;
        for (int stroke = 0; stroke < strokesPerRound; ++stroke) {
            if (random.bounded(2) == 0 && row + 1 < rows) {
                ++row;
                key({QStringLiteral("Down")});
            } else if (column + 1 < columns) {
                ++column;
                key({QStringLiteral("Right")});
            }
            const std::size_t finished = toggled.size();
            if (stroke + 1 < strokesPerRound) {
                key({QStringLiteral("space")});
                toggled.push_back(row * columns + column);
                QVERIFY2(waitFor([&] {
                             const std::optional<savedgame> saved = readGame();
                             return saved && saved->game.undoHistory.size() == toggled.size();
                         }),
                         "a finished stroke never reached the file");
                continue;
            }
            // The last stroke of the round is cut off by the kill, at a
            // random moment around it.
            QProcess keyPress;
            keyPress.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
            QThread::msleep(random.bounded(40));
            ::kill(pid_t(game.processId()), SIGKILL);
            QVERIFY(game.waitForFinished());
            keyPress.waitForFinished();
            const std::optional<savedgame> saved = readGame();
            QVERIFY2(saved, "the game file did not read after a kill");
            const std::size_t kept = saved->game.undoHistory.size();
            QVERIFY2(kept == finished || kept == finished + 1, qPrintable(QString::number(kept)));
            if (kept == finished + 1)
                toggled.push_back(row * columns + column);
            else
                ++lost;
        }
        // The file holds exactly the marks of the strokes it kept.
        const std::optional<savedgame> saved = readGame();
        QVERIFY(saved);
        std::vector<cellState> expected(std::size_t(columns * rows), cellState::undecided);
        for (const int position : toggled) {
            cellState &cell = expected.at(std::size_t(position));
            cell = cell == cellState::solid ? cellState::undecided : cellState::solid;
        }
        QVERIFY(saved->game.cells == expected);
    }
    qInfo("%d rounds, %zu strokes kept, %d cut off by the kill", rounds, toggled.size(), lost);
}

QTEST_GUILESS_MAIN(tst_killsoak)
#include "tst_killsoak.moc"
