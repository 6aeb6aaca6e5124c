#include "gamebinary.h"
#include "windowclose.h"
#include "xdriver.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace xdriver;

// Plays the real game binary on an X server (run under xvfb-run): keyboard
// and mouse come from xdotool, what the player sees from screenshots taken
// with ImageMagick. Known colours and a known cell size come from a
// settings file written before the start.
class tst_endtoend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void playAndSolveASmallPuzzle();
    void closingTheWindowEndsTheGame_data();
    void closingTheWindowEndsTheGame();
    void fileSizeLimitDoesNotEndTheGame();
    void speaksTheLocalesLanguage_data();
    void speaksTheLocalesLanguage();
    void designAPuzzleAndPlayIt();

private:
    static QImage shownMenuImage();
    static bool shows(const QImage &shot, const QPoint &cell, const QColor &color);
    static QColor stateColor(const QImage &shot, const QPoint &cell);
    QPoint sample(int row, int column) const;
    bool findCells(const QImage &shot);
    void startNewGame(const QString &mainWindow);
    bool pressAndHold(int button, const QPoint &cell, QColor *strokeColor);
    bool press(int button, const QList<QPoint> &cells);

    QTemporaryDir home;
    QTemporaryDir shots;
    QProcess game;
    QList<int> cellXs;
    QList<int> cellYs;
};

static const QColor solid(30, 90, 200);
static const QColor blank(250, 180, 40);
static const QColor undecided(255, 255, 210);
static const QColor hintSolid(0, 200, 120);
static const QColor hintBlank(220, 0, 200);
static const int fieldSize = 30;
static const int boardSize = 5;
// Where the pointer highlights nothing: off the game's windows.
static const QPoint offTheWindows(1000, 740);

// The open menu as the screen shows it; null when none shows.
QImage tst_endtoend::shownMenuImage()
{
    const QString menu = shownMenu();
    return menu.isEmpty() ? QImage() : screenshot().copy(windowGeometry(menu));
}

// A cell shows a colour plainly or, in the highlighted row and column,
// slightly darker.
bool tst_endtoend::shows(const QImage &shot, const QPoint &cell, const QColor &color)
{
    const QRgb pixel = shot.pixel(cell) & 0xffffff;
    return pixel == (color.rgb() & 0xffffff) || pixel == (color.darker(108).rgb() & 0xffffff);
}

// Which of the three state colours a cell shows, highlighted or not; invalid
// for any other colour.
QColor tst_endtoend::stateColor(const QImage &shot, const QPoint &cell)
{
    for (const QColor &color : {solid, blank, undecided}) {
        if (shows(shot, cell, color))
            return color;
    }
    return QColor();
}

// Off the centre, clear of the "X" that a blank cell shows there, and inside
// the focus frame that the last pressed cell shows.
QPoint tst_endtoend::sample(int row, int column) const
{
    return QPoint(cellXs.at(column) - fieldSize / 4, cellYs.at(row) - fieldSize / 4);
}

// Runs of the undecided colour along one line through the grid give the
// cells' centres, whatever the borders and the gaps between them. False,
// with no centres, while no cell shows.
bool tst_endtoend::findCells(const QImage &shot)
{
    const auto runs = [&](bool horizontal, int fixed) {
        QList<int> centres;
        const int length = horizontal ? shot.width() : shot.height();
        int start = -1;
        for (int i = 0; i <= length; ++i) {
            const bool inside = i < length
                && (shot.pixel(horizontal ? QPoint(i, fixed) : QPoint(fixed, i)) & 0xffffff)
                    == (undecided.rgb() & 0xffffff);
            if (inside && start < 0)
                start = i;
            if (!inside && start >= 0) {
                if (i - start > fieldSize / 2)
                    centres << (start + i - 1) / 2;
                start = -1;
            }
        }
        return centres;
    };
    QPoint first(-1, -1);
    for (int y = 0; y < shot.height() && first.x() < 0; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if ((shot.pixel(x, y) & 0xffffff) == (undecided.rgb() & 0xffffff)) {
                first = QPoint(x, y);
                break;
            }
        }
    }
    cellXs.clear();
    cellYs.clear();
    if (first.x() < 0)
        return false;
    cellXs = runs(true, first.y() + fieldSize / 2);
    cellYs = runs(false, first.x() + fieldSize / 2);
    return true;
}

