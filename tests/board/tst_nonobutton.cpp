// Cell buttons outside a stroke: construction, colouring, sizing, a press
// and release on one cell, pointer movement and drag-enter handling.

#include "nonobutton.h"
#include "nonobutton_base.h"

#include <QApplication>
#include <QCommonStyle>
#include <QHBoxLayout>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// Lets Qt::MouseButton be a column type in press_data() and be fetched again in press().
Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_nonobutton : public QObject
{
    Q_OBJECT

private slots:
    void freshBaseIsPlainSquare();
    void buttonsShareOneStyleOwnedByTheApplication();
    void destroyedButtonLeavesStyleWhole_data();
    void destroyedButtonLeavesStyleWhole();
    void setColor_data();
    void setColor();
    void looksAsStyleSheetDid_data();
    void looksAsStyleSheetDid();
    void setSizeFixesSquare();
    void freshCellIsWhiteAndTracking();
    void press_data();
    void press();
    void mouseMoveEmitsMousemove();
    void foreignDragEnter_data();
    void foreignDragEnter();
    void strokeDoesNotSwallowALaterEnter();
    void keyboardCannotEndAStroke();
};

void tst_nonobutton::freshBaseIsPlainSquare()
{
    nonobutton_base button(nullptr);
    QCOMPARE(button.minimumSize(), QSize(20, 20));
    QCOMPARE(button.maximumSize(), QSize(20, 20));
    QCOMPARE(button.text(), QString());
    // Before the first setColor() the base reports an invalid colour, whereas a fresh nonobutton
    // reports white.
    QCOMPARE(button.color(), QColor());
    // The cast also accepts a subclass of QCommonStyle; the next test pins the exact class.
    QVERIFY(qobject_cast<QCommonStyle *>(button.style()));
}

// One plain common style for every cell and swatch, coloured or not; the
// application owns it, so no button deletes it and it is freed at exit.
void tst_nonobutton::buttonsShareOneStyleOwnedByTheApplication()
{
    // A QPointer turns null when its object is deleted, so it shows whether the style went with
    // the button that first used it.
    QPointer<QStyle> shared;
    {
        // The inner block destroys this button before the style is checked.
        nonobutton_base first(nullptr);
        shared = first.style();
    }
    QVERIFY(!shared.isNull());
    // Comparing meta objects demands QCommonStyle itself; a style class with a meta object of its
    // own, such as a style sheet wrapper, would fail.
    QCOMPARE(shared->metaObject(), &QCommonStyle::staticMetaObject);
    QCOMPARE(shared->parent(), QCoreApplication::instance());

    // The cell gets pointers to these two and writes through them on a press, so they have to
    // outlive it.
    paintButton strokeButton = paintButton::left;
    bool strokeStart = false;
    nonobutton_base swatch(nullptr);
    swatch.setColor(QColor(1, 2, 3), QStringLiteral("X"));
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    // The list needs a single element type, hence the cast of the cell to its base.
    for (nonobutton_base *button : {&swatch, static_cast<nonobutton_base *>(&cell)})
        QCOMPARE(button->style(), shared.data());
}

// The factories travel through the data table as a column, so their type has to be known to the
// meta-type system.
Q_DECLARE_METATYPE(std::function<nonobutton_base *(QWidget *)>)

void tst_nonobutton::destroyedButtonLeavesStyleWhole_data()
{
    using maker = std::function<nonobutton_base *(QWidget *)>;
    QTest::addColumn<maker>("make");
    QTest::addColumn<bool>("focused");

    // Static because the factories run later, in the test itself, when this function has returned.
    // The cell factory can also use them without a capture.
    static paintButton strokeButton = paintButton::left;
    static bool strokeStart = false;
    const maker plain = [](QWidget *parent) { return new nonobutton_base(parent); };
    const maker swatch = [](QWidget *parent) {
        auto *button = new nonobutton_base(parent);
        button->setColor(QColor(215, 215, 215), QStringLiteral("X"));
        return button;
    };
    const maker cell = [](QWidget *parent) { return new nonobutton(parent, &strokeButton, &strokeStart); };
    QTest::newRow("plain, focused") << plain << true;
    QTest::newRow("plain, unfocused") << plain << false;
    QTest::newRow("swatch, focused") << swatch << true;
    QTest::newRow("swatch, unfocused") << swatch << false;
    QTest::newRow("cell, focused") << cell << true;
    QTest::newRow("cell, unfocused") << cell << false;
}

