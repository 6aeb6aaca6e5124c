#include "gamebinary.h"
#include "xdriver.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace xdriver;

// The real game binary started as a terminal or a file manager starts it
// (run under xvfb-run): the options Qt programs answer, and the one puzzle
// file a file manager hands over, which the game opens once its window
// shows, or warns about and starts without a game.
class tst_commandline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void opensTheFileItIsGiven_data();
    void opensTheFileItIsGiven();
    void warnsAboutAFileThatDoesNotOpen_data();
    void warnsAboutAFileThatDoesNotOpen();

private:
    // The game's environment, with a runtime folder of its own: without
    // one Qt warns on the error channel, which the tests read.
    QProcessEnvironment environment() const;
    // Starts the game on argument, from the folder of the test's files.
    void startWith(const QString &argument);
    // Writes a file of the test's own; false when it could not be written.
    bool writeFile(const QString &name, const QByteArray &content);
    static int boardPixels(const QImage &shot);

    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir files;
    QProcess game;
};

// The cells' colour before anything is marked: only a board shows it.
static const QColor undecided(255, 255, 210);
static const int fieldSize = 30;

void tst_commandline::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(runtime.isValid());
    QVERIFY(files.isValid());
    QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
    QVERIFY(QFile::exists(gamebinary::path()));
    QVERIFY(gamebinary::writeSettings(home.path(), {{QStringLiteral("color undecided"), undecided},
                                                    {QStringLiteral("field size"), fieldSize}}));
}

void tst_commandline::cleanup()
{
    gamebinary::stop(game);
}

QProcessEnvironment tst_commandline::environment() const
{
    QProcessEnvironment variables = gamebinary::environment(home.path());
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return variables;
}

void tst_commandline::startWith(const QString &argument)
{
    game.setWorkingDirectory(files.path());
    gamebinary::start(game, environment(), {}, {argument});
}

bool tst_commandline::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(files.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

int tst_commandline::boardPixels(const QImage &shot)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            count += (shot.pixel(x, y) & 0xffffff) == (undecided.rgb() & 0xffffff) ? 1 : 0;
    }
    return count;
}

void tst_commandline::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("error");

    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringList{QStringLiteral("tallyweft " TALLYWEFT_VERSION "\n")} << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                            << QStringList{QStringLiteral("[options] [file]"), QStringLiteral("--version"),
                                           QStringLiteral("--help"),
                                           QStringLiteral("A puzzle file to open (.non or webpbn XML).")}
                            << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 1 << QStringList()
                                    << QStringLiteral("Unknown option 'frobnicate'.");
    QTest::newRow("two files") << QStringList{QStringLiteral("a.non"), QStringLiteral("b.non")} << 1 << QStringList()
                               << QStringLiteral("tallyweft opens one puzzle file at a time.");
}

// Answered on the standard channels, and the game ends without a window.
void tst_commandline::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QFETCH(QString, error);

    game.setProcessEnvironment(environment());
    game.start(gamebinary::path(), arguments);
    QVERIFY(game.waitForFinished(patience));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), exitCode);
    const QString printed = QString::fromLocal8Bit(game.readAllStandardOutput());
    const QString complaint = QString::fromLocal8Bit(game.readAllStandardError());
    if (output.isEmpty())
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    for (const QString &text : output)
        QVERIFY2(printed.contains(text), qPrintable(printed));
    if (error.isEmpty())
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    else
        QVERIFY2(complaint.contains(error), qPrintable(complaint));
}

void tst_commandline::opensTheFileItIsGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("absolutePath");
    QTest::addColumn<QString>("title");

    // X.X / XXX: three columns, two rows, six cells.
    const QByteArray cup("title \"Tiny cup\"\nwidth 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n");
    QTest::newRow(".non, as a file manager names it") << QStringLiteral("cup.non") << cup << true
                                                       << QStringLiteral("Tiny cup \u2013 tallyweft");
    QTest::newRow(".non, named from its folder") << QStringLiteral("cup.non") << cup << false
                                                 << QStringLiteral("Tiny cup \u2013 tallyweft");
    // Only ever a file's name, however a shell would read it.
    QTest::newRow("a name a shell would run") << QStringLiteral("$(touch owned); -x `id`.non") << cup << true
                                              << QStringLiteral("Tiny cup \u2013 tallyweft");
    QTest::newRow("webpbn XML")
        << QStringLiteral("cup.xml")
        << QByteArray("<?xml version=\"1.0\"?>\n<puzzleset>\n<puzzle type=\"grid\" defaultcolor=\"black\">\n"
                      "<title>Tiny XML cup</title>\n"
                      "<clues type=\"columns\"><line><count>2</count></line><line><count>1</count></line>"
                      "<line><count>2</count></line></clues>\n"
                      "<clues type=\"rows\"><line><count>1</count><count>1</count></line>"
                      "<line><count>3</count></line></clues>\n</puzzle>\n</puzzleset>\n")
        << true << QStringLiteral("Tiny XML cup \u2013 tallyweft");
}

// The window is named after the puzzle, and its cells show, with no
// warning beside it.
void tst_commandline::opensTheFileItIsGiven()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, absolutePath);
    QFETCH(QString, title);

    QVERIFY(writeFile(name, content));
    startWith(absolutePath ? files.filePath(name) : name);
    const QString window = waitForWindow(title);
    QVERIFY(!window.isEmpty());
    QVERIFY(waitFor([&] { return boardPixels(screenshot(window)) >= 6 * (fieldSize / 2) * (fieldSize / 2); }));
    QCOMPARE(gameWindows(), QStringList{window});
    QVERIFY(!QFile::exists(files.filePath(QStringLiteral("owned"))));
}

void tst_commandline::warnsAboutAFileThatDoesNotOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("no such file") << QStringLiteral("absent.non") << QByteArray();
    QTest::newRow("not a puzzle") << QStringLiteral("letter.non") << QByteArray("Dear friend,\nhow are you?\n");
    QTest::newRow("no solution") << QStringLiteral("knot.non")
                                 << QByteArray("width 2\nheight 2\nrows\n2\n0\ncolumns\n0\n2\n");
}

// The warning box stands over the window; once it is closed the game runs
// on, its window under its own name, with no board.
void tst_commandline::warnsAboutAFileThatDoesNotOpen()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);

    if (!content.isEmpty())
        QVERIFY(writeFile(name, content));
    startWith(files.filePath(name));
    QString warning;
    QVERIFY(waitFor([&] {
        return !(warning = windowWith(QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("_DIALOG"))).isEmpty();
    }));
    QCOMPARE(gameWindows().size(), 2);
    QCOMPARE(boardPixels(screenshot()), 0);

    focusWindow(warning);
    key({QStringLiteral("Return")});
    QVERIFY(waitFor([] { return gameWindows().size() == 1; }));
    const QString mainWindow = windowWithTitle(QStringLiteral("tallyweft"));
    QVERIFY(!mainWindow.isEmpty());
    QCOMPARE(gameWindows(), QStringList{mainWindow});
    QCOMPARE(game.state(), QProcess::Running);
    QCOMPARE(boardPixels(screenshot()), 0);
}

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
