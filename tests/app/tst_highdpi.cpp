#include "gamebinary.h"
#include "xdriver.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace xdriver;

// The real game binary on an X server (under xvfb-run, without a window
// manager) at Qt's scale factors 1 and 2, each showing the same saved game
// and its about box. At 2 every part must be twice as large in device
// pixels, and the images and text must be drawn at that resolution: finer
// than the 1x screen enlarged twice.
class tst_highdpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twiceAsLarge_data();
    void twiceAsLarge();
    void sharperThanEnlarged_data();
    void sharperThanEnlarged();

private:
    struct screens
    {
        QImage window;
        QImage about;
    };
    screens show(const QString &scale);

    QTemporaryDir home;
    QProcess game;
    screens normal;
    screens doubled;
};

namespace {

const QColor solid(30, 160, 60);
const QColor blank(250, 180, 40);
const QColor undecided(255, 255, 210);
constexpr int fieldSize = 30;

// An 8 x 8 game with two solid marks, steps to undo and one to redo, so
// that both arrow images show in their colour.
const char savedGame[] = "tallyweft-game 1\n"
                         "size 8 8\n"
                         "code 8x8-0000001-F\n"
                         "solution\n"
                         ".###.###\n"
                         ".#####..\n"
                         ".....#..\n"
                         "........\n"
                         "......#.\n"
                         "##.##...\n"
                         "##.##.##\n"
                         "#####.##\n"
                         "columns 3 2,3 2,1 2,3 1,3 3 1,1,2 1,2\n"
                         "rows 3,3 5 1 0 1 2,2 2,2,2 5,2\n"
                         "cells\n"
                         "#-#-----\n"
                         "--------\n"
                         "--------\n"
                         "--------\n"
                         "--------\n"
                         "--------\n"
                         "--------\n"
                         "--------\n"
                         "undo 0:- 2:-\n"
                         "redo 10:X\n"
                         "shown 0\n"
                         "solved 0\n";

// A grab taken once the window stopped changing.
QImage settledGrab(const QString &window, const std::function<bool(const QImage &)> &ready)
{
    QImage last;
    QImage shot;
    waitFor([&] {
        last = shot;
        shot = screenshot(window);
        return ready(shot) && shot == last;
    });
    return shot;
}

QRect boxOf(const QImage &image, const QRect &within, const std::function<bool(QRgb)> &inside)
{
    QRect box;
    const QRect area = within.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inside(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool isUndecided(QRgb pixel)
{
    return (pixel & 0xffffff) == (undecided.rgb() & 0xffffff);
}

// The arrows' and the icon's ink, #323296, and its antialiased edges.
bool isInk(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 50 && qBlue(pixel) > qGreen(pixel) + 50;
}

bool isText(QRgb pixel)
{
    return qGray(pixel) < 100;
}

// The board's cells: the bounding box of the undecided colour, which the
// one solid cell in a corner does not shrink.
QRect boardBox(const QImage &window)
{
    return boxOf(window, window.rect(), isUndecided);
}

// The undo and redo images, in the control row above the board.
QRect arrowsBox(const QImage &window)
{
    const QRect board = boardBox(window);
    return boxOf(window, QRect(0, 0, window.width(), board.top()), isInk);
}

// The row clues, left of the board.
QRect rowCluesBox(const QImage &window)
{
    const QRect board = boardBox(window);
    return boxOf(window, QRect(0, board.top(), board.left(), board.height()), isText);
}

// The icon in the about box, the only ink there.
QRect aboutIconBox(const QImage &about)
{
    return boxOf(about, about.rect(), isInk);
}

QVector<double> luma(const QImage &image)
{
    QVector<double> values;
    values.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            values << qGray(image.pixel(x, y));
    }
    return values;
}

// Detail finer than two device pixels: how far each pixel lies from the
// mean of its 2 x 2 block, squared and summed. A 1x drawing enlarged twice
// has none (each pixel a block) or little (smoothed); a drawing made at
// twice the resolution has it along every edge. The blocks start at even
// coordinates of the image, which starts at an even window coordinate.
double fineDetail(const QImage &image)
{
    const QVector<double> values = luma(image);
    const int width = image.width();
    double sum = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < width; x += 2) {
            const double block[4] = {values[y * width + x], values[y * width + x + 1], values[(y + 1) * width + x],
                                     values[(y + 1) * width + x + 1]};
            const double mean = (block[0] + block[1] + block[2] + block[3]) / 4;
            for (double value : block)
                sum += (value - mean) * (value - mean);
        }
    }
    return sum;
}

