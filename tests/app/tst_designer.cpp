#include "designdialogs.h"
#include "designerwindow.h"
#include "designjudge.h"
#include "errortext.h"
#include "modalwatch.h"
#include "nonobutton.h"
#include "nonogame.h"
#include "nonopuzzle.h"
#include "puzzlecode.h"
#include "settingsstore.h"
#include "windowdriver.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture written as rows separated by '|', "#" a solid cell.
struct picture
{
    // The width of the first row. The other rows are not checked against it, so a text must have
    // rows of equal length.
    int columns = 0;
    // One mask for each row, from the top, with the leftmost cell in the highest bit used.
    std::vector<linemask> rows;

    explicit picture(const QString &text)
    {
        const QStringList lines = text.split(QLatin1Char('|'));
        columns = int(lines.first().size());
        for (const QString &line : lines) {
            // Each cell shifts the earlier ones up by one bit: "#." becomes binary 10, which is 2,
            // and ".#" becomes 1, so "#.|.#" gives the rows 2 and 1.
            linemask row = 0;
            for (const QChar cell : line)
                row = (row << 1) | (cell == QLatin1Char('#') ? 1 : 0);
            rows.push_back(row);
        }
    }
};

// Draws with the keys, as a player without a mouse does: the arrows take
// the cursor to the top left cell and on, and Space toggles a cell; every
// cell that the picture and the board differ in is toggled.
void drawWithKeys(designerWindow &window, const QString &text)
{
    const picture wanted(text);
    // Read once, before any key is sent. Each cell is visited once, so a toggle never makes this
    // copy wrong for a cell still to come.
    const std::vector<linemask> drawn = window.board().picture();
    // The cursor may be anywhere, so Up and Left are pressed at least as often as the board has
    // rows and columns. This counts on the cursor stopping at the edges.
    for (std::size_t row = 0; row <= wanted.rows.size(); ++row)
        QTest::keyClick(&window, Qt::Key_Up);
    for (int column = 0; column < wanted.columns; ++column)
        QTest::keyClick(&window, Qt::Key_Left);
    for (int row = 0; row < int(wanted.rows.size()); ++row) {
        for (int column = 0; column < wanted.columns; ++column) {
            // Matches the bit order of picture: with three columns, column 0 is bit 4 and column 2
            // is bit 1.
            const linemask bit = linemask(1) << (wanted.columns - 1 - column);
            if ((wanted.rows[row] ^ drawn[row]) & bit)
                QTest::keyClick(&window, Qt::Key_Space);
            if (column + 1 < wanted.columns)
                QTest::keyClick(&window, Qt::Key_Right);
        }
        // Right was pressed one time fewer than there are columns, so as many presses of Left lead
        // back to the first column before Down.
        for (int column = 1; column < wanted.columns; ++column)
            QTest::keyClick(&window, Qt::Key_Left);
        QTest::keyClick(&window, Qt::Key_Down);
    }
}