// A widget still talks to its style while QWidget's destructor runs: a
// focused one handles its focus-out there. Buttons come and go beside one
// that stays, which must still paint afterwards.
void tst_nonobutton::destroyedButtonLeavesStyleWhole()
{
    QFETCH(std::function<nonobutton_base *(QWidget *)>, make);
    QFETCH(bool, focused);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    // Made by the same factory as the buttons that go, so it would share whatever they damage.
    nonobutton_base *stays = make(&window);
    layout->addWidget(stays);
    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only in the active window; without this wait the hasFocus()
    // check below could fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    for (int round = 0; round < 20; ++round) {
        QPointer<nonobutton_base> goes = make(&window);
        layout->addWidget(goes);
        // A child added to a window that is already visible starts hidden, and a hidden widget
        // does not receive the focus.
        goes->show();
        if (focused) {
            goes->setFocus();
            QVERIFY(goes->hasFocus());
        }
        // Deleted while it is still in the layout and, in the focused rows, while it holds the
        // focus, so the focus-out happens inside the destructor.
        delete goes;
        QVERIFY(goes.isNull());
        // The focus may end nowhere or move to the button that stays, but must not point at the
        // deleted one.
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == stays);
    }
    // grab() paints the button, so this runs the shared style once more after 20 deletions.
    QCOMPARE(stays->grab().size(), QSize(20, 20));
}

void tst_nonobutton::setColor_data()
{
    QTest::addColumn<QString>("textBefore");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QColor>("shown");

    // An empty text means "leave the text alone", so a cell can be recoloured without losing its
    // X; a space does replace it.
    QTest::newRow("empty text keeps X") << "X" << QColor(50, 50, 150) << "" << "X" << QColor(50, 50, 150);
    QTest::newRow("X replaces space") << " " << QColor(0, 0, 0) << "X" << "X" << QColor(0, 0, 0);
    QTest::newRow("white like a fresh cell") << "" << QColor(Qt::white) << "" << "" << QColor(255, 255, 255);
    // Only red, green and blue are taken over: alpha 0 goes in, an opaque colour comes out.
    QTest::newRow("alpha ignored") << "" << QColor(1, 2, 3, 0) << " " << " " << QColor(1, 2, 3);
    // QColor's comparison also looks at the colour model, so this passes only if the colour is
    // stored as RGB. Hue 240 at full saturation and value is pure blue.
    QTest::newRow("hsv given as rgb") << "" << QColor::fromHsv(240, 255, 255) << "" << "" << QColor(0, 0, 255);
}

void tst_nonobutton::setColor()
{
    QFETCH(QString, textBefore);
    QFETCH(QColor, color);
    QFETCH(QString, text);
    nonobutton_base button(nullptr);
    button.setText(textBefore);
    button.setColor(color, text);
    // QTEST fetches the expected value from the named column itself, so textAfter and shown need
    // no QFETCH.
    QTEST(button.text(), "textAfter");
    QTEST(button.color(), "shown");
}

