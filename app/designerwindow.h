#ifndef DESIGNERWINDOW_H
#define DESIGNERWINDOW_H

#include "designdialogs.h"
#include "designjudge.h"
#include "displaysettings.h"
#include "nonfile.h"
#include "settingsfile.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class nonogame;

// Where a player draws a puzzle: a board of its own in design mode (the
// marks are the picture, the clues follow it) with undo and redo, a line
// that says, while they draw, whether the clues have one solution and its
// grade, several (the cells two differ in are framed) or none, and buttons
// to save the design as a clue file with its credits and to play it. Play
// closes the window accepted; the caller plays design().
class designerWindow : public QDialog
{
    Q_OBJECT

public:
    designerWindow(QWidget *parent, int columns, int rows, const displaySettings &display);
    ~designerWindow() override;

    // The picture as a clue file: its clues, the picture as goal and the
    // credits given when it was saved.
    nonfile design() const;
    // Writes design() to path, whole or not at all.
    writeOutcome saveDesignAt(const QString &path) const;
    void setCredits(const designCredits &given) { credits = given; }
    // The board being drawn on.
    nonogame &board() const { return *drawing; }
    // What the verdict line says now.
    QString verdictText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void drawingChanged();
    void showVerdict();
    // Asks the credits, then where to save.
    void saveDesign();

    // Deleted before the widgets, so that the board can still take its
    // cells out of the board widget.
    std::unique_ptr<nonogame> drawing;
    designJudge judge;
    designCredits credits;
    int columnCount;
    QPushButton *undoButton;
    QPushButton *redoButton;
    QScrollArea *boardView;
    QLabel *verdictLine;
    QPushButton *saveButton;
    QPushButton *playButton;
};

#endif
