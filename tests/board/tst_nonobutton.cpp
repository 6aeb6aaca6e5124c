// Cell buttons outside a stroke: construction, colouring, sizing, presses
// whose drag returns at once, pointer movement and drag-enter handling.

#include "nonobutton.h"
#include "nonobutton_base.h"

#include <QApplication>
#include <QCommonStyle>
#include <QHBoxLayout>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_nonobutton : public QObject
{
    Q_OBJECT

private slots:
    void freshBaseIsPlainSquare();
    void baseDeletesItsOwnStyle();
    void setColor_data();
    void setColor();
    void setSizeFixesSquare();
    void freshCellIsWhiteAndTracking();
    void press_data();
    void press();
    void mouseMoveEmitsMousemove();
    void foreignDragEnter_data();
    void foreignDragEnter();
    void strokeWithoutOwnEnterDoesNotSwallowLater();
    void keyboardCannotEndAStroke();
};

void tst_nonobutton::freshBaseIsPlainSquare()
{
    nonobutton_base button(nullptr);
    QCOMPARE(button.minimumSize(), QSize(20, 20));
    QCOMPARE(button.maximumSize(), QSize(20, 20));
    QCOMPARE(button.text(), QString());
    QCOMPARE(button.styleSheet(), QString());
    QVERIFY(qobject_cast<QCommonStyle *>(button.style()));
}

void tst_nonobutton::baseDeletesItsOwnStyle()
{
    auto *button = new nonobutton_base(nullptr);
    QPointer<QStyle> own = button->style();
    QCommonStyle other;
    button->setStyle(&other);
    delete button;
    QVERIFY(own.isNull());
}

void tst_nonobutton::setColor_data()
{
    QTest::addColumn<QString>("textBefore");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("sheet");

    QTest::newRow("empty text keeps X") << "X" << QColor(50, 50, 150) << "" << "X"
                                        << "background-color: rgb(50, 50, 150)";
    QTest::newRow("X replaces space") << " " << QColor(0, 0, 0) << "X" << "X"
                                      << "background-color: rgb(0, 0, 0)";
    QTest::newRow("white like a fresh cell") << "" << QColor(Qt::white) << "" << ""
                                             << "background-color: rgb(255, 255, 255)";
    QTest::newRow("alpha ignored") << "" << QColor(1, 2, 3, 0) << " " << " "
                                   << "background-color: rgb(1, 2, 3)";
    QTest::newRow("hsv given as rgb") << "" << QColor::fromHsv(240, 255, 255) << "" << ""
                                      << "background-color: rgb(0, 0, 255)";
}

void tst_nonobutton::setColor()
{
    QFETCH(QString, textBefore);
    QFETCH(QColor, color);
    QFETCH(QString, text);
    nonobutton_base button(nullptr);
    button.setText(textBefore);
    button.setColor(color, text);
    QTEST(button.text(), "textAfter");
    QTEST(button.styleSheet(), "sheet");
}

void tst_nonobutton::setSizeFixesSquare()
{
    int strokeButton = 0;
    bool strokeStart = false;
    nonobutton_base base(nullptr);
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    for (nonobutton_base *button : {&base, static_cast<nonobutton_base *>(&cell)}) {
        button->setSize(30);
        QCOMPARE(button->minimumSize(), QSize(30, 30));
        QCOMPARE(button->maximumSize(), QSize(30, 30));
    }
}

void tst_nonobutton::freshCellIsWhiteAndTracking()
{
    int strokeButton = 0;
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QCOMPARE(cell.minimumSize(), QSize(20, 20));
    QCOMPARE(cell.maximumSize(), QSize(20, 20));
    QCOMPARE(cell.styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255)"));
    QCOMPARE(cell.text(), QString());
    QVERIFY(cell.acceptDrops());
    QVERIFY(cell.hasMouseTracking());
}

// The offscreen drag returns at once, so a press here is a whole stroke.
void tst_nonobutton::press_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("strokeButtonAfter");
    QTest::addColumn<bool>("strokeStartAfter");
    QTest::addColumn<int>("solids");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("releases");

    QTest::newRow("left") << Qt::LeftButton << 1 << true << 1 << 0 << 1;
    QTest::newRow("right") << Qt::RightButton << 2 << true << 0 << 1 << 1;
    QTest::newRow("middle does nothing") << Qt::MiddleButton << 7 << false << 0 << 0 << 0;
}

void tst_nonobutton::press()
{
    QFETCH(Qt::MouseButton, button);
    int strokeButton = 7;
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QSignalSpy solids(&cell, SIGNAL(solid()));
    QSignalSpy dots(&cell, SIGNAL(dot()));
    QSignalSpy releases(&cell, SIGNAL(released()));
    QSignalSpy clicks(&cell, SIGNAL(clicked()));

    QTest::mouseClick(&cell, button);

    QTEST(strokeButton, "strokeButtonAfter");
    QTEST(strokeStart, "strokeStartAfter");
    QTEST(int(solids.count()), "solids");
    QTEST(int(dots.count()), "dots");
    QTEST(int(releases.count()), "releases");
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!cell.isDown());
}

void tst_nonobutton::mouseMoveEmitsMousemove()
{
    int strokeButton = 0;
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QSignalSpy moves(&cell, SIGNAL(mousemove()));
    QSignalSpy solids(&cell, SIGNAL(solid()));
    for (const QPoint point : {QPoint(3, 3), QPoint(4, 3), QPoint(4, 4)}) {
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&cell, &move);
    }
    QCOMPARE(moves.count(), 3);
    QCOMPARE(solids.count(), 0);
}

void tst_nonobutton::foreignDragEnter_data()
{
    QTest::addColumn<int>("strokeButton");
    QTest::addColumn<int>("solids");
    QTest::addColumn<int>("dots");

    QTest::newRow("last press left") << 1 << 1 << 0;
    QTest::newRow("last press right") << 2 << 0 << 1;
    QTest::newRow("other value") << 0 << 0 << 1;
}

// A drag that did not start in a cell still paints, by the last press's button.
void tst_nonobutton::foreignDragEnter()
{
    QFETCH(int, strokeButton);
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QSignalSpy solids(&cell, SIGNAL(solid()));
    QSignalSpy dots(&cell, SIGNAL(dot()));
    QMimeData data;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&cell, &enter);
    QTEST(int(solids.count()), "solids");
    QTEST(int(dots.count()), "dots");
    QVERIFY(!enter.isAccepted());
}

// Here the drag ends without the pressed cell ever seeing its own enter, as
// after a quick flick; the next enter it gets belongs to a later stroke.
void tst_nonobutton::strokeWithoutOwnEnterDoesNotSwallowLater()
{
    int strokeButton = 0;
    bool strokeStart = false;
    nonobutton cell(nullptr, &strokeButton, &strokeStart);
    QSignalSpy solids(&cell, SIGNAL(solid()));
    QTest::mouseClick(&cell, Qt::LeftButton);
    QCOMPARE(solids.count(), 1);

    QMimeData data;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&cell, &enter);
    QCOMPARE(solids.count(), 2);
}

void tst_nonobutton::keyboardCannotEndAStroke()
{
    int strokeButton = 0;
    bool strokeStart = false;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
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
    QVERIFY(QApplication::focusWidget() != cell);
    QCOMPARE(releases.count(), 1);
}

QTEST_MAIN(tst_nonobutton)
#include "tst_nonobutton.moc"
