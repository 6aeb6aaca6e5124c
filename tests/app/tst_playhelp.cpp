// The help for the player in a real window, on an X server under xvfb-run
// without a window manager, played with the X pointer and keyboard through
// xdotool and read back from the screen: finished clues struck through,
// the keyboard cursor's frame and a hint's framed cells and sentence. With
// TALLYWEFT_SCREENSHOTS naming a folder, the screens are kept there too.

#include "acceptance.h"
#include "dimensiondialog.h"
#include "gamefolders.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "nonobutton.h"
#include "randomsource.h"
#include "xdriver.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

constexpr int size = 10;
constexpr unsigned seed = 11;

// What the X server shows of a widget.
QImage widgetOnScreen(const QWidget *widget)
{
    return xdriver::onScreen(QRect(widget->mapToGlobal(QPoint()), widget->size()));
}

// Gives the events that xdotool made time to arrive; the checks that
// follow wait on their own for what they look for.
void settle()
{
    QTest::qWait(300);
}

} // namespace

using namespace xdriver;

class tst_playhelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void finishedCluesKeysAndHint();

private:
    QTemporaryDir configHome;
};

void tst_playhelp::initTestCase()
{
    QVERIFY(configHome.isValid());
    useGameFoldersIn(configHome.path());
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QSettings().setValue(QStringLiteral("grey finished clues"), 1);
}

void tst_playhelp::finishedCluesKeysAndHint()
{
    MainWindow window;
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    randomsource::shared().seed(seed);
    auto answered = whenModal<dimensionDialog>([](dimensionDialog *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("columnsBox"))->setValue(size);
        dialog->findChild<QSpinBox *>(QStringLiteral("rowsBox"))->setValue(size);
        dialog->accept();
    });
    window.findChild<QAction *>(QStringLiteral("newGameAction"))->trigger();
    QVERIFY(*answered);
    randomsource::shared().seed(seed);
    const std::vector<linemask> solution = acceptPuzzle(size, size)->solution();

    QList<nonobutton *> cells = window.findChildren<nonobutton *>();
    std::sort(cells.begin(), cells.end(), [](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapToGlobal(QPoint()), pb = b->mapToGlobal(QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QCOMPARE(cells.size(), size * size);
    QList<QLabel *> rowLabels;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->alignment() & Qt::AlignRight)
            rowLabels << label;
    }
    std::sort(rowLabels.begin(), rowLabels.end(),
              [](QWidget *a, QWidget *b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
    QCOMPARE(rowLabels.size(), size);
    const auto clickCell = [](QWidget *cell, int button) {
        movePointer(cell->mapToGlobal(cell->rect().center()));
        click(button);
    };

    // The first three rows as the solution has them, by the X pointer:
    // their clues are struck through on the screen.
    settle();
    const QImage before = widgetOnScreen(rowLabels.at(0));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < size; ++column) {
            const bool solid = (solution.at(row) >> (size - 1 - column)) & 1;
            clickCell(cells.at(row * size + column), solid ? 1 : 3);
        }
    }
    movePointer(QPoint(900, 700));
    settle();
    for (int row = 0; row < 3; ++row)
        QTRY_VERIFY_WITH_TIMEOUT(rowLabels.at(row)->text().contains(QStringLiteral("<s ")), patience);
    QVERIFY(!rowLabels.at(3)->text().contains(QStringLiteral("<s ")));
    QTRY_VERIFY_WITH_TIMEOUT(widgetOnScreen(rowLabels.at(0)) != before, patience);
    QVERIFY(keepScreenshot(widgetOnScreen(&window), QStringLiteral("finished-clues")));

    // The keyboard: the first arrow shows the cursor, a frame in the
    // highlight colour, on the cell the pointer was last on (the last one
    // clicked); the next moves it down.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    key({QStringLiteral("Down"), QStringLiteral("Down")});
    settle();
    nonobutton *cursor = cells.at(3 * size + size - 1);
    const QColor highlight = cursor->palette().color(QPalette::Highlight);
    QTRY_COMPARE_WITH_TIMEOUT(cursor->outlineColor(), highlight, patience);
    QTRY_COMPARE_WITH_TIMEOUT(widgetOnScreen(cursor).pixelColor(0, cursor->height() / 2), highlight, patience);
    QVERIFY(keepScreenshot(widgetOnScreen(&window), QStringLiteral("keyboard-cursor")));

    // A hint: its sentence in the new bar, its cells framed on the screen
    // in the hint colours, no cell changed.
    key({QStringLiteral("ctrl+h")});
    settle();
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QLabel *>(QStringLiteral("hintText")), patience);
    auto *sentence = window.findChild<QLabel *>(QStringLiteral("hintText"));
    QVERIFY2(sentence->text().startsWith(QStringLiteral("Row ")) || sentence->text().startsWith(QStringLiteral("Column ")),
             qPrintable(sentence->text()));
    // The whole sentence is on the screen, wrapped if need be.
    QVERIFY(sentence->isVisible());
    QVERIFY(sentence->height() >= sentence->heightForWidth(sentence->width()));
    QVERIFY(window.frameGeometry().bottom() < QGuiApplication::primaryScreen()->geometry().bottom());
    QVERIFY(keepScreenshot(widgetOnScreen(&window), QStringLiteral("hint")));
    int framed = 0;
    for (nonobutton *cell : cells) {
        if (!cell->outlineColor().isValid() || cell == cursor)
            continue;
        ++framed;
        QTRY_COMPARE_WITH_TIMEOUT(widgetOnScreen(cell).pixelColor(0, cell->height() / 2), cell->outlineColor(), patience);
    }
    QVERIFY(framed > 0);
}

QTEST_MAIN(tst_playhelp)
#include "tst_playhelp.moc"