// Edge energy: the squared differences between neighbouring pixels.
double edgeEnergy(const QImage &image)
{
    const QVector<double> values = luma(image);
    const int width = image.width();
    double sum = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < width; ++x) {
            const double here = values[y * width + x];
            sum += (values[y * width + x + 1] - here) * (values[y * width + x + 1] - here)
                + (values[(y + 1) * width + x] - here) * (values[(y + 1) * width + x] - here);
        }
    }
    return sum;
}

// The mean difference in luma between two images of one size, 0 to 255.
double meanDifference(const QImage &one, const QImage &other)
{
    const QVector<double> a = luma(one);
    const QVector<double> b = luma(other);
    double sum = 0;
    for (int i = 0; i < a.size(); ++i)
        sum += qAbs(a[i] - b[i]);
    return a.isEmpty() ? 255 : sum / a.size();
}

} // namespace

// The game at a scale factor; with TALLYWEFT_SCREENSHOTS naming a folder,
// what it showed is kept there too.
tst_highdpi::screens tst_highdpi::show(const QString &scale)
{
    screens shown;
    QProcessEnvironment environment = gamebinary::environment(home.path());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    environment.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
    environment.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    const auto fail = [&](const char *what) {
        qWarning("scale %s: %s", qPrintable(scale), what);
        gamebinary::stop(game);
        return screens();
    };
    gamebinary::start(game, environment);
    if (QTest::currentTestFailed())
        return fail("the game did not start");

    const QString window = waitForWindow(QStringLiteral("tallyweft"));
    if (window.isEmpty())
        return fail("no main window");
    // Continue last game, from the keyboard.
    if (!openMenu(window, QStringLiteral("alt+g")))
        return fail("no game menu");
    key({QStringLiteral("t")});
    shown.window = settledGrab(window, [](const QImage &shot) { return !boardBox(shot).isEmpty(); });

    if (!openMenu(window, QStringLiteral("alt+h")))
        return fail("no help menu");
    key({QStringLiteral("a")});
    const QString about = waitForWindow(QStringLiteral("About tallyweft"));
    if (about.isEmpty())
        return fail("no about box");
    shown.about = settledGrab(about, [](const QImage &shot) { return !aboutIconBox(shot).isEmpty(); });

    gamebinary::stop(game);

    keepScreenshot(shown.window, QStringLiteral("highdpi-%1-window").arg(scale));
    keepScreenshot(shown.about, QStringLiteral("highdpi-%1-about").arg(scale));
    return shown;
}

void tst_highdpi::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
    QVERIFY(QFile::exists(gamebinary::path()));

    QVERIFY(gamebinary::writeSettings(home.path(), {{QStringLiteral("clickMode"), 0},
                                                    {QStringLiteral("color solid"), solid},
                                                    {QStringLiteral("color blank"), blank},
                                                    {QStringLiteral("color undecided"), undecided},
                                                    {QStringLiteral("field size"), fieldSize}}));
    const QString savedGameFile = gamebinary::savedGameFile(home.path());
    QVERIFY(QDir().mkpath(QFileInfo(savedGameFile).path()));
    QFile saved(savedGameFile);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    QCOMPARE(saved.write(savedGame), qint64(sizeof savedGame - 1));
    saved.close();

    // The pointer stays off the windows, which would highlight what it
    // hovers.
    movePointer(QPoint(2390, 1790));
    if (QTest::currentTestFailed())
        return;
    normal = show(QStringLiteral("1"));
    QVERIFY(!normal.about.isNull());
    doubled = show(QStringLiteral("2"));
    QVERIFY(!doubled.about.isNull());
}

