#include "errortext.h"
#include "failingwrites.h"
#include "gamesession.h"
#include "nonfile.h"
#include "nonogame.h"

#include <QGridLayout>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <optional>

// A board and its session, as one running copy of the game has them.
struct copyOfTheGame
{
    copyOfTheGame() : session(board)
    {
        board.layout()->setParent(nullptr);
        host.setLayout(board.layout());
    }

    // Marks the cell at row, column solid with the keyboard, as a player would.
    void mark(int row, int column)
    {
        board.moveCursor(0, 0, false);
        board.moveCursor(-64, -64, false);
        board.moveCursor(row, column, false);
        board.markCursor(paintButton::left, false);
    }
    std::vector<cellState> cells() const { return board.savedGame().game.cells; }

    QWidget host;
    nonogame board;
    gameSession session;
};

class tst_gamesession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyGameIsKept();
    void twoCopiesKeepApart();
    void lockOfAGoneCopyHidesNothing_data();
    void lockOfAGoneCopyHidesNothing();
    void failedSaveIsToldAndRetried();
    void solvedGameGoesWithTheNextGame();
    void earlierGameFileIsTakenIn();
    void codeAmidWhiteSpace_data();
    void codeAmidWhiteSpace();
    void filePuzzleContinuesWithItsCredits_data();
    void filePuzzleContinuesWithItsCredits();
    void puzzleFileThatWouldNotOpenIsNotSaved();

private:
    static QStringList keptFiles();
    static QByteArray contentsOf(const QString &path);

    QTemporaryDir dataHome;
};

void tst_gamesession::initTestCase()
{
    QVERIFY(dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
}

void tst_gamesession::init()
{
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively());
}

QStringList tst_gamesession::keptFiles()
{
    QStringList files;
    for (const QString &name : QDir(gameStore::folder()).entryList(QDir::Files)) {
        if (!name.contains(QLatin1Char('.')))
            files << gameStore::folder() + QLatin1Char('/') + name;
    }
    return files;
}

QByteArray tst_gamesession::contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new game never replaces the unfinished one before it; the earlier one
// comes back as it was left.
void tst_gamesession::everyGameIsKept()
{
    copyOfTheGame copy;
    QVERIFY(!copy.session.hasUnfinishedGame());
    QVERIFY(copy.session.newGame(5, 4).started());
    copy.mark(1, 2);
    const std::vector<cellState> first = copy.cells();
    const QString firstPath = copy.session.gamePath();
    QVERIFY(!copy.session.hasUnfinishedGame()); // the one on the board is not offered

    QVERIFY(copy.session.newGame(6, 6).started());
    QCOMPARE(keptFiles().size(), 2);
    const std::vector<gameStore::keptGame> others = copy.session.unfinishedGames();
    QCOMPARE(int(others.size()), 1);
    QCOMPARE(others.front().path, firstPath);

    QVERIFY(copy.session.continueGame().started());
    QCOMPARE(copy.session.gamePath(), firstPath);
    QVERIFY(copy.cells() == first);
    QCOMPARE(copy.session.unfinishedGames().size(), std::size_t(1));

    QVERIFY(copy.session.removeGame(copy.session.unfinishedGames().front().path));
    QCOMPARE(keptFiles(), QStringList{firstPath});
}

// Two running copies share the folder: neither writes over, continues or
// removes a game the other plays, until that one has gone.
void tst_gamesession::twoCopiesKeepApart()
{
    std::optional<copyOfTheGame> first;
    first.emplace();
    QVERIFY(first->session.newGame(4, 4).started());
    const QString firstPath = first->session.gamePath();
    const QByteArray firstBytes = contentsOf(firstPath);

    copyOfTheGame second;
    QVERIFY(second.session.newGame(4, 4).started());
    QVERIFY(second.session.gamePath() != firstPath);
    QVERIFY(!second.session.hasUnfinishedGame());
    const gameSession::outcome taken = second.session.continueGame(firstPath);
    QVERIFY(!taken.started());
    QVERIFY(!taken.message.isEmpty());
    QVERIFY(!second.session.removeGame(firstPath));
    QCOMPARE(contentsOf(firstPath), firstBytes);

    first.reset();
    QCOMPARE(second.session.unfinishedGames().size(), std::size_t(1));
    QVERIFY(second.session.continueGame().started());
    QCOMPARE(second.session.gamePath(), firstPath);
}

