/*
 * Drives the settings dialog as a player would and compares what its getters return with the
 * values it was built from. Tests that need a modal dialog first register a handler with
 * whenModal, then call exec(); the handler presses keys or buttons and closes the dialog, and the
 * results are checked once exec() returns. Other tests work on a dialog that is just built, or
 * shown without exec(). They share one settings sample and a field-by-field comparison, and
 * initTestCase has to redirect the user folders before a dialog is built.
 */
#include "modalwatch.h"
#include "nonobutton_base.h"
#include "settingsdialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(displaySettings)

class tst_settingsdialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest pairs slots by name: one ending in _data fills the table for the test of the same
    // name, which then runs once per row. Renaming one without the other breaks the pair.
    void okWithoutChangesReturnsInput_data();
    void okWithoutChangesReturnsInput();
    void finishedCluesCheckbox();
    void clampsWhatItShowsButKeepsFieldSize();
    void fieldSizeResizesAllSwatches();
    void typedFieldSizeStaysInRange_data();
    void typedFieldSizeStaysInRange();
    void colourPickerChangesOneColour_data();
    void colourPickerChangesOneColour();
    void resetThenOkOrCancel_data();
    void resetThenOkOrCancel();
    void focusOrder();
    void returnPressesOk_data();
    void returnPressesOk();
    void followsFieldSize_data();
    void followsFieldSize();
    void destroyedWithFocusAnywhere_data();
    void destroyedWithFocusAnywhere();

private:
    static displaySettings sample();

    // A member rather than a local, so the folder lasts through all the test functions and is
    // deleted with the test object.
    QTemporaryDir configHome;
};

// The colour picker keeps its custom colours in the user's settings.
void tst_settingsdialog::initTestCase()
{
    // A failure here skips the remaining tests, so none of them runs against the user's real
    // folders.
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // The game is kept in the data folder: a folder of the test's own too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(configHome.path() + QStringLiteral("/data")));
}

// Every colour is different, so a dialog that swaps two fields is caught. Colours and field size
// also differ from the reset defaults, and 27 lies inside the 15 to 40 range of the size box.
displaySettings tst_settingsdialog::sample()
{
    displaySettings display;
    display.solid = QColor(10, 20, 30);
    display.blank = QColor(40, 50, 60);
    display.undecided = QColor(70, 80, 90);
    display.hintSolid = QColor(100, 110, 120);
    display.hintBlank = QColor(130, 140, 150);
    display.fieldSize = 27;
    return display;
}

// Finds the swatch by object name at any depth. The result is null if the name is unknown and
// callers use it unchecked, so the names must match those the dialog sets.
static nonobutton_base *swatch(const QWidget &dialog, const QString &name)
{
    return dialog.findChild<nonobutton_base *>(name);
}

// A failed QCOMPARE marks the test as failed but returns only from this helper; the calling test
// goes on. A field added to displaySettings is compared only once it gets a line here.
static void compareDisplay(const displaySettings &actual, const displaySettings &expected)
{
    QCOMPARE(actual.solid, expected.solid);
    QCOMPARE(actual.blank, expected.blank);
    QCOMPARE(actual.undecided, expected.undecided);
    QCOMPARE(actual.hintSolid, expected.hintSolid);
    QCOMPARE(actual.hintBlank, expected.hintBlank);
    QCOMPARE(actual.fieldSize, expected.fieldSize);
    QCOMPARE(actual.greyFinishedClues, expected.greyFinishedClues);
}

void tst_settingsdialog::okWithoutChangesReturnsInput_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("clickMode");
    QTest::addColumn<int>("fieldSize");
    QTest::addColumn<bool>("greyFinished");

    // Columns and rows differ in the other two rows, so swapping them would show. Those rows also
    // use the limits 3 and 30 for the grid and 15 and 40 for the field size, which must pass
    // unclamped.
    QTest::newRow("defaults") << 20 << 20 << 0 << 20 << false;
    QTest::newRow("small, tap mode") << 3 << 4 << 1 << 15 << false;
    QTest::newRow("large, finished clues grey") << 30 << 29 << 0 << 40 << true;
}