// The clue labels' texts, the columns' from the left, then the rows' from
// the top.
QStringList clueTexts(QWidget &window)
{
    QList<QLabel *> labels = window.findChild<QWidget *>(QStringLiteral("boardView"))->findChildren<QLabel *>();
    // The labels can have different parents, so their places are compared in window coordinates.
    // Sorting by height first puts the column clues, which stand above the board, before the row
    // clues.
    std::sort(labels.begin(), labels.end(), [](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(a->window(), QPoint()), pb = b->mapTo(b->window(), QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList texts;
    // Line ends and runs of spaces become single spaces, so that a column's clues "1\n1" and a
    // row's "1 1" read alike.
    for (QLabel *label : labels)
        texts << label->text().trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    return texts;
}

// Has to be the window's own text to the letter, or the wait for it to go away would end at once.
const QString checking = QStringLiteral("Checking the clues...");

} // namespace

// The class holds no data: each test builds the windows it needs, so none depends on what another
// one drew.
class tst_designer : public QObject
{
    Q_OBJECT

private slots:
    void judgeTellsTheNewestPictureOnly();
    void verdictFollowsTheDrawing_data();
    void verdictFollowsTheDrawing();
    void undoAndRedoChangeTheVerdict();
    void savedDesignReadsBack();
    void dialogsGiveWhatWasEntered();
    void designMenuPlaysTheDesign();
};

// An expert picture whose judging takes a while is overtaken by a small
// one: only the small one's verdict is told.
void tst_designer::judgeTellsTheNewestPictureOnly()
{
    const decodedpuzzle expert = puzzleFromCode("20x20-E-3850JV3-K");
    QCOMPARE(expert.error, codeerror::none);
    designJudge judge;
    QSignalSpy judged(&judge, &designJudge::judged);
    judge.judge(20, expert.puzzle->solution());
    QVERIFY(judge.busy());
    const picture diagonal(QStringLiteral("#.|.#"));
    judge.judge(diagonal.columns, diagonal.rows);
    QVERIFY(judged.wait(20000));
    // Gives a verdict on the overtaken picture time to arrive, which the count below would then
    // show.
    QTest::qWait(50);
    QCOMPARE(judged.count(), 1);
    QVERIFY(!judge.busy());
    QCOMPARE(judge.verdict().solutions, designsolutions::several);
    // The other solution is ".#|#.", with the same clues of 1 everywhere, so all four cells
    // differ.
    QCOMPARE(judge.verdict().differing, picture(QStringLiteral("##|##")).rows);

    // The same picture again, this time not overtaken: the judge still works after dropping a run.
    judge.judge(20, expert.puzzle->solution());
    QVERIFY(judged.wait(20000));
    QCOMPARE(judge.verdict().solutions, designsolutions::one);
    QCOMPARE(judge.verdict().grade.grade, puzzlegrade::expert);
}

void tst_designer::verdictFollowsTheDrawing_data()
{
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("verdict");
    // Columns from the left, then rows from the top.
    QTest::addColumn<QStringList>("clues");

    // No cell is toggled here, so the verdict has to come without any drawing.
    QTest::newRow("blank") << "...|..." << "One solution. Grade: Medium" << QStringList{"0", "0", "0", "0", "0"};
    QTest::newRow("diagonal") << "#..|.#." << "Several solutions: the framed cells differ between two of them."
                              << QStringList{"1", "1", "0", "1", "1"};
    // The columns hold 1, 1 and 2 cells, the rows 3 and 1. The full row settles the first, and the
    // column of 2 then places the last cell.
    QTest::newRow("row and a cell") << "###|..#" << "One solution. Grade: Hard"
                                    << QStringList{"1", "1", "2", "3", "1"};
    QTest::newRow("two blocks in a column") << "#.#|...|#.#" << "One solution. Grade: Easy"
                                            << QStringList{"1 1", "0", "1 1", "1 1", "0", "1 1"};
}

void tst_designer::verdictFollowsTheDrawing()
{
    QFETCH(QString, drawn);
    QFETCH(QString, verdict);
    QFETCH(QStringList, clues);

    const picture wanted(drawn);
    designerWindow window(nullptr, wanted.columns, int(wanted.rows.size()), settingsStore::load().display);
    window.show();
    drawWithKeys(window, drawn);
    // The picture, the design and the clues have to be right as soon as the keys are handled. Only
    // the verdict may lag behind.
    QCOMPARE(window.board().picture(), wanted.rows);
    QCOMPARE(window.design().goal, wanted.rows);
    QCOMPARE(clueTexts(window), clues);
    // Waits for any verdict, not the expected one, so that a wrong one fails the comparison below
    // right away and is shown there.
    QTRY_VERIFY_WITH_TIMEOUT(window.verdictText() != checking, 20000);
    QCOMPARE(window.verdictText(), verdict);
}

// Two cells on a diagonal can swap with the other two; a third cell settles
// them. The cells two solutions differ in are framed while they do.
void tst_designer::undoAndRedoChangeTheVerdict()
{
    designerWindow window(nullptr, 2, 2, settingsStore::load().display);
    window.show();
    const QString several = QStringLiteral("Several solutions: the framed cells differ between two of them.");
    const QString one = QStringLiteral("One solution. Grade: Hard");
    // Counts the cells with an outline of any kind, the cursor's included.
    const auto framed = [&window] {
        int count = 0;
        for (nonobutton *cell : window.findChildren<nonobutton *>())
            count += cell->outlineColor().isValid() ? 1 : 0;
        return count;
    };
    drawWithKeys(window, QStringLiteral("#.|.#"));
    QTRY_COMPARE_WITH_TIMEOUT(window.verdictText(), several, 20000);
    // The cursor's frame is on one cell; the four differ.
    QCOMPARE(framed(), 4);
    // Only the top right cell differs from the board, so Space is pressed once, and the single
    // undo below is enough to bring the diagonal back.
    drawWithKeys(window, QStringLiteral("##|.#"));
    QCOMPARE(window.board().picture(), picture(QStringLiteral("##|.#")).rows);
    QTRY_COMPARE_WITH_TIMEOUT(window.verdictText(), one, 20000);
    // With one solution left no cells differ, and the cursor's frame is the only one.
    QCOMPARE(framed(), 1);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.board().picture(), picture(QStringLiteral("#.|.#")).rows);
    QTRY_COMPARE_WITH_TIMEOUT(window.verdictText(), several, 20000);
    QVERIFY(child<QPushButton>(window, "redoButton")->isEnabled());
    child<QPushButton>(window, "redoButton")->click();
    QCOMPARE(window.board().picture(), picture(QStringLiteral("##|.#")).rows);
    QTRY_COMPARE_WITH_TIMEOUT(window.verdictText(), one, 20000);
}

void tst_designer::savedDesignReadsBack()
{
    QTemporaryDir folder;
    designerWindow window(nullptr, 4, 3, settingsStore::load().display);
    drawWithKeys(window, QStringLiteral("##..|.##.|...#"));
    // A property is a line of the file: a line end typed into one does not
    // end it early.
    window.setCredits({QStringLiteral("Steps\nDown"), QStringLiteral("Ren\u00e9"), QString()});
    const QString path = folder.filePath(QStringLiteral("steps.non"));
    QVERIFY(window.saveDesignAt(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const nonfile read = readNonFile(saved.readAll().toStdString());
    QCOMPARE(read.error.kind, nonerrorkind::none);
    QCOMPARE(read.goal, picture(QStringLiteral("##..|.##.|...#")).rows);
    QVERIFY(read.rowClues == cluetable({{2}, {2}, {1}}));
    QVERIFY(read.columnClues == cluetable({{1}, {2}, {1}, {1}}));
    QCOMPARE(propertyValue(read, "title"), std::string("Steps Down"));
    QCOMPARE(propertyValue(read, "by"), QStringLiteral("Ren\u00e9").toStdString());
    // No licence given, none written.
    QCOMPARE(read.properties.size(), std::size_t(2));

    // A folder in the way: nothing is written, and the reason is given.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.non")));
    const writeOutcome refused = window.saveDesignAt(folder.filePath(QStringLiteral("taken.non")));
    QVERIFY(!refused);
    QVERIFY(!refused.reason.isEmpty());

    // A title a line edit takes but a clue file's line cannot hold: the
    // file saved before stays as it was, and the reason says why.
    QVERIFY(saved.seek(0));
    const QByteArray before = saved.readAll();
    window.setCredits({QString(9000, QLatin1Char('&')), QString(), QString()});
    const writeOutcome tooLong = window.saveDesignAt(path);
    QVERIFY(!tooLong);
    QCOMPARE(tooLong.reason, errortext::puzzleTextTooLong());
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), before);
}

void tst_designer::dialogsGiveWhatWasEntered()
{
    designSizeDialog size(nullptr, 15, 15);
    auto *columns = child<QSpinBox>(size, "columnsBox");
    auto *rows = child<QSpinBox>(size, "rowsBox");
    QCOMPARE(columns->minimum(), 1);
    QCOMPARE(columns->maximum(), 63);
    QCOMPARE(rows->minimum(), 1);
    QCOMPARE(rows->maximum(), 63);
    // Both values lie outside the range, and a spin box takes the nearest limit: 70 becomes 63 and
    // 0 becomes 1.
    columns->setValue(70);
    rows->setValue(0);
    QCOMPARE(size.columns(), 63);
    QCOMPARE(size.rows(), 1);

    designCreditsDialog credits(nullptr, {QStringLiteral("Kept"), QString(), QStringLiteral("CC0")});
    QCOMPARE(child<QLineEdit>(credits, "titleEdit")->text(), QStringLiteral("Kept"));
    // Only the author is edited. It comes back without the spaces round it, and the other two
    // fields come back as they were handed in.
    child<QLineEdit>(credits, "authorEdit")->setText(QStringLiteral("  Ana  "));
    const designCredits given = credits.credits();
    QCOMPARE(given.title, QStringLiteral("Kept"));
    QCOMPARE(given.author, QStringLiteral("Ana"));
    QCOMPARE(given.licence, QStringLiteral("CC0"));
}

// The menu item asks a size, the designer draws, Play puts the design on
// the board of the window, and its code opens it again elsewhere.
void tst_designer::designMenuPlaysTheDesign()
{
    MainWindow window;
    QList<QAction *> items = window.menuBar()->actions().first()->menu()->actions();
    const int design = items.indexOf(child<QAction>(window, "designAction"));
    // The item's place is checked through its neighbours: right after the daily puzzle, with quit
    // still last.
    QCOMPARE(items.at(design - 1), child<QAction>(window, "dailyAction"));
    QCOMPARE(items.last(), child<QAction>(window, "quitAction"));

    // Cancelled at the size, or closed, nothing changes.
    auto cancelled = whenModal<designSizeDialog>([](designSizeDialog *dialog) { dialog->reject(); });
    child<QAction>(window, "designAction")->trigger();
    QVERIFY(*cancelled);
    auto closed = whenModal<designSizeDialog>([](designSizeDialog *dialog) {
        // Set up before accept(), since the designer opens only once the size dialog has closed.
        // Until then the watcher's timer finds a modal window of another type and goes on polling.
        whenModal<designerWindow>([](designerWindow *designer) { designer->reject(); });
        dialog->accept();
    });
    child<QAction>(window, "designAction")->trigger();
    QVERIFY(*closed);
    QVERIFY(cells(window).isEmpty());

    const QString drawn = QStringLiteral("#.#|###");
    auto played = whenModal<designSizeDialog>([drawn](designSizeDialog *dialog) {
        // The size has to fit the text drawn below, three columns by two rows, as drawWithKeys()
        // takes its steps from the text and not from the board.
        child<QSpinBox>(*dialog, "columnsBox")->setValue(3);
        child<QSpinBox>(*dialog, "rowsBox")->setValue(2);
        whenModal<designerWindow>([drawn](designerWindow *designer) {
            designer->setCredits({QStringLiteral("Crown"), QString(), QString()});
            drawWithKeys(*designer, drawn);
            child<QPushButton>(*designer, "playButton")->click();
        });
        dialog->accept();
    });
    child<QAction>(window, "designAction")->trigger();
    // Tells only that the size dialog was answered. That the designer drew and played shows in the
    // six cells, the title and the clues that follow.
    QVERIFY(*played);
    QCOMPARE(cells(window).size(), 6);
    QCOMPARE(window.windowTitle(), QStringLiteral("Crown \u2013 tallyweft"));
    QCOMPARE(clueTexts(window), QStringList({"2", "1", "2", "1 1", "3"}));

    QVERIFY(child<QAction>(window, "copyCodeAction")->isEnabled());
    child<QAction>(window, "copyCodeAction")->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    QVERIFY2(code.startsWith(QLatin1String("3x2-S-")), qPrintable(code));

    // A second window with no game of its own, so its clues can come only from the code typed into
    // the dialog.
    MainWindow other;
    whenModal<QInputDialog>([code](QInputDialog *dialog) {
        dialog->setTextValue(code);
        dialog->accept();
    });
    child<QAction>(other, "openCodeAction")->trigger();
    QCOMPARE(clueTexts(other), clueTexts(window));
    child<QAction>(other, "copyCodeAction")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
}

// Creates the QApplication that the widgets, the clipboard and the timers of whenModal() need.
QTEST_MAIN(tst_designer)
#include "tst_designer.moc"