// Presses a mouse button on a cell and keeps it down: the stroke runs
// from the moment the cell changes colour, which the game paints only once
// the press is handled. Returns whether it did, and the new colour.
bool tst_endtoend::pressAndHold(int button, const QPoint &cell, QColor *strokeColor)
{
    const QPoint cellSample = sample(cell.y(), cell.x());
    const QColor before = stateColor(screenshot(), cellSample);
    movePointer(QPoint(cellXs.at(cell.x()), cellYs.at(cell.y())));
    xdotool({QStringLiteral("mousedown"), QString::number(button)});
    return waitFor([&] {
        *strokeColor = stateColor(screenshot(), cellSample);
        return strokeColor->isValid() && *strokeColor != before;
    });
}

// One stroke: press on the first cell, move across the others, release.
// Each step waits for the game: each cell entered takes the colour that
// the press gave. Returns whether every step showed.
bool tst_endtoend::press(int button, const QList<QPoint> &cells)
{
    const auto centre = [this](const QPoint &cell) { return QPoint(cellXs.at(cell.x()), cellYs.at(cell.y())); };
    const auto cellSample = [this](const QPoint &cell) { return sample(cell.y(), cell.x()); };

    QColor strokeColor;
    bool shown = pressAndHold(button, cells.first(), &strokeColor);
    QPoint at = centre(cells.first());
    for (int i = 1; shown && i < cells.size(); ++i) {
        const QPoint next = centre(cells.at(i));
        for (int step = 1; step <= 4; ++step)
            movePointer(at + (next - at) * step / 4);
        shown = waitFor([&] { return shows(screenshot(), cellSample(cells.at(i)), strokeColor); });
        at = next;
    }
    xdotool({QStringLiteral("mouseup"), QString::number(button)});
    return shown;
}

void tst_endtoend::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
    QVERIFY(QFile::exists(gamebinary::path()));

    QVERIFY(gamebinary::writeSettings(home.path(), {{QStringLiteral("clickMode"), 0},
                                                    {QStringLiteral("color solid"), solid},
                                                    {QStringLiteral("color blank"), blank},
                                                    {QStringLiteral("color undecided"), undecided},
                                                    {QStringLiteral("color hint solid"), hintSolid},
                                                    {QStringLiteral("color hint blank"), hintBlank},
                                                    {QStringLiteral("field size"), fieldSize}}));
}

// Every test plays a game of its own, in English as written: the texts the
// tests look for are those, whatever language the machine is set to.
void tst_endtoend::init()
{
    gamebinary::start(game, gamebinary::environment(home.path()));
}

void tst_endtoend::cleanup()
{
    gamebinary::stop(game);
}

// New game from the menu with the keyboard: Alt+G, N; then boardSize
// columns (the box with the focus) and rows. Returns once the cells show.
void tst_endtoend::startNewGame(const QString &mainWindow)
{
    QVERIFY(openMenu(mainWindow, QStringLiteral("alt+g")));
    key({QStringLiteral("n")});
    QVERIFY(!waitForWindow(QStringLiteral("Puzzle dimensions")).isEmpty());
    const QString size = QString::number(boardSize);
    key({QStringLiteral("ctrl+a"), size, QStringLiteral("Tab"), QStringLiteral("ctrl+a"), size, QStringLiteral("Return")});
    QVERIFY(waitFor([&] {
        return findCells(screenshot()) && cellXs.size() == boardSize && cellYs.size() == boardSize;
    }));
}

