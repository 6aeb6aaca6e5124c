#include "mainwindow.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

#include <csignal>
#include <cstdio>

#ifndef TALLYWEFT_VERSION
#error "TALLYWEFT_VERSION must be defined by the build"
#endif

int main(int argc, char *argv[])
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // On a screen that Qt scales (by its resolution or QT_SCALE_FACTOR) the
    // window grows with it, and icons come from the high-resolution
    // artwork instead of being enlarged from their 1x drawing. Qt 6 always
    // does both; Qt 5 only when asked before the application exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    // A file-size limit (ulimit -f) must fail a write, which the game then
    // reports and survives, rather than end the game with SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tallyweft.ico")));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYWEFT_VERSION));
    const translations language(QLocale::system());

    // Parsed once the translations are in, so that --help speaks the
    // player's language. A file manager passes one file per start (%f).
    QCommandLineParser options;
    options.setApplicationDescription(QCoreApplication::translate("main", "A nonogram puzzle game."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"),
                                  QCoreApplication::translate("main", "A puzzle file to open (.non or webpbn XML)."),
                                  QStringLiteral("[file]"));
    options.process(application);
    const QStringList files = options.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QCoreApplication::translate("main", "tallyweft opens one puzzle file at a time.")
                              + QLatin1Char('\n')),
                   stderr);
        return 1;
    }

    // Closing the last window ends the game, also while a mouse button is
    // held on the board. Qt's own check for that counts every window the
    // program has; this signal counts only the game's widgets, so no other
    // window can keep the game running with nothing left to play in.
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, &QCoreApplication::quit);

    MainWindow window;
    window.show();
    // From the event loop, so that the window is on screen before the file
    // is read, and a warning about it stands over the window.
    if (!files.isEmpty())
        QTimer::singleShot(0, &window, [&window, &files] { window.openFileAtStart(files.first()); });
    return application.exec();
}
