#ifndef DESIGNDIALOGS_H
#define DESIGNDIALOGS_H

#include <QDialog>

class QLineEdit;
class QSpinBox;

// Asks the size of a puzzle to design: columns and rows, each 1 to
// maximumLineCells.
class designSizeDialog : public QDialog
{
    Q_OBJECT

public:
    designSizeDialog(QWidget *parent, int columns, int rows);

    int columns() const;
    int rows() const;

private:
    QSpinBox *columnsBox;
    QSpinBox *rowsBox;
};

// What a designed puzzle's file says of it; any of them may stay empty.
struct designCredits
{
    QString title;
    QString author;
    QString licence;
};

// Asks a design's title, author and licence before it is saved.
class designCreditsDialog : public QDialog
{
    Q_OBJECT

public:
    designCreditsDialog(QWidget *parent, const designCredits &credits);

    designCredits credits() const;

private:
    QLineEdit *titleEdit;
    QLineEdit *authorEdit;
    QLineEdit *licenceEdit;
};

#endif
