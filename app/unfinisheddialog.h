#ifndef UNFINISHEDDIALOG_H
#define UNFINISHEDDIALOG_H

#include <QDialog>

class QPushButton;
class QTreeWidget;
class gameSession;

// The unfinished games this copy may continue, most recently played first:
// size, code (or where the puzzle came from), how much is marked and when
// it was last played. Continue accepts the dialog with the chosen game;
// Remove and Remove all ask first and then take games away for good.
class unfinishedGamesDialog : public QDialog
{
    Q_OBJECT

public:
    unfinishedGamesDialog(QWidget *parent, gameSession &session);

    // The file of the game chosen to continue.
    QString chosenGame() const;

private:
    void fill();
    void removeChosen();
    void removeAll();
    bool confirm(const QString &question);
    void showButtons();

    gameSession &session;
    QTreeWidget *list = nullptr;
    QPushButton *continueButton = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *removeAllButton = nullptr;
};

#endif
