#ifndef DIMENSIONDIALOG_H
#define DIMENSIONDIALOG_H

#include "gradedgeneration.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

// Asks for the size of a new puzzle: rows and columns, each 3 to 30, and
// below them its difficulty, any or a grade. It has only an OK button;
// whatever closes it, the caller reads the values shown.
class dimensionDialog : public QDialog
{
    Q_OBJECT

public:
    // columns and rows are read once here and never written through.
    // Precondition: both pointers are valid.
    dimensionDialog(QWidget *parent, int *columns, int *rows, gradechoice difficulty = gradechoice::any);
    ~dimensionDialog() override;

    int getColumns() const;
    int getRows() const;
    gradechoice getDifficulty() const;

private:
    int *columnsSource;
    int *rowsSource;
    QLabel *rowsLabel;
    QSpinBox *columnsBox;
    QLabel *columnsLabel;
    QSpinBox *rowsBox;
    QComboBox *difficultyBox;
    QDialogButtonBox *buttonBox;
};

#endif
