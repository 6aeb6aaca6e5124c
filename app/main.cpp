#include "mainwindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyweft"));
    QCoreApplication::setApplicationName(QStringLiteral("tallyweft"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tallyweft.ico")));

    MainWindow window;
    window.show();
    return application.exec();
}