void tst_endtoend::playAndSolveASmallPuzzle()
{
    const QString mainWindow = waitForWindow(QStringLiteral("tallyweft"));
    QVERIFY(!mainWindow.isEmpty());
    movePointer(offTheWindows);

    startNewGame(mainWindow);
    if (QTest::currentTestFailed())
        return;
    QImage shot;

    // A left stroke across the top row paints three cells solid.
    QVERIFY(press(1, {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)}));
    QVERIFY(waitFor([&] {
        shot = screenshot();
        return shows(shot, sample(0, 0), solid) && shows(shot, sample(0, 1), solid) && shows(shot, sample(0, 2), solid);
    }));
    QVERIFY(shows(shot, sample(0, 3), undecided));

    // The control row lies above the grid: the undo icon turns blue once a
    // move was made, and the first dark text right of it (past the grey,
    // disabled redo icon) is "Show solution".
    QPoint solutionButton(-1, -1);
    for (int y = 0; y < cellYs.first() - fieldSize && solutionButton.x() < 0; ++y) {
        int iconsEnd = -1;
        for (int x = 0; x < cellXs.last(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel.blue() > pixel.red() + 60)
                iconsEnd = x;
        }
        if (iconsEnd < 0)
            continue;
        for (int x = iconsEnd + 12; x < shot.width() / 2; ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel.red() < 90 && pixel.green() < 90 && pixel.blue() < 90) {
                solutionButton = QPoint(x + 4, y);
                break;
            }
        }
    }
    QVERIFY(solutionButton.x() > 0);

    // A right stroke down the left column marks two cells blank.
    QVERIFY(press(3, {QPoint(0, 3), QPoint(0, 4)}));
    QVERIFY(waitFor([&] {
        shot = screenshot();
        return shows(shot, sample(3, 0), blank) && shows(shot, sample(4, 0), blank);
    }));
    QVERIFY(shows(shot, sample(0, 0), solid));

    // Hovering over the centre cell highlights its row and column. The
    // pointer moves within the cell on every look, so that the game sees a
    // move there however the end of the stroke before was handled.
    const QRgb darkerUndecided = undecided.darker(108).rgb() & 0xffffff;
    int nudge = 0;
    QVERIFY(waitFor([&] {
        nudge = 2 - nudge;
        movePointer(QPoint(cellXs.at(2) + nudge, cellYs.at(2) + nudge));
        shot = screenshot();
        return (shot.pixel(sample(2, 4)) & 0xffffff) == darkerUndecided
            && (shot.pixel(sample(4, 2)) & 0xffffff) == darkerUndecided;
    }));
    QCOMPARE(shot.pixel(sample(4, 4)) & 0xffffff, undecided.rgb() & 0xffffff);
    QCOMPARE(shot.pixel(sample(1, 3)) & 0xffffff, undecided.rgb() & 0xffffff);

    // With the solution shown, the missing solids take the hint colour; with
    // the marks made so far that gives the whole solution.
    const auto clickSolutionButton = [&] {
        movePointer(solutionButton);
        click(1);
        movePointer(offTheWindows);
    };
    clickSolutionButton();
    QVERIFY(waitFor([&] {
        shot = screenshot();
        for (int row = 0; row < boardSize; ++row) {
            for (int column = 0; column < boardSize; ++column) {
                if (shows(shot, sample(row, column), hintSolid) || shows(shot, sample(row, column), hintBlank))
                    return true;
            }
        }
        return false;
    }));
    QList<QPoint> toggle;
    int solutionCells = 0;
    for (int row = 0; row < boardSize; ++row) {
        for (int column = 0; column < boardSize; ++column) {
            const QPoint at = sample(row, column);
            const bool markedSolid = shows(shot, at, solid);
            const bool wrongSolid = shows(shot, at, hintBlank);
            const bool missing = shows(shot, at, hintSolid);
            QVERIFY2(markedSolid || wrongSolid || missing || shows(shot, at, undecided) || shows(shot, at, blank),
                     qPrintable(QStringLiteral("cell %1,%2").arg(row).arg(column)));
            QVERIFY(row > 0 || column > 2 || markedSolid || wrongSolid);
            solutionCells += (markedSolid || missing) ? 1 : 0;
            if (wrongSolid || missing)
                toggle << QPoint(column, row);
        }
    }
    QVERIFY(solutionCells > 0);
    clickSolutionButton();
    QVERIFY(waitFor([&] {
        shot = screenshot();
        return !shows(shot, sample(toggle.first().y(), toggle.first().x()), hintSolid)
            && !shows(shot, sample(toggle.first().y(), toggle.first().x()), hintBlank);
    }));

    // One click per cell that differs from the solution; the release of the
    // last one finds the puzzle solved.
    for (int i = 0; i < toggle.size(); ++i) {
        const QPoint cell = toggle.at(i);
        const bool wasSolid = shows(screenshot(), sample(cell.y(), cell.x()), solid);
        QVERIFY(press(1, {cell}));
        if (i + 1 < toggle.size()) {
            QVERIFY(waitFor([&] {
                return shows(screenshot(), sample(cell.y(), cell.x()), wasSolid ? undecided : solid);
            }));
        }
    }
    const QString wellDone = waitForWindow(QStringLiteral("Well done"));
    QVERIFY(!wellDone.isEmpty());
    shot = screenshot();
    shot.save(shots.filePath(QStringLiteral("solved.png")));
    focusWindow(wellDone);
    key({QStringLiteral("Return")});
    QVERIFY(waitFor([] { return windowWithTitle(QStringLiteral("Well done")).isEmpty(); }));

    // Quit from the menu: no question after a solved puzzle, exit status 0.
    QVERIFY(openMenu(mainWindow, QStringLiteral("alt+g")));
    key({QStringLiteral("q")});
    QVERIFY(game.waitForFinished(15000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

void tst_endtoend::closingTheWindowEndsTheGame_data()
{
    QTest::addColumn<int>("heldButton");

    QTest::newRow("no button held") << 0;
    QTest::newRow("during a left stroke") << 1;
    QTest::newRow("during a right stroke") << 3;
}

// Closing the window from the window manager ends the game, a running one
// included, and as cleanly while a stroke is still going on. The
// button is let go only after the game was given its time to end.
void tst_endtoend::closingTheWindowEndsTheGame()
{
    QFETCH(int, heldButton);
    const QString mainWindow = waitForWindow(QStringLiteral("tallyweft"));
    QVERIFY(!mainWindow.isEmpty());
    startNewGame(mainWindow);
    if (QTest::currentTestFailed())
        return;

    QColor strokeColor;
    const bool strokeRuns = heldButton == 0 || pressAndHold(heldButton, QPoint(1, 1), &strokeColor);
    const bool asked = askWindowToClose(mainWindow);
    const bool ended = asked && game.waitForFinished(15000);
    if (heldButton != 0)
        xdotool({QStringLiteral("mouseup"), QString::number(heldButton)});
    QVERIFY(strokeRuns);
    QVERIFY(asked);
    QVERIFY(ended);
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

// Under a file-size limit (ulimit -f) that the settings fit in but a 30 x 30
// game does not, every save fails; the signal the kernel sends for it must
// not end the game, which plays on and keeps nothing half written.
void tst_endtoend::fileSizeLimitDoesNotEndTheGame()
{
    gamebinary::stop(game);
    QVERIFY(QDir(home.filePath(QStringLiteral("data"))).removeRecursively());
    gamebinary::start(game, gamebinary::environment(home.path()),
                      {QStringLiteral("prlimit"), QStringLiteral("--fsize=1024"), QStringLiteral("--")});
    const QString mainWindow = waitForWindow(QStringLiteral("tallyweft"));
    QVERIFY(!mainWindow.isEmpty());
    QVERIFY(openMenu(mainWindow, QStringLiteral("alt+g")));
    key({QStringLiteral("n")});
    QVERIFY(!waitForWindow(QStringLiteral("Puzzle dimensions")).isEmpty());
    key({QStringLiteral("ctrl+a"), QStringLiteral("30"), QStringLiteral("Tab"), QStringLiteral("ctrl+a"),
         QStringLiteral("30"), QStringLiteral("Return")});
    // The new game was saved, or not, before the dialog's window went; a
    // key stroke tries again.
    QVERIFY(waitFor([&] { return windowWithTitle(QStringLiteral("Puzzle dimensions")).isEmpty(); }));
    focusWindow(mainWindow);
    key({QStringLiteral("Right"), QStringLiteral("space")});
    QTest::qWait(1000);
    QCOMPARE(game.state(), QProcess::Running);
    QVERIFY(gamebinary::lastPlayedGameFile(home.path()).isEmpty());
}

void tst_endtoend::speaksTheLocalesLanguage_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("gameMenuKey");
    QTest::addColumn<QString>("settingsKey");
    QTest::addColumn<QString>("settingsTitle");
    QTest::addColumn<QString>("colorTitle");

    // Qt takes the locale's name from the environment alone: the system
    // need not have it installed.
    QTest::newRow("de_DE") << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=de_DE.UTF-8")}
                           << true << QStringLiteral("alt+s") << QStringLiteral("e")
                           << QStringLiteral("Einstellungen") << QStringLiteral("Farbauswahl");
    QTest::newRow("fr_FR") << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << true << QStringLiteral("alt+j")
                           << QStringLiteral("p") << QStringLiteral("Paramètres")
                           << QStringLiteral("Sélectionner une couleur");
    QTest::newRow("es_ES") << QStringList{QStringLiteral("LANG=es_ES.UTF-8")} << true << QStringLiteral("alt+j")
                           << QStringLiteral("a") << QStringLiteral("Ajustes") << QStringLiteral("Selecciona color");
    QTest::newRow("C, LANGUAGE=de") << QStringList{QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=de")}
                                    << false << QStringLiteral("alt+g") << QStringLiteral("s")
                                    << QStringLiteral("Settings") << QStringLiteral("Select Color");
    QTest::newRow("English before German")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=en:de")} << false
        << QStringLiteral("alt+g") << QStringLiteral("s") << QStringLiteral("Settings")
        << QStringLiteral("Select Color");
}

// The Game menu as the screen shows it, against the English one of the
// game started for the test: another language draws other words, English
// the same pixels. The window titles, read from the X server, show the
// game's own translation (the settings) and Qt's (the colour picker). The
// screenshot with the open menu is kept in the test's folder.
void tst_endtoend::speaksTheLocalesLanguage()
{
    QFETCH(QStringList, locale);
    QFETCH(bool, translated);
    QFETCH(QString, gameMenuKey);
    QFETCH(QString, settingsKey);
    QFETCH(QString, settingsTitle);
    QFETCH(QString, colorTitle);
    const auto openGameMenu = [](const QString &accelerator) {
        QImage menu;
        const QString mainWindow = waitForWindow(QStringLiteral("tallyweft"));
        if (mainWindow.isEmpty() || !openMenu(mainWindow, accelerator))
            return menu;
        // Once mapped, the menu may still be painting: two equal looks in a
        // row show it done.
        QImage earlier;
        waitFor([&] {
            earlier = menu;
            menu = shownMenuImage();
            return !menu.isNull() && menu == earlier;
        });
        return menu == earlier ? menu : QImage();
    };

    const QImage english = openGameMenu(QStringLiteral("alt+g"));
    QVERIFY(!english.isNull());
    cleanup();
    gamebinary::start(game, gamebinary::environment(home.path(), locale));
    const QImage menu = openGameMenu(gameMenuKey);
    QVERIFY(!menu.isNull());
    const QString name = QStringLiteral("language-%1.png")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    QVERIFY(screenshot().save(QDir::current().filePath(name)));
    QCOMPARE(menu != english, translated);

    key({settingsKey});
    const QString settings = waitForWindow(settingsTitle);
    QVERIFY(!settings.isEmpty());
    // The solid colour's swatch is the fifth stop from the focused box.
    focusWindow(settings);
    key({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
         QStringLiteral("space")});
    QVERIFY(!waitForWindow(colorTitle).isEmpty());
}

// The designer in the real window: mouse strokes draw, the cells in which
// two solutions of the drawing differ are framed in the hint colour until
// a stroke settles them, and Play puts the drawing on the game's board,
// where marking the drawn cells solves it.
void tst_endtoend::designAPuzzleAndPlayIt()
{
    const QString mainWindow = waitForWindow(QStringLiteral("tallyweft"));
    QVERIFY(!mainWindow.isEmpty());
    movePointer(offTheWindows);
    QVERIFY(openMenu(mainWindow, QStringLiteral("alt+g")));
    key({QStringLiteral("z")});
    QVERIFY(!waitForWindow(QStringLiteral("Design a puzzle")).isEmpty());
    const QString size = QString::number(boardSize);
    key({QStringLiteral("ctrl+a"), size, QStringLiteral("Tab"), QStringLiteral("ctrl+a"), size, QStringLiteral("Return")});
    const QString designer = waitForWindow(QStringLiteral("Puzzle designer"));
    QVERIFY(!designer.isEmpty());
    QVERIFY(waitFor([&] {
        return findCells(screenshot()) && cellXs.size() == boardSize && cellYs.size() == boardSize;
    }));

    // The frame is two pixels inside the cell's top edge.
    QImage shot;
    const auto framed = [&](int row, int column) {
        const int top = cellYs.at(row) - fieldSize / 2;
        for (int y = top - 1; y <= top + 2; ++y) {
            if ((shot.pixel(cellXs.at(column), y) & 0xffffff) == (hintSolid.rgb() & 0xffffff))
                return true;
        }
        return false;
    };
    // Two cells on a diagonal could as well be the other two.
    QVERIFY(press(1, {QPoint(0, 0)}));
    QVERIFY(press(1, {QPoint(1, 1)}));
    movePointer(offTheWindows);
    QVERIFY(waitFor([&] {
        shot = screenshot();
        return framed(0, 0) && framed(0, 1) && framed(1, 0) && framed(1, 1);
    }));
    QVERIFY(!framed(2, 2));
    QVERIFY(!framed(0, 2));

    // A stroke on along the top row makes it one solution, and frames none.
    QVERIFY(press(1, {QPoint(1, 0), QPoint(2, 0)}));
    movePointer(offTheWindows);
    QTest::qWait(500);
    shot = screenshot();
    for (int row = 0; row < boardSize; ++row) {
        for (int column = 0; column < boardSize; ++column)
            QVERIFY(!framed(row, column));
    }

    focusWindow(designer);
    key({QStringLiteral("alt+p")});
    QVERIFY(waitFor([] { return windowWithTitle(QStringLiteral("Puzzle designer")).isEmpty(); }));
    QVERIFY(waitFor([&] {
        return findCells(screenshot()) && cellXs.size() == boardSize && cellYs.size() == boardSize;
    }));
    QVERIFY(press(1, {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)}));
    QVERIFY(press(1, {QPoint(1, 1)}));
    QVERIFY(!waitForWindow(QStringLiteral("Well done")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_endtoend)
#include "tst_endtoend.moc"
