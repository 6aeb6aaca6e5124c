#include "mainwindow.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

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
    const translations language(QLocale::system());

    // Closing the last window ends the game, also while a mouse button is
    // held on the board. Qt's own check for that counts every window the
    // program has; this signal counts only the game's widgets, so no other
    // window can keep the game running with nothing left to play in.
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, &QCoreApplication::quit);

    MainWindow window;
    window.show();
    return application.exec();
}