// A save that fails leaves the kept file as it was and is told once; the
// next change tries again, and a save that works says so.
void tst_gamesession::lockOfAGoneCopyHidesNothing_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("offered");
    QTest::newRow("no lock") << QStringLiteral("none") << true;
    QTest::newRow("left by a copy that has gone") << QStringLiteral("stale") << true;
    QTest::newRow("held by a running copy") << QStringLiteral("held") << false;
}

// A kept game is another copy's only while a running copy holds its lock:
// a lock a killed copy left behind hides nothing, and is taken away.
void tst_gamesession::lockOfAGoneCopyHidesNothing()
{
    QFETCH(QString, lock);
    QFETCH(bool, offered);
    QString keptPath;
    {
        copyOfTheGame first;
        QVERIFY(first.session.newGame(4, 4).started());
        keptPath = first.session.gamePath();
    }
    const QString lockPath = gameStore::lockPath(keptPath);
    QVERIFY(!QFile::exists(lockPath));
    QLockFile held(lockPath);
    if (lock != QLatin1String("none"))
        QVERIFY(held.tryLock(0));
    if (lock == QLatin1String("stale")) {
        // The lock as this process wrote it, under the number of a process
        // that has ended.
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        held.unlock();
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        const qint64 endedId = ended.processId();
        QVERIFY(ended.waitForFinished());
        bytes.replace(0, bytes.indexOf('\n'), QByteArray::number(endedId));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
    }

    copyOfTheGame second;
    QVERIFY(second.session.newGame(4, 4).started());
    QCOMPARE(second.session.hasUnfinishedGame(), offered);
    const std::vector<gameStore::keptGame> games = second.session.unfinishedGames();
    QCOMPARE(games.size(), std::size_t(offered ? 1 : 0));
    if (offered)
        QCOMPARE(games.front().path, keptPath);
    QCOMPARE(QFile::exists(lockPath), lock == QLatin1String("held"));
}

void tst_gamesession::failedSaveIsToldAndRetried()
{
    copyOfTheGame copy;
    QSignalSpy failed(&copy.session, &gameSession::saveFailed);
    QSignalSpy resumed(&copy.session, &gameSession::saveResumed);
    QVERIFY(copy.session.newGame(5, 5).started());
    const QString path = copy.session.gamePath();
    const QByteArray kept = contentsOf(path);
    QVERIFY(!kept.isEmpty());
    {
        fileSizeLimit limit(64);
        QVERIFY(limit.isApplied());
        copy.mark(0, 0);
    }
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.first().first().toString().contains(QDir::toNativeSeparators(path)));
    QCOMPARE(resumed.size(), 0);
    QCOMPARE(contentsOf(path), kept);

    copy.mark(0, 1);
    QCOMPARE(resumed.size(), 1);
    QCOMPARE(failed.size(), 1);
    copyOfTheGame later;
    copy.session.newGame(3, 3);
    QVERIFY(later.session.continueGame(path).started());
    QCOMPARE(later.cells().at(0), cellState::solid);
    QCOMPARE(later.cells().at(1), cellState::solid);
}

// A solved game is no unfinished game: its file goes once the board moves
// on, and it is never offered.
void tst_gamesession::solvedGameGoesWithTheNextGame()
{
    copyOfTheGame copy;
    QVERIFY(copy.session.newGame(3, 3).started());
    const QString solvedPath = copy.session.gamePath();
    const savedgame game = copy.board.savedGame();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (game.game.solution[std::size_t(row)] & (linemask(1) << (2 - column)))
                copy.mark(row, column);
        }
    }
    QVERIFY(!copy.board.isRunning());
    QVERIFY(QFile::exists(solvedPath));
    QVERIFY(!copy.session.hasUnfinishedGame());
    QVERIFY(copy.session.newGame(3, 3).started());
    QVERIFY(!QFile::exists(solvedPath));
    QCOMPARE(keptFiles().size(), 1);
}

