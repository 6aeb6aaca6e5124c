// The View menu: zooming the running board in and out and back to the
// stored cell size, by its items, their keys and Ctrl with the wheel; and
// a puzzle file's board larger than the screen opening smaller.

#include "boardzoom.h"
#include "nonfile.h"
#include "nonopuzzle.h"
#include "randomsource.h"
#include "settingsstore.h"
#include "windowdriver.h"

#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWheelEvent>

class tst_zoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void viewMenuStandsBetweenGameAndHelp();
    void zoomSteps_data();
    void zoomSteps();
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();
    void newBoardStartsAtTheStoredSize();
    void largeFileFitsTheScreen_data();
    void largeFileFitsTheScreen();

private:
    // Writes a generated columns x rows puzzle with its goal; returns its path.
    QString writePuzzle(int columns, int rows);
    void openFile(MainWindow &window, const QString &path);

    QTemporaryDir home;
};

void tst_zoom::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
}

void tst_zoom::init()
{
    QVERIFY(QDir(home.filePath(QStringLiteral("config"))).removeRecursively());
    QVERIFY(QDir(home.filePath(QStringLiteral("data"))).removeRecursively());
}

QString tst_zoom::writePuzzle(int columns, int rows)
{
    randomsource::shared().seed(11);
    const nonopuzzle puzzle(columns, rows);
    nonfile file;
    file.columnClues = puzzle.columnClues();
    file.rowClues = puzzle.rowClues();
    file.goal = puzzle.solution();
    const QString path = home.filePath(QStringLiteral("%1x%2.non").arg(columns).arg(rows));
    QFile out(path);
    const std::string text = writeNonFile(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), qint64(text.size())) != qint64(text.size()))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_zoom::openFile(MainWindow &window, const QString &path)
{
    if (!cells(window).isEmpty())
        whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    child<QAction>(window, "openFileAction")->trigger();
    for (auto *dialog : window.findChildren<QFileDialog *>(QStringLiteral("puzzleFileDialog"))) {
        if (dialog->isVisible()) {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
    }
    QFAIL("no file dialog");
}

static QStringList menuTitles(MainWindow &window)
{
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

void tst_zoom::viewMenuStandsBetweenGameAndHelp()
{
    MainWindow window;
    QCOMPARE(menuTitles(window), (QStringList{"&Game", "&View", "&Help"}));
    QMenu *view = window.menuBar()->actions().at(1)->menu();
    QStringList items;
    for (QAction *action : view->actions())
        items << action->objectName();
    QCOMPARE(items, (QStringList{"zoomInAction", "zoomOutAction", "actualSizeAction"}));
    QVERIFY(child<QAction>(window, "zoomInAction")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl++"))));
    QCOMPARE(child<QAction>(window, "zoomOutAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    QCOMPARE(child<QAction>(window, "actualSizeAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    // Nothing to zoom before the first board.
    for (const char *name : {"zoomInAction", "zoomOutAction", "actualSizeAction"})
        QVERIFY2(!child<QAction>(window, name)->isEnabled(), name);
}

void tst_zoom::zoomSteps_data()
{
    QTest::addColumn<int>("stored");
    // i in, o out, 0 actual size, by the keys
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("in and back") << 20 << "ii0" << QList<int>{24, 28, 20};
    QTest::newRow("out and back") << 20 << "oo0" << QList<int>{17, 15, 20};
    QTest::newRow("out to the smallest") << 15 << "oooo" << QList<int>{13, 12, 12, 12};
    QTest::newRow("in to the largest") << 35 << "iii0" << QList<int>{40, 40, 40, 35};
}

// Every step changes the cells of the board alone: the stored size, and
// what the next window starts with, stay.
void tst_zoom::zoomSteps()
{
    QFETCH(int, stored);
    QFETCH(QString, keys);
    QFETCH(QList<int>, sizes);
    storedSettings settings = settingsStore::load();
    settings.display.fieldSize = stored;
    QVERIFY(settingsStore::save(settings));
    const QByteArray before = [] {
        QFile file(settingsFile::userFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startGame(window, 7, 6);
    // The keys reach the window's shortcuts while it is active.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(cells(window).first()->width(), stored);
    for (int i = 0; i < keys.size(); ++i) {
        const Qt::Key key = keys.at(i) == QLatin1Char('i') ? Qt::Key_Plus
            : keys.at(i) == QLatin1Char('o')                ? Qt::Key_Minus
                                                            : Qt::Key_0;
        QTest::keyClick(&window, key, Qt::ControlModifier);
        const QList<nonobutton *> board = cells(window);
        for (nonobutton *cell : board)
            QCOMPARE(cell->size(), QSize(sizes.at(i), sizes.at(i)));
        QCOMPARE(child<QAction>(window, "zoomInAction")->isEnabled(), sizes.at(i) < boardZoom::largestCell);
        QCOMPARE(child<QAction>(window, "zoomOutAction")->isEnabled(), sizes.at(i) > boardZoom::smallestCell);
        QCOMPARE(child<QAction>(window, "actualSizeAction")->isEnabled(), sizes.at(i) != stored);
        // The cells stay in their grid, side by side.
        QCOMPARE(board.at(1)->mapTo(&window, QPoint()) - board.at(0)->mapTo(&window, QPoint()),
                 QPoint(sizes.at(i), 0));
        // The window follows the board.
        QVERIFY(window.centralWidget()->geometry().contains(board.last()->mapTo(&window, QPoint())));
    }
    QFile file(settingsFile::userFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(settingsStore::load().display.fieldSize, stored);
}

void tst_zoom::ctrlWheelZooms_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("size");
    QTest::newRow("Ctrl, up") << int(Qt::ControlModifier) << 120 << 24;
    QTest::newRow("Ctrl, down") << int(Qt::ControlModifier) << -120 << 17;
    QTest::newRow("no Ctrl") << int(Qt::NoModifier) << 120 << 20;
}

// Over a cell, as the player turns it.
void tst_zoom::ctrlWheelZooms()
{
    QFETCH(int, modifiers);
    QFETCH(int, turn);
    QFETCH(int, size);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startGame(window, 5, 5);
    // A wheel event sent by hand stays with its receiver; a real one over a
    // cell goes on to the view (the real-window test turns a real wheel).
    QWidget *viewport = child<QScrollArea>(window, "boardView")->viewport();
    const QPoint at = cells(window).at(12)->mapTo(viewport, QPoint(5, 5));
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(cells(window).first()->width(), size);
}

// A new game after zooming starts at the stored size, as it always did.
void tst_zoom::newBoardStartsAtTheStoredSize()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startGame(window, 5, 5);
    child<QAction>(window, "zoomInAction")->trigger();
    QCOMPARE(cells(window).first()->width(), 24);
    whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    startGame(window, 6, 6);
    QCOMPARE(cells(window).first()->width(), 20);
    QVERIFY(!child<QAction>(window, "actualSizeAction")->isEnabled());
}

void tst_zoom::largeFileFitsTheScreen_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fits");
    QTest::newRow("1 x 1, at the stored size") << 1 << 1 << true;
    QTest::newRow("63 x 63, smaller or scrolled") << 63 << 63 << false;
    QTest::newRow("40 x 20") << 40 << 20 << false;
}

// The offscreen screen is 800 x 600: a large board's cells shrink until it
// fits, down to the smallest size, and the view scrolls beyond that.
void tst_zoom::largeFileFitsTheScreen()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, fits);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    openFile(window, writePuzzle(columns, rows));
    QTRY_COMPARE(cells(window).size(), columns * rows);
    const int side = cells(window).first()->width();
    auto *view = child<QScrollArea>(window, "boardView");
    const QSize board = view->widget()->sizeHint();
    if (fits) {
        QCOMPARE(side, 20);
    } else {
        QVERIFY2(side < 20 && side >= boardZoom::smallestCell, qPrintable(QString::number(side)));
        // Fitted where it can be, once the window has taken its new size;
        // only at the smallest size may it scroll.
        if (side > boardZoom::smallestCell) {
            QTRY_VERIFY2(board.width() <= view->viewport()->width() && board.height() <= view->viewport()->height(),
                         qPrintable(QStringLiteral("board %1 x %2 in %3 x %4, cells of %5")
                                        .arg(board.width())
                                        .arg(board.height())
                                        .arg(view->viewport()->width())
                                        .arg(view->viewport()->height())
                                        .arg(side)));
        }
    }
    QVERIFY(window.frameGeometry().width() <= window.screen()->availableGeometry().width());
    // The stored size is not the fitted one; Actual size goes to it.
    QCOMPARE(settingsStore::load().display.fieldSize, 20);
    QCOMPARE(child<QAction>(window, "actualSizeAction")->isEnabled(), side != 20);
    if (side != 20) {
        child<QAction>(window, "actualSizeAction")->trigger();
        QCOMPARE(cells(window).last()->width(), 20);
    }
}

QTEST_MAIN(tst_zoom)
#include "tst_zoom.moc"
