/*
 * Checks a dialog that asks for a puzzle's column and row counts, each kept within 3 to 30. Each
 * test builds its dialog from pointers to two local ints and reads the outcome back through
 * getColumns() and getRows(). The tests that need a running dialog hand whenModal a callback
 * before calling exec(), because exec() blocks until the dialog closes. That callback sets or
 * types values and sends the closing key, and the flag it returns is checked once exec() is back.
 */
#include "dimensiondialog.h"
#include "modalwatch.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class tst_dimensiondialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheSizePassedIn_data();
    void showsTheSizePassedIn();
    void anyCloseYieldsTheValuesShown_data();
    void anyCloseYieldsTheValuesShown();
    void typedTextStaysInRange_data();
    void typedTextStaysInRange();
    void focusRunsColumnsRowsOk();
};

// Looks the spin box up by object name at any depth below the dialog. The result is null when no
// child has that name, and callers use it unchecked, so the names here must match those the dialog
// sets.
static QSpinBox *box(const dimensionDialog &dialog, const char *name)
{
    return dialog.findChild<QSpinBox *>(QLatin1String(name));
}

void tst_dimensiondialog::showsTheSizePassedIn_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("shownColumns");
    QTest::addColumn<int>("shownRows");

    QTest::newRow("20 x 20") << 20 << 20 << 20 << 20;
    QTest::newRow("12 columns, 7 rows") << 12 << 7 << 12 << 7;
    QTest::newRow("3 columns, 30 rows") << 3 << 30 << 3 << 30;
    // Each value moves to the nearest limit: 0 columns becomes 3 and 50 rows becomes 30.
    QTest::newRow("clamped from outside") << 0 << 50 << 3 << 30;
    QTest::newRow("clamped negative") << -7 << 31 << 3 << 30;
}

// The row reads "Rows" [rows] "Columns" [columns], left to right.
void tst_dimensiondialog::showsTheSizePassedIn()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    // The dialog gets pointers to columns and rows, so copies are needed to tell later whether it
    // wrote through them.
    const int passedColumns = columns, passedRows = rows;
    dimensionDialog dialog(nullptr, &columns, &rows);

    auto *sizeRow = dialog.layout()->itemAt(0)->layout();
    QVERIFY(sizeRow);
    QCOMPARE(sizeRow->count(), 4);
    QCOMPARE(qobject_cast<QLabel *>(sizeRow->itemAt(0)->widget())->text(), QStringLiteral("Rows"));
    QCOMPARE(sizeRow->itemAt(1)->widget(), box(dialog, "rowsBox"));
    QCOMPARE(qobject_cast<QLabel *>(sizeRow->itemAt(2)->widget())->text(), QStringLiteral("Columns"));
    QCOMPARE(sizeRow->itemAt(3)->widget(), box(dialog, "columnsBox"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Puzzle dimensions"));

    QTEST(box(dialog, "rowsBox")->value(), "shownRows");
    QTEST(box(dialog, "columnsBox")->value(), "shownColumns");
    QTEST(dialog.getColumns(), "shownColumns");
    QTEST(dialog.getRows(), "shownRows");

    // No data row passes 9 rows, so a write through the pointer would make the comparison with
    // passedRows fail.
    box(dialog, "rowsBox")->setValue(9);
    QCOMPARE(dialog.getRows(), 9);
    QCOMPARE(rows, passedRows);
    QCOMPARE(columns, passedColumns);

    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
}

void tst_dimensiondialog::anyCloseYieldsTheValuesShown_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("newRows");
    QTest::addColumn<int>("newColumns");

    QTest::newRow("OK at once") << int(Qt::Key_Return) << int(QDialog::Accepted) << 20 << 20;
    // Rejecting does not bring back the initial 20 rows: the getters still give 15.
    QTest::newRow("Escape after changing rows") << int(Qt::Key_Escape) << int(QDialog::Rejected) << 15 << 20;
    QTest::newRow("30 rows, 3 columns") << int(Qt::Key_Return) << int(QDialog::Accepted) << 30 << 3;
}

void tst_dimensiondialog::anyCloseYieldsTheValuesShown()
{
    QFETCH(int, key);
    QFETCH(int, newRows);
    QFETCH(int, newColumns);
    int columns = 20, rows = 20;
    dimensionDialog dialog(nullptr, &columns, &rows);

    auto answered = whenModal<dimensionDialog>([&](dimensionDialog *shown) {
        box(*shown, "rowsBox")->setValue(newRows);
        box(*shown, "columnsBox")->setValue(newColumns);
        // The key goes to the dialog itself, so Return presses its default button and Escape
        // rejects it.
        QTest::keyClick(shown, Qt::Key(key));
    });
    QTEST(dialog.exec(), "result");
    QVERIFY(*answered);
    QCOMPARE(dialog.getColumns(), newColumns);
    QCOMPARE(dialog.getRows(), newRows);
}

void tst_dimensiondialog::typedTextStaysInRange_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");

    // The 3 is accepted, but 31 would exceed 30, so the 1 is refused and 3 remains.
    QTest::newRow("31 columns keeps the 3") << "columnsBox" << "31" << 3;
    // A 2 may still grow into 20, so it can be typed; confirmed alone it is below 3 and the box
    // returns to its earlier 12.
    QTest::newRow("2 columns falls back") << "columnsBox" << "2" << 12;
    QTest::newRow("100 rows keeps the 10") << "rowsBox" << "100" << 10;
    QTest::newRow("negative rows") << "rowsBox" << "-5" << 5;
    QTest::newRow("letters in rows") << "rowsBox" << "ab7" << 7;
    QTest::newRow("0 rows") << "rowsBox" << "0" << 7;
    QTest::newRow("30 columns") << "columnsBox" << "30" << 30;
}

// The text is typed over the whole box and confirmed with Return, which
// also accepts the dialog.
void tst_dimensiondialog::typedTextStaysInRange()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    int columns = 12, rows = 7;
    dimensionDialog dialog(nullptr, &columns, &rows);

    auto answered = whenModal<dimensionDialog>([&](dimensionDialog *shown) {
        QSpinBox *target = shown->findChild<QSpinBox *>(boxName);
        target->setFocus();
        // With the old text selected, the first accepted character replaces it instead of being
        // added to it.
        target->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(target, typed);
        QTest::keyClick(target, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(*answered);
    const int value = boxName == QLatin1String("rowsBox") ? dialog.getRows() : dialog.getColumns();
    QVERIFY(value >= 3 && value <= 30);
    QTEST(value, "expected");
}

void tst_dimensiondialog::focusRunsColumnsRowsOk()
{
    int columns = 5, rows = 6;
    dimensionDialog dialog(nullptr, &columns, &rows);
    dialog.show();
    // Without an active window there is no focus widget to compare.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // Focus starts in the columns box although the rows box stands further left, so keyboard input
    // gives columns first.
    QCOMPARE(QApplication::focusWidget(), box(dialog, "columnsBox"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(dialog, "rowsBox"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
             dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
}

QTEST_MAIN(tst_dimensiondialog)
#include "tst_dimensiondialog.moc"
