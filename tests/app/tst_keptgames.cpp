/*
 * Drives a real MainWindow through its actions, buttons and keys, then checks the kept game files,
 * the texts shown and the keyboard focus. A modal dialog blocks the call that opens it, so a test
 * that expects one arms a handler with whenModal first, triggers the action, and reads what the
 * handler stored once the action returns. Where one dialog leads to another, the handlers nest or
 * wait side by side. One temporary home serves all tests; initTestCase points the environment at
 * it and init empties it, so that counts of kept files concern the running test alone.
 */
#include "failingwrites.h"
#include "windowdriver.h"

#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

// What the window does so that no game is lost and the player always
// knows: every unfinished game is kept, a failed save is said below the
// board, and a failed settings or puzzle file write in a box.
class tst_keptgames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void escapedNewGameKeepsTheUnfinishedGame();
    void failedSaveIsSaidBelowTheBoard();
    void unfinishedGamesContinueAndGo();
    void boardHasTheFocusAfterAnOpenedGame();
    void cursorShowsOnlyWithTheFocus();
    void hintLineGoesWithTheNextGame();
    void failedSettingsSaveIsSaid();
    void failedPuzzleFileSaveIsSaid();

private:
    QTemporaryDir home;
};

namespace {

// Answers the question about the running game with OK.
void answerOk()
{
    // This only arms the answer, so it has to be called before the step that brings up the
    // question.
    whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
}

// Arms a handler for a message box, runs act and returns the text of the box. The list is empty if
// none appeared, so callers check its size before they read first(). It is shared with the
// handler, which can still be waiting when this function has returned.
QStringList warningAfter(const std::function<void()> &act)
{
    auto text = std::make_shared<QStringList>();
    whenModal<QMessageBox>([text](QMessageBox *box) {
        *text << box->text();
        box->accept();
    });
    act();
    return *text;
}

} // namespace

void tst_keptgames::initTestCase()
{
    QVERIFY(home.isValid());
    // Qt derives the standard settings and data paths from these two variables on Unix desktops,
    // so they are set before a window is made.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
}

void tst_keptgames::init()
{
    // removeRecursively() deletes the home folder itself too, so it is made again under the same
    // path, which the environment still names.
    QVERIFY(QDir(home.path()).removeRecursively());
    QVERIFY(QDir().mkpath(home.path()));
}

// At the start no game is on the board, so New game asks nothing, and its
// dialog starts a game whatever closes it: the kept game stays.
void tst_keptgames::escapedNewGameKeepsTheUnfinishedGame()
{
    QList<bool> marked;
    {
        MainWindow first;
        startGame(first, 5, 5);
        QTest::mouseClick(cells(first).at(6), Qt::LeftButton);
    }
    MainWindow second;
    auto *continueAction = child<QAction>(second, "continueAction");
    QVERIFY(continueAction->isEnabled());
    auto escaped = whenModal<dimensionDialog>([](dimensionDialog *dialog) {
        // With 4 columns no number of rows gives 25 cells, so the size check below can tell this
        // game from the kept 5 x 5 one.
        child<QSpinBox>(*dialog, "columnsBox")->setValue(4);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    child<QAction>(second, "newGameAction")->trigger();
    QVERIFY(*escaped);
    QCOMPARE(keptFiles().size(), 2);
    QVERIFY(continueAction->isEnabled());

    // The escaped game is running now, so continuing another one asks first.
    answerOk();
    continueAction->trigger();
    QCOMPARE(cells(second).size(), 25);
    QVERIFY(child<QPushButton>(second, "undoButton")->isEnabled());
    QVERIFY(continueAction->isEnabled()); // the escaped game is kept too
}

void tst_keptgames::failedSaveIsSaidBelowTheBoard()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startGame(window, 5, 5);
    auto *status = child<QLabel>(window, "saveStatus");
    QVERIFY(status->isHidden());
    const QString kept = keptFiles().first();
    {
        // The limit lasts for this inner scope only; the save after the second click works again
        // and takes the message back.
        fileSizeLimit limit(64);
        QTest::mouseClick(cells(window).at(0), Qt::LeftButton);
    }
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().contains(QStringLiteral("not being saved")), qPrintable(status->text()));
    QVERIFY(status->text().contains(QDir::toNativeSeparators(kept)));
    QVERIFY(status->geometry().top() >= child<QWidget>(window, "boardView")->geometry().bottom());

    QTest::mouseClick(cells(window).at(1), Qt::LeftButton);
    QVERIFY(status->isHidden());
    QVERIFY(status->text().isEmpty());
}

void tst_keptgames::unfinishedGamesContinueAndGo()
{
    MainWindow window;
    startGame(window, 3, 3);
    // From the second game on, each start is asked about. At the end 5 x 3 is on the board, with 4
    // x 3 and 3 x 3 behind it.
    for (const int columns : {4, 5}) {
        answerOk();
        startGame(window, columns, 3);
    }
    QStringList sizes;
    auto listed = whenModal<QDialog>([&](QDialog *dialog) {
        auto *list = child<QTreeWidget>(*dialog, "unfinishedList");
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            sizes << list->topLevelItem(row)->text(0);
        // The most recent first: the 4 x 3 game goes, after a question.
        answerOk();
        child<QPushButton>(*dialog, "removeButton")->click();
        sizes << QStringLiteral("then");
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            sizes << list->topLevelItem(row)->text(0);
        answerOk(); // the running game's question, after the list
        child<QPushButton>(*dialog, "continueButton")->click();
    });
    child<QAction>(window, "unfinishedAction")->trigger();
    QVERIFY(*listed);
    // "then" divides the rows read before Remove from those read after it. The running 5 x 3 game
    // is in neither part.
    QCOMPARE(sizes, QStringList({"4 x 3", "3 x 3", "then", "3 x 3"}));
    QCOMPARE(cells(window).size(), 9);
    // The 4 x 3 game is gone; 3 x 3 is on the board and 5 x 3 went back among the unfinished.
    QCOMPARE(keptFiles().size(), 2);

    auto emptied = whenModal<QDialog>([&](QDialog *dialog) {
        answerOk();
        child<QPushButton>(*dialog, "removeAllButton")->click();
        QCOMPARE(child<QTreeWidget>(*dialog, "unfinishedList")->topLevelItemCount(), 0);
        dialog->reject();
    });
    child<QAction>(window, "unfinishedAction")->trigger();
    QVERIFY(*emptied);
    QCOMPARE(keptFiles().size(), 1); // the game on the board stays
    QVERIFY(!child<QAction>(window, "continueAction")->isEnabled());
}

