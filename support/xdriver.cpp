/*
 * Asks the X server about the game and sends it input by running command-line tools as child
 * processes, each to its end before the call returns. Queries go through run(), which ignores how
 * the tool ended, so a failure shows as an empty text or a null result. Input goes through
 * xdotool(), which fails the running test instead. The window lookups start from gameWindows() and
 * narrow its ids with a further tool run for each. No state is kept between calls.
 */
#include "xdriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace xdriver {

namespace {

// How long one run of a tool may take before the run counts as failed.
constexpr int toolTimeoutMs = 10000;

} // namespace

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This is false too when the program could not be started, so a missing tool gives the same
    // warning. A tool still running after the limit is killed when process is destroyed.
    if (!process.waitForFinished(toolTimeoutMs))
        qWarning("%s did not finish", qPrintable(program));
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The clock is read only between calls, so a slow condition can overrun timeoutMs.
    while (clock.elapsed() < timeoutMs) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    // One last look after the deadline: a condition that came true during the last sleep still
    // counts, and a timeout of 0 still tests once.
    return condition();
}

void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const QByteArray command = "xdotool " + arguments.join(QLatin1Char(' ')).toLocal8Bit();
    // QVERIFY2 returns from this function only. The caller runs on, with the failure recorded.
    QVERIFY2(process.waitForFinished(toolTimeoutMs), command.constData());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, command.constData());
}

QStringList pointArguments(const QPoint &point)
{
    return {QString::number(point.x()), QString::number(point.y())};
}

void movePointer(const QPoint &point)
{
    xdotool(QStringList{QStringLiteral("mousemove")} + pointArguments(point));
}

void click(int button)
{
    xdotool({QStringLiteral("click"), QString::number(button)});
}

void key(const QStringList &keys)
{
    xdotool(QStringList{QStringLiteral("key")} + keys);
}

void focusWindow(const QString &window)
{
    // With --sync xdotool waits until the window has the focus, so that keys sent next go there.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

QStringList strokeScript(int button, const QVector<QPoint> &points, const QString &pause)
{
    // Button 1, the point (5, 6) and pause "0.01" give: mousedown 1 sleep 0.01 mousemove 5 6
    // mouseup 1.
    QStringList arguments{QStringLiteral("mousedown"), QString::number(button)};
    for (const QPoint &point : points)
        arguments << QStringLiteral("sleep") << pause << QStringLiteral("mousemove") << pointArguments(point);
    arguments << QStringLiteral("mouseup") << QString::number(button);
    return arguments;
}

QStringList gameWindows()
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--class"), QStringLiteral("tallyweft")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString windowWith(const QString &property, const QString &value)
{
    for (const QString &id : gameWindows()) {
        if (run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, property}).contains(value))
            return id;
    }
    return QString();
}

QString windowWithTitle(const QString &title)
{
    // The quotes, which xprop prints round the text, make the whole title count: "tallyweft" does
    // not match a window titled "Crown – tallyweft".
    return windowWith(QStringLiteral("_NET_WM_NAME"), QStringLiteral("\"%1\"").arg(title));
}

QString waitForWindow(const QString &title)
{
    QString window;
    waitFor([&] { return !(window = windowWithTitle(title)).isEmpty(); });
    return window;
}

QRect windowGeometry(const QString &window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    // Once a label is missing, found stays false, in whatever order the arguments of geometry are
    // evaluated. The match is case sensitive, so "Width" passes over "Border width".
    const auto number = [&info](const char *label, bool *found) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label))).match(info);
        *found = *found && match.hasMatch();
        return match.captured(1).toInt();
    };
    bool found = true;
    const QRect geometry(number("Absolute upper-left X", &found), number("Absolute upper-left Y", &found),
                         number("Width", &found), number("Height", &found));
    return found ? geometry : QRect();
}

// A menu is mapped as a popup window, one that no window manager places
// (override-redirect). Its drop-down type hint is no sign of it: Qt 6 makes
// a new window for every showing of a menu and gives the hint to the first
// one only. A tooltip is such a popup too, and takes no keys: it is passed
// over.
QString shownMenu()
{
    for (const QString &id : gameWindows()) {
        if (!run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                 .contains(QLatin1String("Override Redirect State: yes")))
            continue;
        if (run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")})
                .contains(QLatin1String("_NET_WM_WINDOW_TYPE_TOOLTIP")))
            continue;
        return id;
    }
    return QString();
}

bool menuShown()
{
    return !shownMenu().isEmpty();
}

bool openMenu(const QString &window, const QString &accelerator)
{
    // A menu from before that is still closing would end the wait at once.
    if (!waitFor([] { return !menuShown(); }))
        return false;
    focusWindow(window);
    key({accelerator});
    return waitFor(menuShown);
}

QImage screenshot(const QString &window)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    run(QStringLiteral("import"), {QStringLiteral("-window"), window, path});
    // The image is loaded before dir goes and takes the file with it. If import wrote nothing, the
    // image is null and stays so through the conversion.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QImage onScreen(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool keepScreenshot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TALLYWEFT_SCREENSHOTS");
    // An unset variable and an empty one both mean that nothing is to be kept. The folder must
    // exist already, as save() does not create it.
    return folder.isEmpty() || image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace xdriver
