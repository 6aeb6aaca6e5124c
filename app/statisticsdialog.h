#ifndef STATISTICSDIALOG_H
#define STATISTICSDIALOG_H

#include "records.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// Shows the player's records: a row per size and grade with games solved,
// best and median time and the current and best run of days, and the
// daily puzzle's streak above them. Shows only; the records are read by
// the caller.
class statisticsDialog : public QDialog
{
    Q_OBJECT

public:
    // today decides which runs are still alive.
    statisticsDialog(QWidget *parent, const gamerecords &records, const calendardate &today);

private:
    QLabel *dailyLine;
    QTableWidget *table;
};

#endif