// The one file that earlier versions kept becomes a kept game like any
// other, unchanged.
void tst_gamesession::earlierGameFileIsTakenIn()
{
    QByteArray bytes;
    std::vector<cellState> cells;
    {
        copyOfTheGame earlier;
        earlier.session.newGame(4, 3);
        earlier.mark(2, 3);
        cells = earlier.cells();
        bytes = contentsOf(earlier.session.gamePath());
    }
    QVERIFY(QDir(gameStore::folder()).removeRecursively());
    const QString legacy = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/game");
    {
        QFile file(legacy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    copyOfTheGame copy;
    QVERIFY(copy.session.hasUnfinishedGame());
    QVERIFY(!QFile::exists(legacy));
    QCOMPARE(keptFiles().size(), 1);
    QCOMPARE(contentsOf(keptFiles().first()), bytes);
    QVERIFY(copy.session.continueGame().started());
    QVERIFY(copy.cells() == cells);
}

void tst_gamesession::codeAmidWhiteSpace_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("as copied from a terminal") << QStringLiteral("15x20-0884B9F-G\n");
    QTest::newRow("Windows line end") << QStringLiteral("15x20-0884B9F-G\r\n");
    QTest::newRow("no-break and em spaces") << QStringLiteral("\u00a015x20-0884B9F-G\u2003");
}

void tst_gamesession::codeAmidWhiteSpace()
{
    QFETCH(QString, text);
    copyOfTheGame copy;
    const gameSession::outcome opened = copy.session.openCode(text);
    QVERIFY2(opened.started(), qPrintable(opened.message));
    QCOMPARE(copy.board.puzzleCode(), QStringLiteral("15x20-0884B9F-G"));
}

void tst_gamesession::filePuzzleContinuesWithItsCredits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("anySolution");

    // Either diagonal solves it, and the file names neither.
    QTest::newRow("2 x 2, two solutions")
        << QByteArray("title \"Two &#8594; ways\"\nby Ren&eacute;\nlicense CC0\nwidth 2\nheight 2\n\n"
                      "rows\n1\n1\n\ncolumns\n1\n1\n")
        << 2 << true;
    QTest::newRow("40 x 1 with a goal")
        << QByteArray("title \"Two &#8594; ways\"\nby Ren&eacute;\nlicense CC0\nwidth 40\nheight 1\n\nrows\n1,1\n\n"
                      "columns\n1\n0\n1\n" + QByteArray("0\n").repeated(37) + "\ngoal " + "101" + QByteArray(37, '0') + "\n")
        << 40 << false;
    QTest::newRow("3 x 1, one solution")
        << QByteArray("title \"Two &#8594; ways\"\nby Ren&eacute;\nlicense CC0\nwidth 3\nheight 1\n\n"
                      "rows\n1,1\n\ncolumns\n1\n0\n1\n")
        << 3 << false;
}