// Buttons were once coloured by a "background-color" style sheet on the
// common style; every look a cell, swatch or click-state button can have
// must still be that one, pixel for pixel.
void tst_nonobutton::looksAsStyleSheetDid_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("side");

    // The last two are darkened looks: darker(108) divides the brightness by 1.08.
    const QColor colors[] = {QColor(50, 50, 150), QColor(215, 215, 215), QColor(255, 255, 255),
                             QColor(150, 150, 255), QColor(255, 0, 0), QColor(0, 0, 0),
                             QColor(50, 50, 150).darker(108), QColor(255, 255, 255).darker(108)};
    // 8 colours, 3 texts, 2 enabled states and 4 sides make 192 rows; each name carries all four
    // values to stay unique.
    for (const QColor &color : colors) {
        for (const QString &text : {QString(), QStringLiteral(" "), QStringLiteral("X")}) {
            for (const bool enabled : {true, false}) {
                for (const int side : {15, 20, 26, 40}) {
                    QTest::addRow("%s '%s' %s %d", qPrintable(color.name()), qPrintable(text),
                                  enabled ? "enabled" : "disabled", side)
                        << color << text << enabled << side;
                }
            }
        }
    }
}

void tst_nonobutton::looksAsStyleSheetDid()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(int, side);
    // setStyle() does not take ownership. Declared before the button, the style is destroyed after
    // it.
    QCommonStyle style;
    QPushButton sheeted;
    sheeted.setStyle(&style);
    sheeted.setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3)")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
    nonobutton_base button(nullptr);
    // The empty text changes nothing here; the loop below gives both buttons their text in the
    // same way.
    button.setColor(color, QString());
    for (QPushButton *each : {&sheeted, static_cast<QPushButton *>(&button)}) {
        // Both get the same focus policy, size, text and state, so that a difference in the images
        // can come only from how the colour is drawn.
        each->setFocusPolicy(Qt::NoFocus);
        each->setFixedSize(side, side);
        each->setText(text);
        each->setEnabled(enabled);
    }
    QCOMPARE(button.grab().toImage(), sheeted.grab().toImage());
}

void tst_nonobutton::setSizeFixesSquare()
{
    paintButton strokeButton = paintButton::left;
    bool strokeStart = false;
    nonobutton_base base(nullptr);
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    for (nonobutton_base *button : {&base, static_cast<nonobutton_base *>(&cell)}) {
        // 30 differs from the initial 20, so a call without effect would show.
        button->setSize(30);
        QCOMPARE(button->minimumSize(), QSize(30, 30));
        QCOMPARE(button->maximumSize(), QSize(30, 30));
    }
}

void tst_nonobutton::freshCellIsWhiteAndTracking()
{
    paintButton strokeButton = paintButton::left;
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QCOMPARE(cell.minimumSize(), QSize(20, 20));
    QCOMPARE(cell.maximumSize(), QSize(20, 20));
    QCOMPARE(cell.color(), QColor(255, 255, 255));
    QCOMPARE(cell.text(), QString());
    QVERIFY(cell.acceptDrops());
    // Without tracking Qt delivers mouse moves only while a button is held, and mousemove() would
    // not follow a free pointer.
    QVERIFY(cell.hasMouseTracking());
}

// A press and release on the cell is a whole stroke.
void tst_nonobutton::press_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("strokeButtonAfter");
    QTest::addColumn<bool>("strokeStartAfter");
    QTest::addColumn<int>("solids");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("releases");

    // As numbers, left is 1 and right is 2. The middle row expects the 7 that press() starts with,
    // meaning that the cell wrote nothing.
    QTest::newRow("left") << Qt::LeftButton << 1 << true << 1 << 0 << 1;
    QTest::newRow("right") << Qt::RightButton << 2 << true << 0 << 1 << 1;
    QTest::newRow("middle does nothing") << Qt::MiddleButton << 7 << false << 0 << 0 << 0;
}

void tst_nonobutton::press()
{
    QFETCH(Qt::MouseButton, button);
    // 7 is neither left nor right, so a write by the cell is visible whichever button it stores.
    paintButton strokeButton = paintButton(7);
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QSignalSpy solids(&cell, SIGNAL(solid()));
    QSignalSpy dots(&cell, SIGNAL(dot()));
    QSignalSpy releases(&cell, SIGNAL(released()));
    QSignalSpy clicks(&cell, SIGNAL(clicked()));

    QTest::mouseClick(&cell, button);

    QTEST(int(strokeButton), "strokeButtonAfter");
    QTEST(strokeStart, "strokeStartAfter");
    // The cast matches the int column whatever integer type count() returns; QTEST needs both
    // types equal.
    QTEST(int(solids.count()), "solids");
    QTEST(int(dots.count()), "dots");
    QTEST(int(releases.count()), "releases");
    // The cell emits released() without the clicked() an ordinary push button would add, and does
    // not stay pressed in.
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!cell.isDown());
}

