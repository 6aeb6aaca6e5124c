#ifndef WINDOWDRIVER_H
#define WINDOWDRIVER_H

#include "dimensiondialog.h"
#include "gamestore.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "nonobutton.h"

#include <QAction>
#include <QDir>
#include <QLayout>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>

// What the main window's tests do with a window: find its parts by name,
// start a game through its menu and read its cells and kept games.

template<typename T>
T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The cells in position order: row by row from the top left.
inline QList<nonobutton *> cells(MainWindow &window)
{
    // The board's cells sit in blocks with layouts of their own, which a
    // hidden window does not lay out until asked, outer ones first.
    window.centralWidget()->layout()->activate();
    for (QWidget *widget : window.centralWidget()->findChildren<QWidget *>()) {
        if (widget->layout())
            widget->layout()->activate();
    }
    QList<nonobutton *> found = window.findChildren<nonobutton *>();
    std::sort(found.begin(), found.end(), [](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(a->window(), QPoint()), pb = b->mapTo(b->window(), QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

inline void startGame(MainWindow &window, int columns, int rows)
{
    auto answered = whenModal<dimensionDialog>([=](dimensionDialog *dialog) {
        child<QSpinBox>(*dialog, "columnsBox")->setValue(columns);
        child<QSpinBox>(*dialog, "rowsBox")->setValue(rows);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    child<QAction>(window, "newGameAction")->trigger();
    QVERIFY(*answered);
    QCOMPARE(cells(window).size(), columns * rows);
}

// Where earlier versions kept their one game.
inline QString legacyGamePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/game");
}

// The files in the folder of kept games whose names end in suffix: the
// games themselves for none, the copies set aside for ".damaged".
inline QStringList keptFiles(const QString &suffix = QString())
{
    QStringList files;
    for (const QString &name : QDir(gameStore::folder()).entryList(QDir::Files)) {
        if (suffix.isEmpty() ? !name.contains(QLatin1Char('.')) : name.endsWith(suffix))
            files << QDir(gameStore::folder()).filePath(name);
    }
    return files;
}

#endif