// A puzzle from a file keeps, from its first save on, what the file said of
// it and how its marks are judged; a later run of the game continues it
// with both.
void tst_gamesession::filePuzzleContinuesWithItsCredits()
{
    QFETCH(QByteArray, file);
    QFETCH(int, columns);
    QFETCH(bool, anySolution);
    const markjudge judge = anySolution ? markjudge::anySolution : markjudge::solution;
    QTemporaryDir folder;
    const QString puzzlePath = folder.filePath(QStringLiteral("puzzle.non"));
    {
        QFile puzzleFile(puzzlePath);
        QVERIFY(puzzleFile.open(QIODevice::WriteOnly));
        QCOMPARE(puzzleFile.write(file), qint64(file.size()));
    }
    const QString title = QStringLiteral("Two \u2192 ways");
    const std::vector<nonproperty> properties{
        {"title", title.toStdString()}, {"by", "Ren\xc3\xa9"}, {"license", "CC0"}};

    QString path;
    std::vector<cellState> cells;
    {
        copyOfTheGame first;
        const gameSession::outcome opened = first.session.openFile(puzzlePath);
        QVERIFY2(opened.started(), qPrintable(opened.message));
        QCOMPARE(first.board.markJudge(), judge);
        path = first.session.gamePath();
        // Kept before any move.
        const std::optional<savedgame> kept = gameStore::load(path);
        QVERIFY(kept);
        QVERIFY(kept->properties == properties);
        QCOMPARE(kept->judge, judge);
        QCOMPARE(kept->game.columns, columns);
        first.mark(0, 1);
        cells = first.cells();
    }

    copyOfTheGame later;
    QCOMPARE(later.session.property("title"), QString());
    QVERIFY(later.session.continueGame().started());
    QCOMPARE(later.session.gamePath(), path);
    QCOMPARE(later.session.property("title"), title);
    QCOMPARE(later.session.property("by"), QStringLiteral("Ren\u00e9"));
    QCOMPARE(later.session.property("license"), QStringLiteral("CC0"));
    QCOMPARE(later.board.markJudge(), judge);
    QVERIFY(later.cells() == cells);
    // Saved again on continuing, it keeps both.
    later.mark(0, 0);
    const std::optional<savedgame> kept = gameStore::load(path);
    QVERIFY(kept);
    QVERIFY(kept->properties == properties);
    QCOMPARE(kept->judge, judge);
    // Saved as a puzzle file, it plays as the file it came from: on the
    // goal that chose among several solutions, or on its one solution, or
    // with any solution.
    const QString againPath = folder.filePath(QStringLiteral("again.non"));
    QVERIFY(later.session.savePuzzleFile(againPath).written);
    QFile againFile(againPath);
    QVERIFY(againFile.open(QIODevice::ReadOnly));
    const QByteArray againBytes = againFile.readAll();
    const nonfile original = readNonFile(std::string_view(file.constData(), std::size_t(file.size())));
    const nonfile again = readNonFile(std::string_view(againBytes.constData(), std::size_t(againBytes.size())));
    QCOMPARE(again.error.kind, nonerrorkind::none);
    QVERIFY(again.goal == (anySolution ? std::vector<linemask>() : kept->game.solution));
    if (!original.goal.empty())
        QVERIFY(again.goal == original.goal);
    QVERIFY(again.properties == original.properties);

    // A new game is no file's: it has neither.
    QVERIFY(later.session.newGame(5, 5).started());
    QCOMPARE(later.session.property("title"), QString());
    QCOMPARE(later.board.markJudge(), markjudge::solution);
}

QTEST_MAIN(tst_gamesession)

// A title the reader takes outgrows a line once its '&'s are written as
// references: saving it would leave a puzzle file the game cannot open, so
// the file already there stays as it was and the reason is given.
void tst_gamesession::puzzleFileThatWouldNotOpenIsNotSaved()
{
    QTemporaryDir folder;
    const QString puzzlePath = folder.filePath(QStringLiteral("puzzle.non"));
    const QByteArray file
        = "title \"" + QByteArray(3000, '&') + "\"\nwidth 2\nheight 2\n\nrows\n1\n1\n\ncolumns\n2\n0\n";
    const QString targetPath = folder.filePath(QStringLiteral("kept.non"));
    const QByteArray kept("width 1\nheight 1\n\nrows\n1\n\ncolumns\n1\n");
    for (const auto &[path, bytes] : {std::pair{puzzlePath, file}, std::pair{targetPath, kept}}) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(bytes), qint64(bytes.size()));
    }
    copyOfTheGame game;
    const gameSession::outcome opened = game.session.openFile(puzzlePath);
    QVERIFY2(opened.started(), qPrintable(opened.message));
    const writeOutcome saved = game.session.savePuzzleFile(targetPath);
    QVERIFY(!saved);
    QCOMPARE(saved.reason, errortext::puzzleTextTooLong());
    QCOMPARE(contentsOf(targetPath), kept);
}

#include "tst_gamesession.moc"
