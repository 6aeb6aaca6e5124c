#include "mainwindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tallyweft.ico")));

    // Closing the last window ends the game. Qt's own check for that also
    // counts the drag image's window, which a stroke shows while its button
    // is held, so a window closed during a stroke went and the game ran on.
    // This signal counts only the game's widgets, and quit() also ends the
    // stroke's drag loop.
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, &QCoreApplication::quit);

    MainWindow window;
    window.show();
    return application.exec();
}