void tst_highdpi::twiceAsLarge_data()
{
    QTest::addColumn<QSize>("normalSize");
    QTest::addColumn<QSize>("doubledSize");
    QTest::addColumn<int>("slack");

    // The window's and the dialog's sizes follow their text, whose width
    // Qt rounds to whole pixels at each scale.
    QTest::newRow("window") << normal.window.size() << doubled.window.size() << 4;
    QTest::newRow("board") << boardBox(normal.window).size() << boardBox(doubled.window).size() << 0;
    QTest::newRow("undo and redo images") << arrowsBox(normal.window).size() << arrowsBox(doubled.window).size()
                                          << 2;
    QTest::newRow("about box") << normal.about.size() << doubled.about.size() << 4;
    QTest::newRow("about box icon") << aboutIconBox(normal.about).size() << aboutIconBox(doubled.about).size() << 2;
}

void tst_highdpi::twiceAsLarge()
{
    QFETCH(QSize, normalSize);
    QFETCH(QSize, doubledSize);
    QFETCH(int, slack);

    QVERIFY(!normalSize.isEmpty());
    QVERIFY2(qAbs(doubledSize.width() - 2 * normalSize.width()) <= slack
                 && qAbs(doubledSize.height() - 2 * normalSize.height()) <= slack,
             qPrintable(QStringLiteral("%1 x %2 at scale 1, %3 x %4 at scale 2")
                            .arg(normalSize.width())
                            .arg(normalSize.height())
                            .arg(doubledSize.width())
                            .arg(doubledSize.height())));
}

void tst_highdpi::sharperThanEnlarged_data()
{
    QTest::addColumn<QImage>("normalPart");
    QTest::addColumn<QImage>("doubledPart");

    // Each part with a margin of a pixel (two at scale 2), cut where the 1x
    // part lies, at twice its coordinates.
    const auto row = [](const char *part, const QImage &normalScreen, const QImage &doubledScreen, const QRect &box) {
        const QRect normalArea = box.adjusted(-1, -1, 1, 1);
        const QRect doubledArea(normalArea.topLeft() * 2, normalArea.size() * 2);
        QTest::newRow(part) << normalScreen.copy(normalArea) << doubledScreen.copy(doubledArea);
    };
    row("undo and redo images", normal.window, doubled.window, arrowsBox(normal.window));
    row("row clues", normal.window, doubled.window, rowCluesBox(normal.window));
    row("about box icon", normal.about, doubled.about, aboutIconBox(normal.about));
}

// The part drawn at scale 2 against the same part at scale 1 smoothly
// enlarged twice: drawn at the resolution it has, it has far more fine
// detail and more edge energy. A part enlarged by repeating pixels, as Qt
// draws a 1x image at scale 2, has no fine detail at all. It shows the same
// thing, so its 1x reduction is close to the 1x part.
void tst_highdpi::sharperThanEnlarged()
{
    QFETCH(QImage, normalPart);
    QFETCH(QImage, doubledPart);

    QVERIFY(!normalPart.isNull());
    QCOMPARE(doubledPart.size(), normalPart.size() * 2);
    const QImage smooth = normalPart.scaled(doubledPart.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const double detail = fineDetail(doubledPart);
    const double smoothDetail = fineDetail(smooth);
    const double edges = edgeEnergy(doubledPart);
    const double smoothEdges = edgeEnergy(smooth);
    qInfo("fine detail %.0f (smoothly enlarged %.0f); edge energy %.0f (smoothly enlarged %.0f)", detail,
          smoothDetail, edges, smoothEdges);
    QVERIFY(detail > 2 * smoothDetail);
    QVERIFY(edges > 1.3 * smoothEdges);
    const QImage reduced = doubledPart.scaled(normalPart.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(reduced, normalPart);
    qInfo("reduced to 1x, it differs from the 1x part by %.1f on average", difference);
    QVERIFY(difference < 12);
}

QTEST_GUILESS_MAIN(tst_highdpi)
#include "tst_highdpi.moc"