// Space marks the board: after a game opens, the focus is the window's,
// not a control's that Space would press.
void tst_keptgames::boardHasTheFocusAfterAnOpenedGame()
{
    MainWindow window;
    window.show();
    startGame(window, 5, 5);
    child<QAction>(window, "copyCodeAction")->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    answerOk();
    auto entered = whenModal<QInputDialog>([code](QInputDialog *dialog) {
        dialog->setTextValue(code + QStringLiteral("\n"));
        dialog->accept();
    });
    child<QAction>(window, "openCodeAction")->trigger();
    QVERIFY(*entered);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&window));
    // The first Space brings up the keyboard cursor and the second marks its cell, so it takes two
    // before there is a move to undo.
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(child<QPushButton>(window, "solutionButton")->text(), QStringLiteral("Show solution"));
    QVERIFY(child<QPushButton>(window, "undoButton")->isEnabled());
}

void tst_keptgames::cursorShowsOnlyWithTheFocus()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    startGame(window, 4, 4);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Right);
    nonobutton *framed = nullptr;
    for (nonobutton *cell : cells(window)) {
        if (cell->outlineColor().isValid())
            framed = cell;
    }
    QVERIFY(framed);
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != &window);
    QVERIFY(!framed->outlineColor().isValid());
    window.setFocus(Qt::MouseFocusReason);
    QVERIFY(framed->outlineColor().isValid());
}

// The hint's line appears with a hint and goes, room and all, with the
// next game.
void tst_keptgames::hintLineGoesWithTheNextGame()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startGame(window, 5, 5);
    // The size hint is the room the layout asks for, whatever size the window has at the moment.
    const int heightWithout = window.centralWidget()->sizeHint().height();
    child<QAction>(window, "hintAction")->trigger();
    auto *line = child<QLabel>(window, "hintText");
    QVERIFY(line->isVisible());
    QVERIFY(window.centralWidget()->sizeHint().height() > heightWithout);
    // The same puzzle again, so that its clues take the same room.
    child<QAction>(window, "copyCodeAction")->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    answerOk();
    auto entered = whenModal<QInputDialog>([code](QInputDialog *dialog) {
        dialog->setTextValue(code);
        dialog->accept();
    });
    child<QAction>(window, "openCodeAction")->trigger();
    QVERIFY(*entered);
    QVERIFY(line->isHidden());
    QCOMPARE(window.centralWidget()->sizeHint().height(), heightWithout);
}

void tst_keptgames::failedSettingsSaveIsSaid()
{
    // A file where the settings folder goes.
    QFile blocker(home.filePath(QStringLiteral("config/tallyweft")));
    // init left the home empty, so the parent folder is needed before the blocking file can be
    // created in it.
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config"))));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MainWindow window;
    const QStringList warnings = warningAfter([&] {
        // A message box is a QDialog as well, but the settings dialog opens first and takes this
        // handler, which leaves the warning to the other one.
        whenModal<QDialog>([](QDialog *dialog) { dialog->accept(); });
        child<QAction>(window, "settingsAction")->trigger();
    });
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("settings could not be saved")), qPrintable(warnings.first()));
    QVERIFY(warnings.first().contains(QDir::toNativeSeparators(home.filePath(QStringLiteral("config/tallyweft")))));
}

void tst_keptgames::failedPuzzleFileSaveIsSaid()
{
    MainWindow window;
    startGame(window, 4, 4);
    const QString path = home.filePath(QStringLiteral("puzzle.non"));
    const QByteArray earlier = "width 1\nheight 1\nrows\n1\ncolumns\n1\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(earlier), qint64(earlier.size()));
    file.close();
    QStringList warnings;
    {
        fileSizeLimit limit(16);
        warnings = warningAfter([&] {
            child<QAction>(window, "saveFileAction")->trigger();
            for (auto *dialog : window.findChildren<QFileDialog *>(QStringLiteral("puzzleFileDialog"))) {
                if (dialog->isVisible()) {
                    // The file exists already. The dialog's own question about replacing it would
                    // be a message box too, and the handler waiting for the warning would take it.
                    dialog->setOption(QFileDialog::DontConfirmOverwrite);
                    dialog->selectFile(path);
                    // accept() is protected in QFileDialog, so it is called by name through the
                    // meta-object.
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            }
        });
    }
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QDir::toNativeSeparators(path)), qPrintable(warnings.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A failed save must leave the 34 bytes of the earlier puzzle as they were, neither cut at the
    // limit nor emptied.
    QCOMPARE(file.readAll(), earlier);
}

QTEST_MAIN(tst_keptgames)
#include "tst_keptgames.moc"
