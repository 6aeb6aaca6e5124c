#include "mainwindow.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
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