void tst_settingsdialog::okWithoutChangesReturnsInput()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, clickMode);
    QFETCH(int, fieldSize);
    QFETCH(bool, greyFinished);
    displaySettings display = sample();
    display.fieldSize = fieldSize;
    display.greyFinishedClues = greyFinished;
    settingsDialog dialog(nullptr, columns, rows, display, clickMode);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));

    // Registered before exec(), which blocks in its own event loop until the dialog is closed;
    // nothing after it could press OK.
    auto answered = whenModal<settingsDialog>([](settingsDialog *shown) {
        shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(*answered);
    QCOMPARE(dialog.getColumns(), columns);
    QCOMPARE(dialog.getRows(), rows);
    QCOMPARE(dialog.getClickMode(), clickMode);
    compareDisplay(dialog.getDisplaySettings(), display);

    auto *list = dialog.findChild<QComboBox *>(QStringLiteral("clickModeList"));
    // Position counts as well as text: the tap mode data row passes 1, and entry 1 is the tap
    // entry.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("left and right click"));
    QCOMPARE(list->itemText(1), QStringLiteral("left click or tap"));
}

// The new checkbox sits below the dialog's earlier controls, above OK and
// Cancel; "Reset to defaults" leaves it alone.
void tst_settingsdialog::finishedCluesCheckbox()
{
    settingsDialog dialog(nullptr, 20, 20, sample(), 0);
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("greyFinishedCluesBox"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Grey out finished clues"));
    QVERIFY(!box->isChecked());
    QLayout *layout = dialog.layout();
    const int boxIndex = layout->indexOf(box);
    // indexOf gives -1 for a widget that is not directly in this layout. A missing box would then
    // fail here, as the right side is never below 0.
    QCOMPARE(boxIndex, layout->indexOf(dialog.findChild<QPushButton *>(QStringLiteral("resetButton"))) + 1);
    QCOMPARE(layout->indexOf(dialog.findChild<QDialogButtonBox *>()), boxIndex + 1);

    // Ticked before the reset because the box starts unticked: only a ticked box can show that the
    // reset did not clear it.
    box->setChecked(true);
    dialog.findChild<QPushButton *>(QStringLiteral("resetButton"))->click();
    QVERIFY(box->isChecked());
    QVERIFY(dialog.getDisplaySettings().greyFinishedClues);
}

void tst_settingsdialog::clampsWhatItShowsButKeepsFieldSize()
{
    displaySettings display = sample();
    display.fieldSize = 50;
    settingsDialog dialog(nullptr, 1, 45, display, 0);

    // Columns go from 1 up to 3 and rows from 45 down to 30, and the getters return the clamped
    // numbers. The field size differs: its box shows 40, while the swatches and the returned
    // settings stay at 50 as long as the box is not changed.
    QCOMPARE(dialog.getColumns(), 3);
    QCOMPARE(dialog.getRows(), 30);
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("fieldSizeBox"))->value(), 40);
    QCOMPARE(swatch(dialog, QStringLiteral("solidSwatch"))->maximumSize(), QSize(50, 50));
    QCOMPARE(dialog.getDisplaySettings().fieldSize, 50);
}

void tst_settingsdialog::fieldSizeResizesAllSwatches()
{
    settingsDialog dialog(nullptr, 20, 20, sample(), 0);
    dialog.findChild<QSpinBox *>(QStringLiteral("fieldSizeBox"))->setValue(33);

    const auto swatches = dialog.findChildren<nonobutton_base *>();
    QCOMPARE(swatches.size(), 5);
    for (auto *button : swatches) {
        // Equal minimum and maximum pin the swatch to exactly 33 by 33, whatever room the layout
        // has.
        QCOMPARE(button->minimumSize(), QSize(33, 33));
        QCOMPARE(button->maximumSize(), QSize(33, 33));
    }
    QCOMPARE(dialog.getDisplaySettings().fieldSize, 33);
}