void tst_nonobutton::mouseMoveEmitsMousemove()
{
    paintButton strokeButton = paintButton::left;
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QSignalSpy moves(&cell, SIGNAL(mousemove()));
    QSignalSpy solids(&cell, SIGNAL(solid()));
    // Three positions inside one cell: the signal comes with each move, not just with the first
    // one on the cell.
    for (const QPoint point : {QPoint(3, 3), QPoint(4, 3), QPoint(4, 4)}) {
        // Sent straight to the cell, so neither a visible window nor tracking is involved. No
        // button is held, so nothing may be painted.
        QMouseEvent move(QEvent::MouseMove, point, cell.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&cell, &move);
    }
    QCOMPARE(moves.count(), 3);
    QCOMPARE(solids.count(), 0);
}

void tst_nonobutton::foreignDragEnter_data()
{
    QTest::addColumn<int>("strokeButtonValue");
    QTest::addColumn<int>("solids");
    QTest::addColumn<int>("dots");

    QTest::newRow("last press left") << 1 << 1 << 0;
    QTest::newRow("last press right") << 2 << 0 << 1;
    // Only the left value paints solid; a value that is neither left nor right falls to the dot.
    QTest::newRow("other value") << 0 << 0 << 1;
}

// A drag that did not start in a cell still paints, by the last press's button.
void tst_nonobutton::foreignDragEnter()
{
    QFETCH(int, strokeButtonValue);
    paintButton strokeButton = paintButton(strokeButtonValue);
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QSignalSpy solids(&cell, SIGNAL(solid()));
    QSignalSpy dots(&cell, SIGNAL(dot()));
    // The event keeps only a pointer to the data, so the data is declared first and outlives it.
    QMimeData data;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&cell, &enter);
    QTEST(int(solids.count()), "solids");
    QTEST(int(dots.count()), "dots");
    // The cell paints on the enter but does not accept the drag, so it does not offer itself as a
    // drop target.
    QVERIFY(!enter.isAccepted());
}

// A stroke on the cell leaves nothing behind that would swallow the next
// drag-enter it gets, from a later drag of another program.
void tst_nonobutton::strokeDoesNotSwallowALaterEnter()
{
    paintButton strokeButton = paintButton::left;
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QSignalSpy solids(&cell, SIGNAL(solid()));
    QTest::mouseClick(&cell, Qt::LeftButton);
    QCOMPARE(solids.count(), 1);

    QMimeData data;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&cell, &enter);
    // One solid from the click and one from the enter, which paints by the left button the click
    // stored.
    QCOMPARE(solids.count(), 2);
}

void tst_nonobutton::keyboardCannotEndAStroke()
{
    paintButton strokeButton = paintButton::left;
    bool strokeStart = false;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    // Created without a parent; addWidget() hands it to the window, which deletes it. The stroke
    // variables are declared before the window and so outlive the cell.
    auto *cell = new nonobutton(nullptr, &strokeButton, &strokeStart);
    layout->addWidget(cell);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy releases(cell, SIGNAL(released()));

    QTest::mouseClick(cell, Qt::LeftButton);
    QCOMPARE(releases.count(), 1);
    // Space on a focused push button would emit released() outside a stroke.
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    // The key went to the window, which passes it to the focused widget as with real typing. The
    // click must not have given the cell the focus, and the count stays at the one release of that
    // click.
    QVERIFY(QApplication::focusWidget() != cell);
    QCOMPARE(releases.count(), 1);
}

// Creates the QApplication that widgets require and that the shared style has as its parent.
QTEST_MAIN(tst_nonobutton)
#include "tst_nonobutton.moc"
