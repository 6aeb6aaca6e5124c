// The main window on a real X server, run under xvfb-run with the screen
// size under test and without a window manager: a 30 x 30 board, larger
// than the screen, leaves the window on the screen as the server places it,
// and the player reaches every cell, scrolling with the wheel to the last
// one and marking it with a click. The pointer comes from xdotool.

#include "boardzoom.h"
#include "dimensiondialog.h"
#include "gamefolders.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "nonfile.h"
#include "nonobutton.h"
#include "nonopuzzle.h"
#include "randomsource.h"
#include "xdriver.h"

#include <QAction>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class tst_windowfit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void largeBoardScrollsInAWindowOnTheScreen_data();
    void largeBoardScrollsInAWindowOnTheScreen();
    void largestFileFitsAndZoomsByTheWheel();

private:
    static QRect serverGeometry(const QWidget &window);
    static bool wheelUntil(QScrollBar *bar, int button);
    static nonobutton *lastCell(const QList<nonobutton *> &cells);

    QTemporaryDir configHome;
};

static const QColor solid(50, 50, 150);

void tst_windowfit::initTestCase()
{
    QVERIFY(configHome.isValid());
    useGameFoldersIn(configHome.path());
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

// The bottom right cell. Cells sit in blocks, so they are compared by
// their place in the window.
nonobutton *tst_windowfit::lastCell(const QList<nonobutton *> &cells)
{
    return *std::max_element(cells.cbegin(), cells.cend(), [](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(a->window(), QPoint());
        const QPoint pb = b->mapTo(b->window(), QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

// The window's place and size as the X server has them.
QRect tst_windowfit::serverGeometry(const QWidget &window)
{
    return xdriver::windowGeometry(QString::number(window.winId()));
}

// Turns the wheel (X button 5 down, 7 right) over the board until the bar
// is at its end; false if it never gets there.
bool tst_windowfit::wheelUntil(QScrollBar *bar, int button)
{
    for (int turn = 0; turn < 60 && bar->value() < bar->maximum(); ++turn) {
        xdriver::click(button);
        QTest::qWait(20);
    }
    return bar->value() == bar->maximum();
}

void tst_windowfit::largeBoardScrollsInAWindowOnTheScreen_data()
{
    QTest::addColumn<int>("fieldSize");
    // Taller than the screen but narrower: with 30 rows of 20 the window
    // is only a few pixels taller than 768 with Qt 5 and a few shorter with
    // Qt 6, whose fonts' line heights differ.
    QTest::newRow("cells of 22") << 22;
    QTest::newRow("cells of 40") << 40;
}

void tst_windowfit::largeBoardScrollsInAWindowOnTheScreen()
{
    QFETCH(int, fieldSize);
    QSettings().setValue(QStringLiteral("field size"), fieldSize);
    // A puzzle of its own: the height of the column clues, and with it the
    // window's, varies from puzzle to puzzle.
    randomsource::shared().seed(4030);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto answered = whenModal<dimensionDialog>([](dimensionDialog *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("columnsBox"))->setValue(30);
        dialog->findChild<QSpinBox *>(QStringLiteral("rowsBox"))->setValue(30);
        dialog->accept();
    });
    window.findChild<QAction *>(QStringLiteral("newGameAction"))->trigger();
    QVERIFY(*answered);

    const QList<nonobutton *> cells = window.findChildren<nonobutton *>();
    QCOMPARE(cells.size(), 900);
    const QRect screen = window.screen()->availableGeometry();
    QTRY_VERIFY2(window.sizeHint().height() > screen.height(), "the window fits this screen: nothing to test");

    // As tall as the screen, as wide as the board or the screen.
    QTRY_COMPARE(serverGeometry(window).height(), screen.height());
    const QRect placed = serverGeometry(window);
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("window %1,%2 %3 x %4 on a screen of %5 x %6")
                                                     .arg(placed.x())
                                                     .arg(placed.y())
                                                     .arg(placed.width())
                                                     .arg(placed.height())
                                                     .arg(screen.width())
                                                     .arg(screen.height())));
    auto *view = window.findChild<QScrollArea *>(QStringLiteral("boardView"));
    QVERIFY(view);
    QScrollBar *across = view->horizontalScrollBar();
    QScrollBar *down = view->verticalScrollBar();
    // The scroll bars settle once the server has resized the window.
    QTRY_VERIFY(down->isVisible()
                && (across->isVisible() ? placed.width() == screen.width()
                                        : view->widget()->sizeHint().width() <= view->viewport()->width()));

    // The last cell, out of sight at first, comes into sight with the wheel.
    nonobutton *last = lastCell(cells);
    QWidget *viewport = view->viewport();
    const auto inSight = [&] {
        return viewport->rect().contains(QRect(last->mapTo(viewport, QPoint()), last->size()));
    };
    QVERIFY(!inSight());
    const QPoint middle = viewport->mapToGlobal(viewport->rect().center());
    xdriver::movePointer(middle);
    QVERIFY(wheelUntil(down, 5));
    if (across->isVisible())
        QVERIFY(wheelUntil(across, 7));
    QVERIFY(inSight());

    // A click there marks it, on the screen too.
    const QPoint centre = last->mapToGlobal(last->rect().center());
    QCOMPARE(QApplication::widgetAt(centre), last);
    xdriver::movePointer(centre);
    xdriver::click(1);
    auto *undoButton = window.findChild<QPushButton *>(QStringLiteral("undoButton"));
    QTRY_VERIFY(undoButton->isEnabled());
    // Off the centre, clear of any mark; plain or in the highlight's shade.
    const QPoint sample = centre - QPoint(fieldSize / 4, fieldSize / 4);
    const auto shown = [&] {
        const QRgb pixel = xdriver::onScreen(QRect(sample, QSize(1, 1))).pixel(0, 0);
        return (pixel & 0xffffff) == (solid.rgb() & 0xffffff) || (pixel & 0xffffff) == (solid.darker(108).rgb() & 0xffffff);
    };
    QTRY_VERIFY(shown());
}

// A 63 x 63 puzzle file opens with cells that fit the screen where they
// can, never below the smallest size, and the window stays on the screen;
// Ctrl with the real wheel over a cell zooms in, the plain wheel scrolls,
// and the far corner, scrolled to, takes a click.
void tst_windowfit::largestFileFitsAndZoomsByTheWheel()
{
    QSettings().setValue(QStringLiteral("field size"), 20);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("large.non"));
    {
        randomsource::shared().seed(63);
        const nonopuzzle puzzle(63, 63);
        nonfile file;
        file.columnClues = puzzle.columnClues();
        file.rowClues = puzzle.rowClues();
        file.goal = puzzle.solution();
        const std::string text = writeNonFile(file);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(text.data(), qint64(text.size())), qint64(text.size()));
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>(QStringLiteral("openFileAction"))->trigger();
    QFileDialog *dialog = nullptr;
    for (QFileDialog *shown : window.findChildren<QFileDialog *>())
        if (shown->isVisible())
            dialog = shown;
    QVERIFY(dialog);
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_COMPARE(window.findChildren<nonobutton *>().size(), 63 * 63);
    QList<nonobutton *> cells = window.findChildren<nonobutton *>();
    const auto side = [&] { return cells.first()->width(); };
    QVERIFY2(side() >= boardZoom::smallestCell && side() < 20, qPrintable(QString::number(side())));

    const QRect screen = window.screen()->availableGeometry();
    QTRY_VERIFY(screen.contains(serverGeometry(window)));
    auto *view = window.findChild<QScrollArea *>(QStringLiteral("boardView"));
    QWidget *viewport = view->viewport();
    QTRY_VERIFY(viewport->isVisible());

    // Ctrl and the wheel up over a cell zoom in by a step.
    const int fitted = side();
    QWidget *first = cells.first();
    xdriver::movePointer(first->mapToGlobal(first->rect().center()));
    xdriver::xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    xdriver::click(4);
    xdriver::xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    QTRY_VERIFY(side() > fitted);
    QTRY_VERIFY(screen.contains(serverGeometry(window)));

    // The far corner comes into sight with the wheel and takes a click.
    nonobutton *last = lastCell(cells);
    xdriver::movePointer(viewport->mapToGlobal(viewport->rect().center()));
    QScrollBar *down = view->verticalScrollBar();
    QScrollBar *across = view->horizontalScrollBar();
    if (down->isVisible())
        QVERIFY(wheelUntil(down, 5));
    if (across->isVisible())
        QVERIFY(wheelUntil(across, 7));
    QTRY_VERIFY(viewport->rect().contains(QRect(last->mapTo(viewport, QPoint()), last->size())));
    const QPoint centre = last->mapToGlobal(last->rect().center());
    QCOMPARE(QApplication::widgetAt(centre), last);
    xdriver::movePointer(centre);
    xdriver::click(1);
    auto *undoButton = window.findChild<QPushButton *>(QStringLiteral("undoButton"));
    QTRY_VERIFY(undoButton->isEnabled());
}

QTEST_MAIN(tst_windowfit)
#include "tst_windowfit.moc"