void tst_settingsdialog::typedFieldSizeStaysInRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");

    // The 4 could still become a valid number and is accepted; 45 is above 40, so the 5 is
    // refused. Return then finds 4, which is below 15, and the box goes back to its previous
    // value, the sample's 27.
    QTest::newRow("45 keeps the 4 and falls back") << "45" << 27;
    // Both digits are accepted, since 10 is only too small so far, but it is still below 15 on
    // Return and gives way to 27.
    QTest::newRow("10") << "10" << 27;
    // 40 is valid, and the second 0 is refused because 400 is too large.
    QTest::newRow("400") << "400" << 40;
    // The minus sign is refused as the range has no negative numbers, which leaves 30.
    QTest::newRow("negative") << "-30" << 30;
    QTest::newRow("inside") << "16" << 16;
}

void tst_settingsdialog::typedFieldSizeStaysInRange()
{
    QFETCH(QString, typed);
    settingsDialog dialog(nullptr, 20, 20, sample(), 0);

    auto answered = whenModal<settingsDialog>([&](settingsDialog *shown) {
        auto *box = shown->findChild<QSpinBox *>(QStringLiteral("fieldSizeBox"));
        box->setFocus();
        // With the old 27 selected, the first accepted key replaces it instead of adding to it.
        box->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(box, typed);
        // This one key both commits the typed number and accepts the dialog; no button is clicked
        // here.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(*answered);
    const int fieldSize = dialog.getDisplaySettings().fieldSize;
    QVERIFY(fieldSize >= 15 && fieldSize <= 40);
    QTEST(fieldSize, "expected");
}

void tst_settingsdialog::colourPickerChangesOneColour_data()
{
    QTest::addColumn<QString>("swatchName");
    QTest::addColumn<bool>("pick");

    for (const char *name : {"solidSwatch", "blankSwatch", "undecidedSwatch", "hintSolidSwatch",
                             "hintBlankSwatch"}) {
        QTest::addRow("%s picked", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s cancelled", name) << QString::fromLatin1(name) << false;
    }
}

// A press on a swatch opens the picker on the current colour; only the
// swatch's own colour changes, and the blank swatch keeps its "X".
void tst_settingsdialog::colourPickerChangesOneColour()
{
    QFETCH(QString, swatchName);
    QFETCH(bool, pick);
    const displaySettings before = sample();
    settingsDialog dialog(nullptr, 20, 20, before, 0);
    const QColor picked(1, 222, 3);

    QColor offered;
    // Starts as a real flag, so that reading it after exec() is valid even if the outer handler
    // never replaced it.
    auto pickerShown = std::make_shared<bool>(false);
    auto answered = whenModal<settingsDialog>([&](settingsDialog *shown) {
        // The inner handler is registered before the click that opens the picker, so it is in
        // place when the picker appears. Both handlers capture locals by reference, which is sound
        // because exec() returns before those locals end.
        pickerShown = whenModal<QColorDialog>([&](QColorDialog *picker) {
            offered = picker->currentColor();
            if (pick) {
                picker->setCurrentColor(picked);
                picker->accept();
            } else {
                QTest::keyClick(picker, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(swatch(*shown, swatchName), Qt::LeftButton);
        shown->accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(*answered);
    QVERIFY(*pickerShown);

    displaySettings expected = before;
    // Points into expected, so the same pointer gives the old colour and takes the new one. For
    // blankSwatch, picked: offered must be (40, 50, 60), then expected.blank becomes (1, 222, 3)
    // and the other four colours stay.
    QColor *member = swatchName == QLatin1String("solidSwatch")       ? &expected.solid
                     : swatchName == QLatin1String("blankSwatch")     ? &expected.blank
                     : swatchName == QLatin1String("undecidedSwatch") ? &expected.undecided
                     : swatchName == QLatin1String("hintSolidSwatch") ? &expected.hintSolid
                                                                      : &expected.hintBlank;
    // Has to come before the assignment below, which overwrites the old colour.
    QCOMPARE(offered, *member);
    if (pick)
        *member = picked;
    compareDisplay(dialog.getDisplaySettings(), expected);
    // Building the colour from rgb() drops alpha and finer precision, so the swatch is compared by
    // its 8-bit red, green and blue.
    QCOMPARE(swatch(dialog, swatchName)->color(), QColor(member->rgb()));
    QCOMPARE(swatch(dialog, QStringLiteral("blankSwatch"))->text(), QStringLiteral("X"));
    QCOMPARE(swatch(dialog, QStringLiteral("solidSwatch"))->text(), QString());
}

void tst_settingsdialog::resetThenOkOrCancel_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("reset, OK") << true;
    QTest::newRow("reset, Cancel") << false;
}

void tst_settingsdialog::resetThenOkOrCancel()
{
    QFETCH(bool, accept);
    // None of these values is the default the reset restores, so each one checked below as a
    // default must really have changed.
    settingsDialog dialog(nullptr, 7, 9, sample(), 1);

    auto answered = whenModal<settingsDialog>([&](settingsDialog *shown) {
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("resetButton")), Qt::LeftButton);
        auto *buttons = shown->findChild<QDialogButtonBox *>();
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(dialog.exec(), int(accept ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(*answered);

    // After Cancel the caller reads nothing; the values are checked anyway to
    // show that the reset did happen inside the dialog.
    QCOMPARE(dialog.getColumns(), 20);
    QCOMPARE(dialog.getRows(), 20);
    // The reset leaves the click mode alone: it is still the 1 passed in.
    QCOMPARE(dialog.getClickMode(), 1);
    // greyFinishedClues is not set here, nor in sample(), so both sides of the comparison hold the
    // struct's own initial value.
    displaySettings defaults;
    defaults.solid = QColor(50, 50, 150);
    defaults.blank = QColor(215, 215, 215);
    defaults.undecided = QColor(255, 255, 255);
    defaults.hintSolid = QColor(150, 150, 255);
    defaults.hintBlank = QColor(255, 0, 0);
    defaults.fieldSize = 20;
    compareDisplay(dialog.getDisplaySettings(), defaults);
    for (auto *button : dialog.findChildren<nonobutton_base *>())
        QCOMPARE(button->maximumSize(), QSize(20, 20));
    QCOMPARE(swatch(dialog, QStringLiteral("blankSwatch"))->text(), QStringLiteral("X"));
    QCOMPARE(swatch(dialog, QStringLiteral("hintSolidSwatch"))->color(), QColor(defaults.hintSolid.rgb()));
}

void tst_settingsdialog::focusOrder()
{
    settingsDialog dialog(nullptr, 20, 20, sample(), 0);
    dialog.show();
    // Until the window is active, the application has no focus widget to compare or to send Tab
    // to.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    const QList<QWidget *> expected{
        dialog.findChild<QSpinBox *>(QStringLiteral("columnsBox")),
        dialog.findChild<QSpinBox *>(QStringLiteral("rowsBox")),
        dialog.findChild<QComboBox *>(QStringLiteral("clickModeList")),
        dialog.findChild<QSpinBox *>(QStringLiteral("fieldSizeBox")),
        swatch(dialog, QStringLiteral("solidSwatch")),
        swatch(dialog, QStringLiteral("blankSwatch")),
        swatch(dialog, QStringLiteral("undecidedSwatch")),
        swatch(dialog, QStringLiteral("hintSolidSwatch")),
        swatch(dialog, QStringLiteral("hintBlankSwatch")),
        dialog.findChild<QPushButton *>(QStringLiteral("resetButton")),
        dialog.findChild<QCheckBox *>(QStringLiteral("greyFinishedCluesBox")),
        buttons->button(QDialogButtonBox::Ok),
        buttons->button(QDialogButtonBox::Cancel),
    };
    QCOMPARE(QApplication::focusWidget(), expected.first());
    for (int i = 1; i < expected.size(); ++i) {
        // Each Tab goes to the widget that has the focus now, so the loop walks the dialog's real
        // tab chain and stops at the first wrong step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected.at(i));
    }
}

// Closes every colour picker that opens while it lives, and counts them.
class pickerCloser : public QObject
{
public:
    // A filter on the application object sees the events of every object in the main thread, so it
    // needs no pointer to a picker that does not exist yet.
    pickerCloser() { qApp->installEventFilter(this); }
    ~pickerCloser() override { qApp->removeEventFilter(this); }
    int closed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *picker = qobject_cast<QColorDialog *>(watched);
        if (picker && event->type() == QEvent::Show) {
            ++closed;
            // The Show event arrives before the picker has finished opening, so the rejection
            // waits for the next turn of the event loop. Passing the picker as context drops the
            // call if the picker is destroyed first.
            QTimer::singleShot(0, picker, &QDialog::reject);
        }
        // The event is only watched; returning true would keep it from its target.
        return false;
    }
};

void tst_settingsdialog::returnPressesOk_data()
{
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<bool>("clicked");

    for (const char *name : {"solidSwatch", "blankSwatch", "undecidedSwatch", "hintSolidSwatch", "hintBlankSwatch",
                             "resetButton"}) {
        QTest::addRow("%s clicked", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s reached by Tab", name) << QString::fromLatin1(name) << false;
    }
}

// Return presses OK, whatever control the player used last: a click on a
// swatch (a colour picked) or on "Reset to defaults" leaves no focus on
// it, and one that the Tab key focused lets Return go to OK.
void tst_settingsdialog::returnPressesOk()
{
    QFETCH(QString, controlName);
    QFETCH(bool, clicked);
    settingsDialog dialog(nullptr, 20, 20, sample(), 0);
    const QColor picked(1, 222, 3);

    auto pickerShown = std::make_shared<bool>(false);
    // The handler stores its findings here and the checks follow exec(). A failed QVERIFY inside
    // the lambda would return from the lambda alone and leave the dialog open.
    bool active = false, okIsDefault = false, focusKept = false;
    int pickersReopened = 0;
    auto answered = whenModal<settingsDialog>([&](settingsDialog *shown) {
        active = QTest::qWaitForWindowActive(shown);
        okIsDefault = shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isDefault();
        // This lookup covers the reset button and the swatches alike, so it relies on swatches
        // being push buttons too.
        auto *control = shown->findChild<QPushButton *>(controlName);
        if (clicked) {
            // Only swatches open a picker. For the reset button no handler is registered and
            // pickerShown stays false.
            if (controlName != QLatin1String("resetButton")) {
                pickerShown = whenModal<QColorDialog>([&](QColorDialog *picker) {
                    picker->setCurrentColor(picked);
                    picker->accept();
                });
            }
            QTest::mouseClick(control, Qt::LeftButton);
            // The window system activates the dialog again after the
            // picker, which the offscreen platform leaves to the program.
            shown->activateWindow();
            active = active && QTest::qWaitForWindowActive(shown);
            focusKept = control->hasFocus();
        } else {
            control->setFocus(Qt::TabFocusReason);
        }
        // Created after the wanted picker has closed, so it counts only pickers that Return opens.
        // It also closes them, as an open picker could otherwise hold up the key press below.
        pickerCloser closer;
        QWidget *focused = QApplication::focusWidget();
        // After a click there may be no focus widget at all; the key then goes to the dialog
        // itself, whose default button should take it.
        QTest::keyClick(focused ? focused : shown, Qt::Key_Return);
        pickersReopened = closer.closed;
        // If Return did not close the dialog, this lets exec() end, and the test fails on the
        // result instead of hanging.
        if (shown->isVisible())
            shown->reject();
    });
    const int result = dialog.exec();
    QVERIFY(*answered);
    QVERIFY(active);
    QVERIFY(okIsDefault);
    QCOMPARE(pickersReopened, 0);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!focusKept);
    if (clicked && controlName == QLatin1String("solidSwatch")) {
        QVERIFY(*pickerShown);
        QCOMPARE(dialog.getDisplaySettings().solid, picked);
    }
    // Shows that the click really did reset the colours, and that the focus check was not passed
    // by a click that did nothing.
    if (clicked && controlName == QLatin1String("resetButton"))
        QCOMPARE(dialog.getDisplaySettings().solid, QColor(50, 50, 150));
}

void tst_settingsdialog::followsFieldSize_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("40 to 15 shrinks") << 40 << 15;
    // The smallest possible step, where even one pixel less per swatch must make the dialog lower.
    QTest::newRow("40 to 39 shrinks") << 40 << 39;
    QTest::newRow("15 to 40 grows") << 15 << 40;
}

// The shown dialog takes the size its swatches need, smaller as well as
// larger.
void tst_settingsdialog::followsFieldSize()
{
    QFETCH(int, from);
    QFETCH(int, to);
    displaySettings display = sample();
    display.fieldSize = from;
    settingsDialog dialog(nullptr, 20, 20, display, 0);
    dialog.show();
    // The size is read only once the window is on display, so that it is the laid-out size and not
    // an initial guess.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize before = dialog.size();

    dialog.findChild<QSpinBox *>(QStringLiteral("fieldSizeBox"))->setValue(to);
    // Read straight after setValue, with no event processing between, so the dialog must have
    // resized by the time the call returns.
    QCOMPARE(dialog.size(), dialog.sizeHint());
    QVERIFY(to < from ? dialog.height() < before.height() : dialog.height() > before.height());
}

void tst_settingsdialog::destroyedWithFocusAnywhere_data()
{
    QTest::addColumn<QString>("focusName");

    for (const char *name : {"columnsBox", "solidSwatch", "blankSwatch", "undecidedSwatch", "hintSolidSwatch",
                             "hintBlankSwatch", "resetButton"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A swatch still uses its style while it is destroyed, and a focused one
// more so, as it handles its focus-out then. The dialog comes and goes as
// it does in a game: answered before or after the window system made it
// active, by OK or Cancel; or destroyed while shown.
void tst_settingsdialog::destroyedWithFocusAnywhere()
{
    QFETCH(QString, focusName);
    // Activation alternates every round and the ending changes every three, so six rounds cover
    // all pairs and twelve cover them twice. Round 0 is active and accepted, 1 not awaited and
    // rejected, 2 active and destroyed while shown, 3 not awaited and accepted, 4 active and
    // rejected, 5 not awaited and destroyed.
    for (int round = 0; round < 12; ++round) {
        auto dialog = std::make_unique<settingsDialog>(nullptr, 20, 20, sample(), 0);
        dialog->show();
        const bool active = round % 2 == 0;
        if (active)
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto *focused = dialog->findChild<QWidget *>(focusName);
        focused->setFocus(Qt::TabFocusReason);
        // In the other rounds the window may not be active yet; setFocus is then only remembered
        // by the window, and there is nothing certain to compare.
        if (active)
            QCOMPARE(QApplication::focusWidget(), focused);
        if (round % 3 == 0)
            dialog->accept();
        else if (round % 3 == 1)
            dialog->reject();
        // A late activation can give the focus to a hidden dialog.
        QCoreApplication::processEvents();
        // Destroys the dialog at this exact point, after pending events, so that a crash or a
        // leftover focus belongs to this round.
        dialog.reset();
        // The application must not keep pointing at a widget that was just destroyed.
        QVERIFY(!QApplication::focusWidget());
    }
}

// Creates the QApplication that widgets need and runs the test slots in the order they are
// declared.
QTEST_MAIN(tst_settingsdialog)
#include "tst_settingsdialog.moc"
