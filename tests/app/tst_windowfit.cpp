// The main window on a real X server, run under xvfb-run with the screen
// size under test and without a window manager: a 30 x 30 board, larger
// than the screen, leaves the window on the screen as the server places it,
// and the player reaches every cell, scrolling with the wheel to the last
// one and marking it with a click. The pointer comes from xdotool.

#include "dimensiondialog.h"
#include "gamefolders.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "nonobutton.h"
#include "randomsource.h"
#include "xdriver.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

class tst_windowfit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void largeBoardScrollsInAWindowOnTheScreen_data();
    void largeBoardScrollsInAWindowOnTheScreen();

private:
    static QRect serverGeometry(const QWidget &window);
    static bool wheelUntil(QScrollBar *bar, int button);

    QTemporaryDir configHome;
};

static const QColor solid(50, 50, 150);

void tst_windowfit::initTestCase()
{
    QVERIFY(configHome.isValid());
    useGameFoldersIn(configHome.path());
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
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
    nonobutton *last = *std::max_element(cells.cbegin(), cells.cend(), [](QWidget *a, QWidget *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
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

QTEST_MAIN(tst_windowfit)
#include "tst_windowfit.moc"
